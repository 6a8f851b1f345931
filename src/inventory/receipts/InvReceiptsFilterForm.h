// The receipts list's filter dialog ("frmInvReceiptsFilter"): a vendor from the
// vendor picker, a warehouse and a purchase order number, kept between uses;
// Cancel puts back what it showed.
#pragma once

#include "shell/lists/ListFilterDialog.h"

class QComboBox;
class QLineEdit;

namespace vorlix::inventory {

class TfrmInvReceipts;

class TfrmInvReceiptsFilter : public shell::ListFilterDialog {
    Q_OBJECT
  public:
    explicit TfrmInvReceiptsFilter(TfrmInvReceipts& list);

    qint64 SelectedVendorID = 0;  // 0: none; set by the picker and by the vendor list
    qint64 SelectedWarehouseID() const;
    void selectWarehouse(qint64 id);  // 0: none

    // The vendor picker (suspended vendors too), replaying `firstKey`.
    void chooseVendor(const QString& firstKey = {});

    QLineEdit* editVendor = nullptr;  // read-only: the chosen vendor's name
    QComboBox* cboWarehouse = nullptr;
    QLineEdit* editPurchaseOrderNo = nullptr;

  protected:
    void reloadLookups() override;
    void rememberShown() override;
    void putBackShown() override;
    void clearChoices() override;
    void applyChoices() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TfrmInvReceipts& list_;
    struct Shown {
        qint64 vendorId = 0, warehouseId = 0;
        QString purchaseOrderNo;
    } shown_;
};

}  // namespace vorlix::inventory
