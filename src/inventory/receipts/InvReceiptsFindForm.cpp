// The receipts find dialog: see InvReceiptsFindForm.h.
#include "inventory/receipts/InvReceiptsFindForm.h"

#include "inventory/receipts/InvReceiptsForm.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace vorlix::inventory {

TfrmInvReceiptsFind::TfrmInvReceiptsFind(TfrmInvReceipts& list) : QDialog(&list), list_(list) {
    setObjectName("frmInvReceiptsFind");
    setWindowTitle(_("Find Receipt"));
    editReceiptNo = new QLineEdit(this);
    editReceiptNo->setObjectName("editReceiptNo");
    editReceiptNo->setMaxLength(10);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* btnOK = buttons->addButton(_("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(_("Cancel"), QDialogButtonBox::RejectRole);
    btnOK->setDefault(true);
    disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmInvReceiptsFind::btnOKClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(_("Receipt no.:"), editReceiptNo);
    form->addRow(buttons);
}

void TfrmInvReceiptsFind::btnOKClick() {
    const QString number = editReceiptNo->text();
    if (!number.isEmpty() && !list_.findReceipt(number)) {
        editReceiptNo->setFocus();
        editReceiptNo->selectAll();
        ui::dialogs().error(_("Receipt ") + "'" + number + "'" + _(" not found"));
        return;
    }
    accept();
}

void TfrmInvReceiptsFind::done(int result) {
    editReceiptNo->clear();
    QDialog::done(result);
}

}  // namespace vorlix::inventory
