// What the entry windows of the item documents (adjustments, receipts) share:
// a header saved by OK and item lines stored as they are entered, Cancel
// writing back the lines as they were before the first change. Each window
// builds its header, checks it and titles itself; the lines grid with its
// buttons and keys, OK, OK & New, Cancel, the first size and the posted state
// are here, and the list, when open, showing a saved document at once. Created
// for each use, modeless, freed on close.
#pragma once

#include "engine/Table.h"
#include "ledger/common/LinedDocument.h"
#include "ui/controls/DataSource.h"
#include "ui/controls/DatasetTableModel.h"
#include "ui/windows/DocumentButtons.h"
#include "ui/windows/EntryWindow.h"

#include <QStringList>
#include <QVariantList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace vorlix::ui {
class DBGrid;
}

namespace vorlix::inventory {

class ItemLineGrid;

class ItemDocumentWindow : public ui::EntryWindow {
    Q_OBJECT
  public:
    ~ItemDocumentWindow() override;

    engine::Table tblHeader, tblLines;
    ui::DataSource dsHeader, dsLines;
    ledger::LinedDocument document;

    bool btnOKClick(bool andNew = false);  // false when refused (message shown)
    void btnCancelClick();
    void btnNewClick();     // a new line at the end
    void btnDeleteClick();  // the current line
    // The item picker for the current line; `firstKey` is a key typed in the grid.
    void DBGrid1EditButtonClick(const QString& firstKey = {});

    ui::DBGrid* grid() const { return DBGrid1; }

  protected:
    // The window of `layout`'s tables, named after `entryName` ("frmInvReceipt", "frmInvReceipt_1", ...);
    // `listName` names the documents' list ("frmInvReceipts").
    ItemDocumentWindow(QWidget* parent, const ledger::LinedDocumentLayout& layout, const char* entryName,
                       const char* listName);

    // `w` when `ok`; otherwise `w` deleted and nullptr.
    template <class Window>
    static Window* keptIf(Window* w, bool ok) {
        if (ok)
            return w;
        delete w;
        return nullptr;
    }

    // A new document of `Window` filled from the stored one `id`: its header
    // `fields` copied and its lines stored at once under the new id (Cancel
    // removes them), titled `caption`. nullptr when there is no such document,
    // the numbering was cancelled or the copy failed (the message shown).
    template <class Window>
    static Window* copyOf(qint64 id, const QStringList& fields, const QString& caption, QWidget* parent) {
        const std::optional<QVariantList> values = storedHeaderFields(Window::layout(), id, fields);
        if (!values)
            return nullptr;
        Window* w = Window::createNew(parent);
        if (w == nullptr)
            return nullptr;
        return keptIf(w, w->fillCopy(id, fields, *values, caption));
    }

    // The stored document `id`'s header and lines shown; false when there is none.
    bool openStored(qint64 id);
    // A new header appended for the numbered document `id`.
    void startNewHeader(qint64 id);

    // Hooks the lines table (the item lookups, the snapshot before the first
    // change, key and Seq of new lines, buffers written at once) and opens it;
    // `checkLine` refuses a line about to be stored by throwing.
    void setUpLines(const std::function<void(engine::Dataset&)>& checkLine);

    static ui::GridColumn gridColumn(const char* field, const QString& title, int width);
    // The red "POSTED" label, shown while the document is posted.
    QLabel* makePostedLabel(QWidget* panel);
    // The window laid out: `header`, the lines grid showing `columns` with its
    // line buttons, then OK, OK & New, Cancel and Help (`helpContext`). Shift+Tab
    // from the grid goes to `backTab`, `bold` controls and the grid get a bold
    // font; `firstControl` has the focus when shown and after OK & New; the
    // first show sizes the window to `gridLines` lines.
    void buildWindow(QWidget* header, const std::vector<ui::GridColumn>& columns, int helpContext,
                     QWidget& backTab, QWidget& firstControl, std::initializer_list<QWidget*> bold,
                     int gridLines);

    // A new document numbered and its header appended (through startNewHeader);
    // false when the user cancelled the numbering.
    virtual bool beginNewHeader() = 0;
    // The header's record or state changed: the title and the window's own controls follow it.
    virtual void headerChanged() = 0;
    // The header checked and posted; false when refused (the message shown).
    virtual bool saveHeader() = 0;

    // The posted state shown: the label, and the line buttons only while not posted.
    void showPosted();
    // The title of a new document, but for a copy's caption while its lines are being changed.
    void showNewTitle(const QString& title, const QString& copiedTitle);
    bool pending() const;
    bool saveWork();  // OK's work without closing; false when refused (message shown)
    bool dropWork();  // Cancel's work without closing; false when the lines could not be written back

    bool keepsEnter(const QWidget* focus) const override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    ui::DBGrid* DBGrid1 = nullptr;
    QPushButton *btnNew = nullptr, *btnDelete = nullptr;
    QLabel* lblPosted = nullptr;
    ui::DocumentButtons documentButtons{};

  private:
    static std::optional<QVariantList> storedHeaderFields(const ledger::LinedDocumentLayout& layout,
                                                          qint64 id, const QStringList& fields);
    bool fillCopy(qint64 id, const QStringList& fields, const QVariantList& values, const QString& caption);
    QWidget* buildLines(const std::vector<ui::GridColumn>& columns);
    void beforeLineChange();

    std::unique_ptr<ItemLineGrid> lines_;
    QWidget* firstControl_ = nullptr;
    const char* listName_;
    int gridLines_ = 0;
    bool sized_ = false;
    bool headerSaved_ = false;
};

}  // namespace vorlix::inventory
