// The AR invoice posting dialog: see ARInvoicesPostForm.h.
#include "receivables/invoiceposting/ARInvoicesPostForm.h"

#include "ledger/vouchers/posting/JVsPostForm.h"
#include "receivables/invoiceposting/InvoicePosting.h"
#include "receivables/invoiceposting/PostableInvoices.h"
#include "shell/ShellContext.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"

#include <memory>

namespace vorlix::receivables {

// The count is read from the database here, once, which is why postARInvoices() can decide whether
// to show the dialog before running it.
TfrmARInvoicesPost::TfrmARInvoicesPost(QWidget* parent)
    : PostingDialog(parent,
                    {"frmARInvoicesPost", _("Post AR Invoices"), _(" printed invoice(s) to be posted"),
                     "frmARInvoice", _("'New/Edit AR Invoice'")},
                    postableCount(shell::shell().database())) {}

// False means the tables could not be held and nothing was posted. `posting` stays alive across
// both calls because postAll() relies on what acquire() took.
bool TfrmARInvoicesPost::runPosting(const Progress& progress) {
    InvoicePosting posting(shell::shell().database());
    if (!posting.acquire())
        return false;
    posting.postAll(progress);
    return true;
}

int postARInvoices(QWidget& list, bool skipWhenEmpty) {
    std::unique_ptr<TfrmARInvoicesPost> post;
    {
        // The hourglass covers only the construction, where the count is read, and is gone before
        // the dialog appears.
        ui::WaitCursor hourglass;
        post = std::make_unique<TfrmARInvoicesPost>(&list);
    }
    if (skipWhenEmpty && post->recordCount() == 0)
        return QDialog::Rejected;
    ui::placeOver(*post, list);
    const int result = ui::dialogs().runModal(*post);
    // Posting invoices creates unposted vouchers, so their posting is offered only after an
    // accepted run.
    if (result == QDialog::Accepted)
        ledger::offerVoucherPosting(list);
    return result;
}

}  // namespace vorlix::receivables
