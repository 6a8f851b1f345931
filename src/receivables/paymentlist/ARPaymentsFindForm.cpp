// The AR payments find dialog: see ARPaymentsFindForm.h.
#include "receivables/paymentlist/ARPaymentsFindForm.h"

#include "receivables/paymentlist/ARPaymentsForm.h"
#include "receivables/paymentlist/CustomerChoiceEdit.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace vorlix::receivables {

TfrmARPaymentsFind::TfrmARPaymentsFind(TfrmARPayments& list)
    : ListFindDialog(list, "frmARPaymentsFind", C_("customer payment", "Find Payment")), list_(list) {
    editReference = new QLineEdit(this);
    editReference->setObjectName("editReference");
    editReference->setMaxLength(8);
    editCustomer = new CustomerChoiceEdit(this);
    editCustomer->setObjectName("editCustomer");
    QDialogButtonBox* buttons = makeButtons();
    auto* form = new QFormLayout(this);
    form->addRow(_("Reference:"), editReference);
    form->addRow(_("Customer:"), editCustomer);
    form->addRow(buttons);
}

// Lets the list do the search and closes only when it succeeds. On failure the message depends on
// which boxes were filled: customer only, reference only, or both.
void TfrmARPaymentsFind::btnOKClick() {
    const QString reference = editReference->text();
    const qint64 customer = editCustomer->customerId();
    // With both boxes empty there is nothing to look for, so OK simply closes the dialog; the
    // short circuit keeps findPayment from being called.
    if ((reference.isEmpty() && customer == 0) || list_.findPayment(reference, customer))
        return accept();
    const QString name = "'" + editCustomer->text() + "'";
    // An empty reference here means that the search was by customer alone, so the focus goes to
    // the customer box; otherwise the reference box is the one refused.
    if (reference.isEmpty()) {
        editCustomer->setFocus();
        ui::dialogs().error(C_("customer payment", "No payments found for ") + name);
        return;
    }
    const QString payment = _("Payment ") + "'" + reference + "'" + _(" not found");
    refuse(editReference, customer == 0 ? payment : payment + _(" for ") + name);
}

void TfrmARPaymentsFind::clearBoxes() {
    editReference->clear();
    // Id 0 is what btnOKClick takes as no customer, so both the id and the name shown are reset.
    editCustomer->setCustomer(0, {});
    editReference->setFocus();
}

}  // namespace vorlix::receivables
