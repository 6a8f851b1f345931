/*
 * Ties the window name "frmARInvoices" to a factory that creates a new TfrmARInvoices on each
 * call.
 */
#include "receivables/invoicelist/InvoiceListRegistration.h"

#include "receivables/invoicelist/ARInvoicesForm.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::receivables {

void registerInvoiceList() {
    ui::windowRegistry().registerWindow("frmARInvoices", [] { return new TfrmARInvoices; });
}

}  // namespace vorlix::receivables
