/*
 * Keeps track of open windows by object name and makes missing ones from registered factories.
 * Windows are held as QPointer, so a destroyed one turns null by itself; add() sweeps those
 * entries out and the lookups skip them. Documents go another way: openDocument() hands the id to
 * the opener registered for that kind.
 */
#include "ui/windows/WindowRegistry.h"

#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

namespace vorlix::ui {

// Drops a single leading capital T: "TItems" gives "Items", while "Items" comes back unchanged.
QString WindowRegistry::componentName(const QString& className) {
    return className.startsWith('T') ? className.mid(1) : className;
}

void WindowRegistry::add(QWidget* window) {
    windows_.removeAll(nullptr);
    if (!windows_.contains(window))
        windows_.append(window);
}

QWidget* WindowRegistry::find(const QString& componentName) const {
    for (const QPointer<QWidget>& w : windows_)
        if (w && w->objectName().compare(componentName, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

// With "Invoice" and "Invoice_1" open the result is "Invoice_2"; once "Invoice" is closed and
// destroyed, the plain name is given out again.
QString WindowRegistry::nextEntryName(const QString& kind) const {
    QString name = kind;
    for (int n = 1; find(name) != nullptr; ++n)
        name = kind + "_" + QString::number(n);
    return name;
}

QWidget* WindowRegistry::findEntry(const QString& kind) const {
    for (QWidget* window : windows()) {
        const QString name = window->objectName();
        // For kind "Invoice" this accepts "Invoice" and "Invoice_2" but neither "InvoiceList" nor
        // a bare "Invoice_". Unlike find(), it minds upper and lower case.
        if (name == kind || (name.startsWith(kind + "_") && name.size() > kind.size() + 1))
            return window;
    }
    return nullptr;
}

QList<QWidget*> WindowRegistry::windows() const {
    QList<QWidget*> open;
    for (const QPointer<QWidget>& w : windows_)
        if (w)
            open.append(w);
    return open;
}

bool WindowRegistry::closeAll(const QStringList& except) {
    const QList<QWidget*> open = windows();
    bool allClosed = true;
    // Goes from the newest window to the oldest over a copy of the list, as closing may change the
    // registry.
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        QPointer<QWidget> w = *it;
        if (except.contains(w->objectName(), Qt::CaseInsensitive))
            continue;
        w->close();
        // close() may delete the window, so the QPointer is tested first; one still visible has
        // refused to close.
        if (w && w->isVisible())
            allClosed = false;
    }
    return allClosed;
}

void WindowRegistry::registerWindow(const QString& componentName, Factory factory) {
    // Lower-case keys match the case-insensitive comparison in find().
    factories_.insert(componentName.toLower(), std::move(factory));
}

bool WindowRegistry::hasWindow(const QString& componentName) const {
    return factories_.contains(componentName.toLower());
}

QWidget* WindowRegistry::findOrCreate(const QString& componentName) {
    if (QWidget* open = find(componentName))
        return open;
    const auto it = factories_.constFind(componentName.toLower());
    if (it == factories_.constEnd())
        return nullptr;
    QWidget* window = (*it)();
    // A name set by the factory is kept, and find() compares against that one next time: if it
    // differs from componentName by more than case, the next call makes another window.
    if (window->objectName().isEmpty())
        window->setObjectName(componentName);
    add(window);
    return window;
}

WindowRegistry::Opener WindowRegistry::registerOpener(const QString& documentKind, Opener opener) {
    // An empty opener just removes the entry. The previous one is returned so that a caller can
    // put it back later.
    Opener previous = openers_.take(documentKind);
    if (opener)
        openers_.insert(documentKind, std::move(opener));
    return previous;
}

WindowRegistry::OpenResult WindowRegistry::openDocument(const QString& documentKind, qint64 id) {
    const auto it = openers_.constFind(documentKind);
    if (it == openers_.constEnd()) {
        dialogs().error(_("The %1 window is not available.").arg(documentKind));
        return OpenResult::Refused;
    }
    return (*it)(id);
}

WindowRegistry& windowRegistry() {
    static WindowRegistry registry;
    return registry;
}

}  // namespace vorlix::ui
