// The AR payment posting dialog: see ARPaymentsPostForm.h.
#include "receivables/paymentposting/ARPaymentsPostForm.h"

#include "receivables/paymentposting/ARPaymentPosting.h"
#include "shell/ShellContext.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

// Gives the shared posting dialog its texts and the number of unposted payments, counted once at
// construction, and posts them with a posting object that lives for one run.
TfrmARPaymentsPost::TfrmARPaymentsPost(QWidget* parent)
    : PostingDialog(parent,
                    {"frmARPaymentsPost", _("Post AR Payments"), _(" payment(s) to be posted"),
                     "frmARPayment", _("'New/Edit AR Payment'")},
                    ARPaymentPosting::unpostedCount(shell::shell().database())) {}

bool TfrmARPaymentsPost::runPosting(const Progress& progress) {
    ARPaymentPosting posting(shell::shell().database());
    // Nothing is posted unless acquire succeeds; false then tells the base dialog so.
    if (!posting.acquire())
        return false;
    posting.postAll(progress);
    return true;
}

}  // namespace vorlix::receivables
