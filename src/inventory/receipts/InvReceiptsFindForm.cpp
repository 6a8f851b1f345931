// The receipts find dialog: see InvReceiptsFindForm.h.
#include "inventory/receipts/InvReceiptsFindForm.h"

#include "inventory/receipts/InvReceiptsForm.h"
#include "ui/language/Translate.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace vorlix::inventory {

TfrmInvReceiptsFind::TfrmInvReceiptsFind(TfrmInvReceipts& list)
    : ListFindDialog(list, "frmInvReceiptsFind", _("Find Receipt")), list_(list) {
    editReceiptNo = new QLineEdit(this);
    editReceiptNo->setObjectName("editReceiptNo");
    editReceiptNo->setMaxLength(10);
    QDialogButtonBox* buttons = makeButtons();
    auto* form = new QFormLayout(this);
    form->addRow(_("Receipt no.:"), editReceiptNo);
    form->addRow(buttons);
}

void TfrmInvReceiptsFind::btnOKClick() {
    const QString number = editReceiptNo->text();
    // findReceipt() moves the list as it searches, so on success the row is already current when
    // the dialog closes. An empty box skips the search and simply closes. The number is not
    // trimmed, so a leading space counts as part of it and the search is for exactly that text.
    if (!number.isEmpty() && !list_.findReceipt(number))
        return refuse(editReceiptNo, _("Receipt ") + "'" + number + "'" + _(" not found"));
    accept();
}

void TfrmInvReceiptsFind::clearBoxes() {
    editReceiptNo->clear();
}

}  // namespace vorlix::inventory
