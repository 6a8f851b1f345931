// The AP payments find dialog: see APChequesFindForm.h.
#include "payables/paymentlist/APChequesFindForm.h"

#include "payables/paymentlist/APChequesForm.h"
#include "ui/language/Translate.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <functional>

namespace vorlix::payables {

// The boxes are made before the layout, which takes the vendor box that makeVendorBox has created
// and the row of buttons.
TfrmAPChequesFind::TfrmAPChequesFind(TfrmAPCheques& list)
    : VendorFindDialog(list, "frmAPChequesFind", C_("vendor payment", "Find Payment")), list_(list) {
    editCheque = new QLineEdit(this);
    editCheque->setObjectName("editCheque");
    makeVendorBox();

    QDialogButtonBox* buttons = makeButtons();
    auto* form = new QFormLayout(this);
    form->addRow(_("Reference:"), editCheque);
    form->addRow(_("Vendor:"), optionalRow(editVendor));
    form->addRow(buttons);
}

void TfrmAPChequesFind::btnOKClick() {
    // With both boxes empty there is nothing to look for: the dialog closes and the list stays on
    // its row.
    if (editCheque->text().isEmpty() && VendorID == 0)
        return accept();
    // Binds the search to this list, so the shared helper can call it without knowing the list's
    // class. The dialog closes on a match and otherwise stays open for another try.
    const auto find = std::bind_front(&TfrmAPCheques::findPayment, &list_);
    if (findNumberOrVendor(editCheque, find, _("Payment "), C_("vendor payment", "No payments found for ")))
        accept();
}

void TfrmAPChequesFind::clearBoxes() {
    editCheque->clear();
    clearVendor();
    // Leaves the cursor in the reference box, ready for the next search.
    editCheque->setFocus();
}

}  // namespace vorlix::payables
