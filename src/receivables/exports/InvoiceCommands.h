// The AR invoices list's export, PDF and e-mail commands. Each handles its
// own dialogs and errors; the one-invoice commands take the current invoice.
#pragma once

#include <QString>
#include <QtGlobal>

namespace vorlix::engine {
class Database;
class Dataset;
}  // namespace vorlix::engine

namespace vorlix::receivables {

class ARInvoicePrintData;
struct InvoiceLayoutSettings;

// The list's rows, as filtered and sorted, to a CSV file.
void exportInvoiceList(engine::Dataset& rows);
// One invoice to a CSV file laid out like the printed invoice.
void exportInvoice(engine::Database& db, qint64 invoiceId);
// One invoice as a PDF file of the printed invoice, opened once written.
void pdfInvoice(engine::Database& db, qint64 invoiceId);
// One invoice as a PDF mailed to the customer. `caFile`: the certificates the
// mail server's must chain to; empty: the system's store.
void emailInvoice(engine::Database& db, qint64 invoiceId, const QString& caFile = {});

// The printed invoice of the current invoice of `data` (open) written to `path`.
void writeInvoicePdf(ARInvoicePrintData& data, const InvoiceLayoutSettings& settings, const QString& path);

}  // namespace vorlix::receivables
