// The AP payments find dialog: see APChequesFindForm.h.
#include "payables/paymentlist/APChequesFindForm.h"

#include "payables/common/VendorBox.h"
#include "payables/paymentlist/APChequesForm.h"
#include "ui/language/Translate.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace vorlix::payables {

TfrmAPChequesFind::TfrmAPChequesFind(TfrmAPCheques& list)
    : ListFindDialog(list, "frmAPChequesFind", C_("vendor payment", "Find Payment")), list_(list) {
    editCheque = new QLineEdit(this);
    editCheque->setObjectName("editCheque");
    editVendor = shell::makePartyBox(*this, "editVendor");

    QDialogButtonBox* buttons = makeButtons();
    auto* form = new QFormLayout(this);
    form->addRow(_("Reference:"), editCheque);
    form->addRow(_("Vendor:"), optionalRow(editVendor));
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

void TfrmAPChequesFind::clearBoxes() {
    editCheque->clear();
    editVendor->clear();
    VendorID = 0;
    editCheque->setFocus();
}

bool TfrmAPChequesFind::eventFilter(QObject* watched, QEvent* event) {
    const auto clear = [this] {
        VendorID = 0;
        editVendor->clear();
    };
    return watched == editVendor && shell::takePartyBoxEvent(event, clear, [this](const QString& firstKey) {
               chooseVendor(firstKey);
           });
}

}  // namespace vorlix::payables
