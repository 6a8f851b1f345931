// What the AR invoices list ("frmARInvoices") offers the invoice window's
// "OK && Print": found through the window registry, so that the window does
// not include the list.
#pragma once

#include <QtGlobal>

namespace vorlix::receivables {

class InvoicePrintList {
  public:
    virtual ~InvoicePrintList() = default;
    // Locates the invoice (refreshing a filtered list first) and queues the
    // list's "Print Selected Invoice" command, which runs once the caller has returned.
    virtual void printInvoiceLater(qint64 invoiceId) = 0;
};

}  // namespace vorlix::receivables
