// The receipt posting dialog: see InvReceiptsPostForm.h.
#include "inventory/receipts/InvReceiptsPostForm.h"

#include "inventory/receipts/ReceiptPosting.h"
#include "shell/ShellContext.h"
#include "ui/language/Translate.h"

namespace vorlix::inventory {

// Supplies the shared posting dialog with its texts and the number of unposted receipts, counted
// once during construction; when the dialog calls runPosting, the work goes to a ReceiptPosting
// that lives only for that call.
TfrmInvReceiptsPost::TfrmInvReceiptsPost(QWidget* parent)
    : ledger::PostingDialog(parent,
                    {"frmInvReceiptsPost", _("Post Inventory Receipts"), _(" receipt(s) to be posted"),
                     "frmInvReceipt", _("'New/Edit Inventory Receipt'")},
                    ReceiptPosting::unpostedCount(shell::shell().database())) {}

bool TfrmInvReceiptsPost::runPosting(const Progress& progress) {
    ReceiptPosting posting(shell::shell().database());
    // False means the table locks were not obtained; postAll requires them, so nothing is posted.
    if (!posting.acquire())
        return false;
    posting.postAll(progress);
    return true;
}

}  // namespace vorlix::inventory
