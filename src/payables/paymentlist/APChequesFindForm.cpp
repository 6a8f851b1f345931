// The AP payments find dialog: see APChequesFindForm.h.
#include "payables/paymentlist/APChequesFindForm.h"

#include "payables/common/VendorBox.h"
#include "payables/paymentlist/APChequesForm.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vorlix::payables {

TfrmAPChequesFind::TfrmAPChequesFind(TfrmAPCheques& list) : QDialog(&list), list_(list) {
    setObjectName("frmAPChequesFind");
    setWindowTitle(C_("vendor payment", "Find Payment"));
    editCheque = new QLineEdit(this);
    editCheque->setObjectName("editCheque");
    editVendor = new QLineEdit(this);
    editVendor->setObjectName("editVendor");
    editVendor->setReadOnly(true);
    editVendor->setMinimumWidth(fontMetrics().horizontalAdvance('0') * 30);
    editVendor->installEventFilter(this);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* btnOK = buttons->addButton(_("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(_("Cancel"), QDialogButtonBox::RejectRole);
    btnOK->setDefault(true);
    disconnect(buttons, nullptr, this, nullptr);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmAPChequesFind::btnOKClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(_("Reference:"), editCheque);
    auto* optional = new QHBoxLayout;
    optional->addWidget(editVendor);
    optional->addWidget(new QLabel(_("(optional)"), this));
    form->addRow(_("Vendor:"), optional);
    form->addRow(buttons);
}

void TfrmAPChequesFind::chooseVendor(const QString& firstKey) {
    if (const auto chosen = pickVendor(VendorID, firstKey, *editVendor)) {
        VendorID = *chosen;
        editVendor->setText(vendorNameOf(VendorID));
    }
    editVendor->setFocus();
    editVendor->selectAll();
}

void TfrmAPChequesFind::refuse(QLineEdit* box, const QString& message) {
    box->setFocus();
    box->selectAll();
    ui::dialogs().error(message);
}

void TfrmAPChequesFind::btnOKClick() {
    const QString reference = editCheque->text();
    const QString quoted = "'" + reference + "'";
    const QString vendor = "'" + editVendor->text() + "'";
    if (!reference.isEmpty() && VendorID != 0) {
        if (!list_.findPayment(reference, VendorID))
            return refuse(editCheque, _("Payment ") + quoted + _(" not found for ") + vendor);
    } else if (!reference.isEmpty()) {
        if (!list_.findPayment(reference, 0))
            return refuse(editCheque, _("Payment ") + quoted + _(" not found"));
    } else if (VendorID != 0) {
        if (!list_.findPayment({}, VendorID))
            return refuse(editVendor, C_("vendor payment", "No payments found for ") + vendor);
    }
    accept();
}

void TfrmAPChequesFind::done(int result) {
    editCheque->clear();
    editVendor->clear();
    VendorID = 0;
    editCheque->setFocus();
    QDialog::done(result);
}

bool TfrmAPChequesFind::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editVendor)
        return false;
    switch (vendorBoxEvent(event)) {
        case VendorBoxAction::None:
            return false;
        case VendorBoxAction::Clear:
            VendorID = 0;
            editVendor->clear();
            return true;
        case VendorBoxAction::Pick:
            chooseVendor(vendorBoxFirstKey(event));
            return true;
    }
    return false;
}

void TfrmAPChequesFind::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt)
        return event->accept();
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::payables
