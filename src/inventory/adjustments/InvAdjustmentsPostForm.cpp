// The adjustment posting dialog: see InvAdjustmentsPostForm.h.
#include "inventory/adjustments/InvAdjustmentsPostForm.h"

#include "inventory/adjustments/AdjustmentPosting.h"
#include "shell/ShellContext.h"
#include "ui/language/Translate.h"

namespace vorlix::inventory {

TfrmInvAdjustmentsPost::TfrmInvAdjustmentsPost(QWidget* parent)
    : ledger::PostingDialog(
          parent,
          {"frmInvAdjustmentsPost", _("Post Inventory Adjustments"), _(" adjustment(s) to be posted"),
           "frmInvAdjustment", _("'New/Edit Inventory Adjustment'")},
          AdjustmentPosting::unpostedCount(shell::shell().database())) {}

bool TfrmInvAdjustmentsPost::runPosting(const Progress& progress) {
    AdjustmentPosting posting(shell::shell().database());
    if (!posting.acquire())
        return false;
    posting.postAll(progress);
    return true;
}

}  // namespace vorlix::inventory
