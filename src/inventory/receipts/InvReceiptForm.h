// The entry window of one inventory receipt: the header in "IReceipt" (saved
// by OK) and its lines in "IRecDet", stored as they are entered; Cancel writes
// back the lines as they were before the first change. Created for each use,
// modeless, freed on close; several may be open ("frmInvReceipt",
// "frmInvReceipt_1", ...).
#pragma once

#include "engine/Table.h"
#include "inventory/receipts/ReceiptRules.h"
#include "ledger/common/LinedDocument.h"
#include "ui/controls/DataSource.h"
#include "ui/windows/DocumentButtons.h"
#include "ui/windows/EntryWindow.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace vorlix::ui {
class DBEdit;
class DBGrid;
class DBLookupComboBox;
}  // namespace vorlix::ui

namespace vorlix::shell {
class DateEdit;
class YearEdit;
}  // namespace vorlix::shell

namespace vorlix::inventory {

class ItemLineGrid;

class TfrmInvReceipt : public ui::EntryWindow {
    Q_OBJECT
  public:
    static const ledger::LinedDocumentLayout& layout();

    // A new receipt numbered from "ItemCtl"; nullptr when the user cancelled the numbering.
    static TfrmInvReceipt* createNew(QWidget* parent = nullptr);
    // The stored receipt `id`; nullptr when there is none.
    static TfrmInvReceipt* openExisting(qint64 id, QWidget* parent = nullptr);
    // A new receipt filled from the stored receipt `id`: PO, vendor and
    // warehouse copied, the lines stored at once under the new id (Cancel
    // removes them). nullptr when there is no such receipt, the numbering was
    // cancelled or the copy failed (the message shown, nothing kept).
    static TfrmInvReceipt* createCopy(qint64 id, QWidget* parent = nullptr);
    ~TfrmInvReceipt() override;

    engine::Table tblIReceipt, tblIRecDet;
    ui::DataSource dsIReceipt, dsIRecDet;
    ledger::LinedDocument document;
    // Told with the id each time OK has written the header (the list repositions itself).
    std::function<void(qint64)> onSaved;

    bool btnOKClick(bool andNew = false);  // false when refused (message shown)
    void btnCancelClick();
    void btnNewClick();     // a new line at the end
    void btnDeleteClick();  // the current line
    // The vendor picker; `firstKey` is a key typed in a vendor edit.
    void btnVendorClick(const QString& firstKey = {});
    // The item picker for the current line; `firstKey` is a key typed in the grid.
    void DBGrid1EditButtonClick(const QString& firstKey = {});
    void btnVendorsClick();  // the vendor list, on the receipt's vendor
    void btnWarehouseClick();

    ui::DBGrid* grid() const { return DBGrid1; }
    shell::DateEdit* dateEdit() const { return editReceiptDate; }
    QWidget* controlAt(ReceiptFocus focus) const;

  protected:
    ui::EntryCloseRule closeRule() override;
    bool keepsEnter(const QWidget* focus) const override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit TfrmInvReceipt(QWidget* parent);
    void FormCreate();
    QWidget* buildHeader();
    QWidget* buildLines();
    QWidget* buildButtons();
    void setUpTables();
    bool beginNewHeader();
    void dsIReceiptDataChange();
    void beforeLineChange();
    bool pending() const;
    bool saveHeader();
    bool saveWork();
    bool dropWork();
    bool vendorKey(QLineEdit* edit, QKeyEvent* event);
    void showLineRefusal(const ReceiptLineRefusal& refusal);

    ui::DBEdit* editReceiptNo;
    shell::DateEdit* editReceiptDate;
    ui::DBEdit* editGLPeriod;
    shell::YearEdit* editGLYear;
    ui::DBEdit* editPurchaseOrderNo;
    QLineEdit *editVendorNo, *editVendorName;
    ui::DBLookupComboBox* cboWarehouse;
    QLabel* lblPosted;
    ui::DBGrid* DBGrid1;
    QPushButton *btnNew, *btnDelete;
    ui::DocumentButtons documentButtons{};
    std::unique_ptr<ItemLineGrid> lines_;
    bool sized_ = false;
    bool headerSaved_ = false;
    QString receiptNo_;  // of the header being inserted
};

}  // namespace vorlix::inventory
