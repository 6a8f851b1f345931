// The program's open windows by component name. List windows exist once and
// are found by name ("frm" + class name without the leading "T": TfrmCustomers
// -> "frmCustomers"); entry windows may be open several times and are named per
// kind "frmJV", "frmJV_1", "frmJV_2". Subsystems register an opener per document
// kind so that any window can open "document K with id N" (a drill-down)
// without including the window that shows it.
#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace vorlix::ui {

class WindowRegistry {
public:
    // "TfrmJV" -> "frmJV".
    static QString componentName(const QString& className);

    // Tracks `window` (its objectName must be set) until it is destroyed.
    void add(QWidget* window);
    // The tracked window with that component name, compared without regard to
    // case; nullptr when none is open.
    QWidget* find(const QString& componentName) const;
    // The name for a new entry window of `kind` ("frmJV"): the kind itself when
    // free, else the kind + "_" + the lowest free number from 1.
    QString nextEntryName(const QString& kind) const;
    // The oldest open entry window of `kind`: named the kind itself or the kind
    // + "_" + a number ("frmJV", "frmJV_2", never "frmJVs"); nullptr when none.
    QWidget* findEntry(const QString& kind) const;
    // Tracked windows, oldest first.
    QList<QWidget*> windows() const;

    // Asks every tracked window whose name is not in `except`, newest first, to
    // close (each may ask its own questions and refuse). True when none stays visible.
    bool closeAll(const QStringList& except = {});

    // Module windows: subsystems register a factory per component name at start
    // ("frmGLAccounts"); the menus enable an item once its window is registered.
    using Factory = std::function<QWidget*()>;
    void registerWindow(const QString& componentName, Factory factory);
    bool hasWindow(const QString& componentName) const;
    // The open window of that name, else a new one from its factory (tracked);
    // nullptr when no factory is registered.
    QWidget* findOrCreate(const QString& componentName);

    // What an opener did with a document id.
    enum class OpenResult {
        Shown,     // the document's window shows it
        NotFound,  // no document has that id (deleted or purged); nothing was shown, the caller says so
        Refused,   // nothing opened and the user has been told why (a right refused, no such window)
    };
    using Opener = std::function<OpenResult(qint64 id)>;
    // Sets the opener of a document kind and returns the one it replaces (empty
    // when none); an empty opener removes the kind's.
    Opener registerOpener(const QString& documentKind, Opener opener);
    // Opens document `id` of `documentKind` through its opener and answers what
    // it did. Without an opener, the error box says that the window is not
    // available and the answer is Refused.
    OpenResult openDocument(const QString& documentKind, qint64 id);
    bool hasOpener(const QString& documentKind) const { return openers_.contains(documentKind); }

private:
    QList<QPointer<QWidget>> windows_;
    QMap<QString, Opener> openers_;
    QMap<QString, Factory> factories_;
};

// The program's registry.
WindowRegistry& windowRegistry();

// The one window of class W named `componentName`: the open one, else a new one
// (tracked). For windows created on first use and kept, such as the pickers.
template <class W>
W& singleInstance(const QString& componentName) {
    if (auto* open = qobject_cast<W*>(windowRegistry().find(componentName)))
        return *open;
    auto* window = new W;
    windowRegistry().add(window);
    return *window;
}

}  // namespace vorlix::ui
