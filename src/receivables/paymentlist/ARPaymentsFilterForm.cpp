// The AR payments filter dialog: see ARPaymentsFilterForm.h.
#include "receivables/paymentlist/ARPaymentsFilterForm.h"

#include "receivables/PaidBy.h"
#include "receivables/paymentlist/ARPaymentsForm.h"
#include "receivables/paymentlist/CustomerChoiceEdit.h"
#include "shell/Globals.h"
#include "shell/lists/ListCombo.h"
#include "ui/language/Translate.h"
#include "ui/windows/FilterDialogParts.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

namespace vorlix::receivables {

namespace {

// Codes run from 1 to 7 and the combo lists them in that order, so a code is the item's position
// plus 1. SelectedPaidBy and SetPaidBy both rely on this.
constexpr int kPaidByCodes = 7;
const char* const kPaymentsFilterBanksSql = "SELECT BankID, BankName FROM Bank ORDER BY BankName NOCASE";

}  // namespace

TfrmARPaymentsFilter::TfrmARPaymentsFilter(TfrmARPayments& list)
    : ChoiceFilterDialog(list, "frmARPaymentsFilter", _("AR Payments Filter")), list_(list) {
    editCustomer = new CustomerChoiceEdit(this);
    editCustomer->setObjectName("editCustomer");
    cboBank = new QComboBox(this);
    cboBank->setObjectName("cboBank");
    clearOnDelete(cboBank, [this] { shell::chooseId(*cboBank, 0); });
    cboPaidBy = new QComboBox(this);
    cboPaidBy->setObjectName("cboPaidBy");
    clearOnDelete(cboPaidBy, [this] { SetPaidBy(0); });
    const bool unitedStates = shell::UserCountry == "United States";
    for (int code = 1; code <= kPaidByCodes; ++code)
        cboPaidBy->addItem(PaidByText(code, unitedStates));
    // Qt selects the first item added to an empty combo box, so the selection is cleared to start
    // with no paid-by choice.
    cboPaidBy->setCurrentIndex(-1);

    QGroupBox* posted = ui::makeYesNoAllBox(*this, _("Posted"), _("All"), rbYes, rbNo, rbAll);
    posted->setObjectName("rgPosted");
    layOut(editCustomer, {{_("Customer:"), editCustomer}, {_("Bank:"), cboBank}, {_("Paid by:"), cboPaidBy}},
           {posted}, _("Reset"));
    shell::fillIdCombo(*cboBank, kPaymentsFilterBanksSql);
}

qint64 TfrmARPaymentsFilter::SelectedCustomerID() const {
    return editCustomer->customerId();
}

qint64 TfrmARPaymentsFilter::SelectedBankID() const {
    return shell::chosenId(*cboBank);
}

int TfrmARPaymentsFilter::SelectedPaidBy() const {
    // With nothing selected the index is -1, which gives 0, the value for no choice; the first
    // item gives 1.
    return cboPaidBy->currentIndex() + 1;
}

void TfrmARPaymentsFilter::SetPaidBy(int code) {
    // Code 3 selects index 2, while 0 or 8 falls outside the range and clears the selection.
    cboPaidBy->setCurrentIndex(code >= 1 && code <= kPaidByCodes ? code - 1 : -1);
}

void TfrmARPaymentsFilter::setCustomer(qint64 id, const QString& name) {
    editCustomer->setCustomer(id, name);
}

// Collects the widgets into one value, with 0 standing for no paid-by choice. The list's refilter
// calls this to build its filter text, so it sees what the dialog holds at that moment.
PaymentsFilterChoice TfrmARPaymentsFilter::choice() const {
    PaymentsFilterChoice c;
    c.customerId = SelectedCustomerID();
    c.bankId = SelectedBankID();
    c.paidBy = SelectedPaidBy();
    c.posted = ui::yesNoAllOf<PostedChoice>(rbYes, rbNo);
    return c;
}

void TfrmARPaymentsFilter::setChoice(const PaymentsFilterChoice& choice) {
    editCustomer->setCustomer(choice.customerId, editCustomer->text());
    shell::chooseId(*cboBank, choice.bankId);
    SetPaidBy(choice.paidBy);
    ui::tickYesNoAll(choice.posted, rbYes, rbNo, rbAll);
}

void TfrmARPaymentsFilter::reloadLookups() {
    // The chosen id is taken before the refill and selected again afterwards, because refilling
    // replaces the items and a bank's position may have changed.
    const qint64 bank = SelectedBankID();
    shell::fillIdCombo(*cboBank, kPaymentsFilterBanksSql);
    shell::chooseId(*cboBank, bank);
}

void TfrmARPaymentsFilter::applyChoices() {
    // The tick must be set before refilter, which ignores this dialog's choices while mnuFilter is
    // unticked. With no choice made the tick goes off, and Outstanding alone decides what is
    // listed.
    list_.mnuFilter->setChecked(choice().any());
    list_.refilter();
}

}  // namespace vorlix::receivables
