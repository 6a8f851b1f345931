// What the entry windows of the lined documents (adjustments, receipts, AP and
// AR invoices) share: a header saved by OK and lines stored as they are
// entered, Cancel writing back the lines as they were before the first change.
// Each window builds its header, checks it and titles itself; the lines grid
// with its buttons and keys, OK, OK & New, Cancel, the first size, the header
// party's picker and the list, when open, showing a saved document at once are
// here. Created for each use, modeless, freed on close.
#pragma once

#include "engine/Table.h"
#include "ledger/common/DocumentLineButtons.h"
#include "ledger/common/LinedDocument.h"
#include "ui/controls/DataSource.h"
#include "ui/controls/DatasetTableModel.h"
#include "ui/windows/DocumentButtons.h"
#include "ui/windows/EntryWindow.h"

#include <QList>
#include <memory>
#include <vector>

class QHBoxLayout;
class QLineEdit;

namespace vorlix::ui {
class DBGrid;
}

namespace vorlix::ledger {

class DocumentLineGrid;

// The header's customer or vendor, chosen with the picker.
struct HeaderParty {
    const char* kind;       // "Vendor"
    QString caption;        // the picker's title
    const char* field;      // "VendorID"
    const char* byNumber;   // the picker's order from the number box: "VendorNo"
    const char* byName;     // from the name box: "VendorName1"
    bool allowSuspended;
};

class LinedDocumentWindow : public ui::EntryWindow {
    Q_OBJECT
  public:
    ~LinedDocumentWindow() override;

    engine::Table tblHeader, tblLines;
    ui::DataSource dsHeader, dsLines;
    LinedDocument document;

    bool btnOKClick(bool andNew = false);  // false when refused (message shown)
    void btnCancelClick();
    void btnNewClick();     // a new line at the end
    void btnDeleteClick();  // the current line
    // The picker of the grid's current column; `firstKey` is a key typed in the grid.
    virtual void DBGrid1EditButtonClick(const QString& firstKey = {}) = 0;

    ui::DBGrid* grid() const { return DBGrid1; }

  protected:
    // The window of `layout`'s tables, named after `entryName` ("frmInvReceipt", "frmInvReceipt_1", ...);
    // `listName` names the documents' list ("frmInvReceipts").
    LinedDocumentWindow(QWidget* parent, const LinedDocumentLayout& layout, const char* entryName,
                        const char* listName);

    // A new document numbered and its header appended (through startNewHeader);
    // false when the user cancelled the numbering.
    virtual bool beginNewHeader() = 0;
    // The header's record or state changed: the title and the window's own controls follow it.
    virtual void headerChanged() = 0;
    // The header checked and posted; false when refused (the message shown).
    virtual bool saveHeader() = 0;
    // A key pressed in the lines grid; true when handled.
    virtual bool gridKey(QKeyEvent* event) = 0;
    // OK & New has begun the next document: the window is made ready for it.
    virtual void carryOnWithNew();
    // The saved document `id` told about: its list, when open, shows it.
    virtual void documentSaved(qint64 id);
    // A new header nobody has typed in, closed without asking.
    virtual bool untouchedNew() const;
    // The window's first size, kept for the panel's double-click.
    virtual QSize firstSize() const;

    // The stored document `id`'s header and lines shown; false when there is none.
    bool openStored(qint64 id);
    // A new header appended for the numbered document `id`; false when it could not be (message shown).
    bool startNewHeader(qint64 id);
    void enterHeaderEdit();  // the header into Edit, when browsing
    // A line is about to change: the header into Edit and the lines copied once for Cancel.
    void beginLineChange();

    static ui::GridColumn gridColumn(const char* field, const QString& title, int width);
    // A header row of `widgets` side by side, close together, from the left.
    static QHBoxLayout* headerRow(std::initializer_list<QWidget*> widgets);
    // The red "POSTED" label, shown while the document is posted.
    QLabel* makePostedLabel(QWidget* panel);
    // The lines grid showing `columns`, with New line, Delete line and `extra` beside it.
    QWidget* buildLines(const std::vector<ui::GridColumn>& columns, const std::vector<LineCommand>& extra,
                        const LineMenu& menu);
    // OK, OK & New, Cancel and Help (`helpContext`).
    QWidget* buildOkButtons(int helpContext);
    // The window laid out top to bottom, the lines taking the height; `first` has
    // the focus when shown and after OK & New; the first show sizes the window to
    // `gridLines` lines. The window follows the header from then on.
    void layOut(QWidget* header, QWidget* lines, QWidget* buttons, QWidget& first, int gridLines);
    // `controls` and the grid in bold, the grid's lines as high as their font.
    void useBoldFont(const QList<QWidget*>& controls);
    // Shift+Tab from the first cell goes to `backTab()`.
    void setUpLineKeys(std::function<QWidget*()> backTab);
    DocumentLineGrid& lineGrid() const { return *lines_; }

    // The header `party` chosen with the picker placed under `numberBox`;
    // `firstKey` is a key typed in a party box. False when nothing was chosen.
    bool pickHeaderParty(const HeaderParty& party, QLineEdit& numberBox, const QString& firstKey);

    // The posted state shown: the label, and the line buttons only while not posted.
    void showPosted();
    virtual bool pending() const;
    bool saveWork();  // OK's work without closing; false when refused (message shown)
    bool dropWork();  // Cancel's work without closing; false when the lines could not be written back

    ui::EntryCloseRule closeRule() override;
    bool keepsEnter(const QWidget* focus) const override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    ui::DBGrid* DBGrid1 = nullptr;
    QPushButton *btnNew = nullptr, *btnDelete = nullptr;
    QLabel* lblPosted = nullptr;
    ui::DocumentButtons documentButtons{};
    QWidget* firstControl = nullptr;

  private:
    std::unique_ptr<DocumentLineGrid> lines_;
    const char* listName_;
    int gridLines_ = 0;
    bool sized_ = false;
    bool headerSaved_ = false;
};

}  // namespace vorlix::ledger
