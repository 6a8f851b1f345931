// The entry window of one inventory receipt: the header in "IReceipt" (saved
// by OK) and its lines in "IRecDet", stored as they are entered; Cancel writes
// back the lines as they were before the first change. Created for each use,
// modeless, freed on close; several may be open ("frmInvReceipt",
// "frmInvReceipt_1", ...).
#pragma once

#include "inventory/common/ItemDocumentWindow.h"
#include "inventory/receipts/ReceiptRules.h"

class QLineEdit;

namespace vorlix::ui {
class DBEdit;
class DBLookupComboBox;
}  // namespace vorlix::ui

namespace vorlix::shell {
class DateEdit;
class YearEdit;
}  // namespace vorlix::shell

namespace vorlix::inventory {

class TfrmInvReceipt : public ItemDocumentWindow {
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

    // The vendor picker; `firstKey` is a key typed in a vendor edit.
    void btnVendorClick(const QString& firstKey = {});
    void btnVendorsClick();  // the vendor list, on the receipt's vendor
    void btnWarehouseClick();

    shell::DateEdit* dateEdit() const { return editReceiptDate; }
    QWidget* controlAt(ReceiptFocus focus) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool beginNewHeader() override;
    void headerChanged() override;
    bool saveHeader() override;

  private:
    explicit TfrmInvReceipt(QWidget* parent);
    void FormCreate();
    QWidget* buildHeader();
    void setUpTables();
    bool vendorKey(QLineEdit* edit, QKeyEvent* event);
    void showLineRefusal(const ReceiptLineRefusal& refusal);

    ui::DBEdit* editReceiptNo;
    shell::DateEdit* editReceiptDate;
    ui::DBEdit* editGLPeriod;
    shell::YearEdit* editGLYear;
    ui::DBEdit* editPurchaseOrderNo;
    QLineEdit *editVendorNo, *editVendorName;
    ui::DBLookupComboBox* cboWarehouse;
    QString receiptNo_;  // of the header being inserted
};

}  // namespace vorlix::inventory
