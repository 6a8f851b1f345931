// The AP invoice posting dialog: see APInvoicesPostForm.h.
#include "payables/invoiceposting/APInvoicesPostForm.h"

#include "payables/invoiceposting/APInvoicePosting.h"
#include "shell/ShellContext.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"

#include <memory>

namespace vorlix::payables {

// The count is taken while the base class is being constructed, so creating the dialog already
// queries the database.
TfrmAPInvoicesPost::TfrmAPInvoicesPost(QWidget* parent)
    : ledger::PostingDialog(parent,
                            {"frmAPInvoicesPost", _("Post AP Invoices"), _(" invoice(s) to be posted"),
                             "frmAPInvoice", _("'New/Edit AP Invoice'")},
                            APInvoicePosting::unpostedCount(shell::shell().database())) {}

bool TfrmAPInvoicesPost::runPosting(const Progress& progress) {
    APInvoicePosting posting(shell::shell().database());
    // When acquire() refuses, nothing is posted and the caller gets false.
    if (!posting.acquire())
        return false;
    posting.postAll(progress);
    return true;
}

int postAPInvoices(QWidget& list, bool skipWhenEmpty) {
    // Declared outside the block because the dialog must outlive the hourglass, which covers the
    // counting in the constructor and is gone before the dialog is run.
    std::unique_ptr<TfrmAPInvoicesPost> dialog;
    {
        ui::WaitCursor hourglass;
        dialog = std::make_unique<TfrmAPInvoicesPost>(&list);
    }
    return ledger::runPostingThenVouchers(*dialog, list, skipWhenEmpty);
}

}  // namespace vorlix::payables
