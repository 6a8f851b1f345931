// The AP payment list's filter dialog ("frmAPChequesFilter"): a vendor from
// the vendor picker, a bank, how it was paid, Cheque Printed and Posted
// Yes / No / All, kept between uses; Cancel puts back what it showed, OK
// filters the list (or turns its filter off when nothing is chosen).
#pragma once

#include "payables/paymentlist/APChequesListRules.h"
#include "payables/common/VendorFilterDialog.h"

class QComboBox;
class QGroupBox;
class QRadioButton;

namespace vorlix::payables {

class TfrmAPCheques;

class TfrmAPChequesFilter : public VendorFilterDialog<APChequesFilterChoice> {
    Q_OBJECT
  public:
    explicit TfrmAPChequesFilter(TfrmAPCheques& list);

    qint64 SelectedBankID() const;
    // 4 for the card item, 7 for the last, 0 for none.
    int SelectedPaidBy() const;
    void SetPaidBy(int code);
    APChequesFilterChoice choice() const override;
    void setChoice(const APChequesFilterChoice& choice) override;

    QComboBox *cboBank = nullptr, *cboPaidBy = nullptr;
    QGroupBox* grpPrinted = nullptr;
    QRadioButton *optPrintedYes = nullptr, *optPrintedNo = nullptr, *optPrintedAll = nullptr;
    QRadioButton *optPostedYes = nullptr, *optPostedNo = nullptr, *optPostedAll = nullptr;

  protected:
    void applyChoices() override;

  private:
    TfrmAPCheques& list_;
};

}  // namespace vorlix::payables
