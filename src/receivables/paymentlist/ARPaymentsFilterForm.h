// The AR payments list's filter dialog ("frmARPaymentsFilter"): a customer from
// the customer picker, a bank, how the payment was paid and whether it is
// posted; kept between uses, Cancel puts back what it showed.
#pragma once

#include "receivables/paymentlist/PaymentsFilter.h"
#include "shell/lists/ListFilterDialog.h"

class QComboBox;
class QRadioButton;

namespace vorlix::receivables {

class CustomerChoiceEdit;
class TfrmARPayments;

class TfrmARPaymentsFilter : public shell::ChoiceFilterDialog<PaymentsFilterChoice> {
    Q_OBJECT
  public:
    explicit TfrmARPaymentsFilter(TfrmARPayments& list);

    qint64 SelectedCustomerID() const;
    qint64 SelectedBankID() const;
    int SelectedPaidBy() const;  // the list's position + 1, 0: none
    // Selects code - 1; any other code clears the list.
    void SetPaidBy(int code);
    void setCustomer(qint64 id, const QString& name);
    PaymentsFilterChoice choice() const override;
    void setChoice(const PaymentsFilterChoice& choice) override;

    CustomerChoiceEdit* editCustomer = nullptr;
    QComboBox *cboBank = nullptr, *cboPaidBy = nullptr;
    QRadioButton *rbYes = nullptr, *rbNo = nullptr, *rbAll = nullptr;

  protected:
    void reloadLookups() override;
    void applyChoices() override;

  private:
    TfrmARPayments& list_;
};

}  // namespace vorlix::receivables
