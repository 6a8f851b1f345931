// The AR payments find dialog: see ARPaymentsFindForm.h.
#include "receivables/paymentlist/ARPaymentsFindForm.h"

#include "receivables/paymentlist/ARPaymentsForm.h"
#include "receivables/paymentlist/CustomerChoiceEdit.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace vorlix::receivables {

TfrmARPaymentsFind::TfrmARPaymentsFind(TfrmARPayments& list) : QDialog(&list), list_(list) {
    setObjectName("frmARPaymentsFind");
    setWindowTitle(C_("customer payment", "Find Payment"));
    editReference = new QLineEdit(this);
    editReference->setObjectName("editReference");
    editReference->setMaxLength(8);
    editCustomer = new CustomerChoiceEdit(this);
    editCustomer->setObjectName("editCustomer");
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* btnOK = buttons->addButton(_("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(_("Cancel"), QDialogButtonBox::RejectRole);
    btnOK->setDefault(true);
    disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmARPaymentsFind::btnOKClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(_("Reference:"), editReference);
    form->addRow(_("Customer:"), editCustomer);
    form->addRow(buttons);
}

void TfrmARPaymentsFind::btnOKClick() {
    const QString reference = editReference->text();
    const qint64 customer = editCustomer->customerId();
    if ((reference.isEmpty() && customer == 0) || list_.findPayment(reference, customer))
        return accept();
    const QString name = "'" + editCustomer->text() + "'";
    if (reference.isEmpty()) {
        editCustomer->setFocus();
        ui::dialogs().error(C_("customer payment", "No payments found for ") + name);
        return;
    }
    editReference->setFocus();
    editReference->selectAll();
    const QString payment = _("Payment ") + "'" + reference + "'" + _(" not found");
    ui::dialogs().error(customer == 0 ? payment : payment + _(" for ") + name);
}

void TfrmARPaymentsFind::done(int result) {
    editReference->clear();
    editCustomer->setCustomer(0, {});
    editReference->setFocus();
    QDialog::done(result);
}

}  // namespace vorlix::receivables
