// The AR payments list's find dialog ("frmARPaymentsFind"): a reference and an
// optional customer; OK stands the list on the first listed payment that
// matches exactly. Closing forgets both.
#pragma once

#include "shell/lists/ListFindDialog.h"

class QLineEdit;

namespace vorlix::receivables {

class CustomerChoiceEdit;
class TfrmARPayments;

class TfrmARPaymentsFind : public shell::ListFindDialog {
    Q_OBJECT
  public:
    explicit TfrmARPaymentsFind(TfrmARPayments& list);

    QLineEdit* editReference = nullptr;
    CustomerChoiceEdit* editCustomer = nullptr;

    // Not found: the message, the dialog stays with the edit that failed focused.
    void btnOKClick() override;

  protected:
    void clearBoxes() override;

  private:
    TfrmARPayments& list_;
};

}  // namespace vorlix::receivables
