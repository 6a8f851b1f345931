// The AP payment posting dialog: see APChequesPostForm.h.
#include "payables/paymentposting/APChequesPostForm.h"

#include "payables/paymentposting/APPaymentPosting.h"
#include "shell/ShellContext.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"

#include <memory>

namespace vorlix::payables {

// The count is taken once, before any lock, while the dialog is being built; acquire() reads the
// payments again, so the number posted can differ from the number shown.
TfrmAPChequesPost::TfrmAPChequesPost(QWidget* parent)
    : ledger::PostingDialog(parent,
                            {"frmAPChequesPost", _("Post AP Payments"), _(" payment(s) to be posted"),
                             "frmAPCheque", _("'New/Edit AP Payment'")},
                            APPaymentPosting::postableCount(shell::shell().database())) {}

// False means that nothing was posted and acquire() has already shown why; an error thrown by
// postAll() passes through to the caller.
bool TfrmAPChequesPost::runPosting(const Progress& progress) {
    APPaymentPosting posting(shell::shell().database());
    if (!posting.acquire())
        return false;
    posting.postAll(progress);
    return true;
}

int postAPPayments(QWidget& list, bool skipWhenEmpty) {
    std::unique_ptr<TfrmAPChequesPost> dialog;
    {
        // The inner scope ends the hourglass before the dialog is shown; only building it, which
        // counts the payments, runs under it.
        ui::WaitCursor hourglass;
        dialog = std::make_unique<TfrmAPChequesPost>(&list);
    }
    return ledger::runPostingThenVouchers(*dialog, list, skipWhenEmpty);
}

}  // namespace vorlix::payables
