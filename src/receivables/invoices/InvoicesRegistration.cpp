/*
 * Makes AR invoices openable by id through the window registry, so a caller needs only the name
 * "ARInvoice"; registerInvoices must run first.
 */
#include "receivables/invoices/InvoicesRegistration.h"

#include "receivables/invoices/ARInvoiceForm.h"
#include "shell/masters/EntryOpener.h"
#include "ui/Translate.h"

namespace vorlix::receivables {

void registerInvoices() {
    ui::windowRegistry().registerOpener("ARInvoice", [](qint64 id) {
        return shell::openEntryWindow<TfrmARInvoice>("ARInvoices", _("AR Invoices"), id);
    });
}

}  // namespace vorlix::receivables
