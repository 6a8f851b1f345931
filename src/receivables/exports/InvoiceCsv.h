// One AR invoice as a comma-separated file laid out like the printed invoice:
// the company and title, the sold-to and ship-to blocks with the number, date
// and order, the description, the lines (each note line on a row of its own),
// the totals, currency and terms, the company's message and its identification.
// Six columns A to F; amounts with "." whatever the locale, so they never split a field.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace vorlix::receivables {

class ARInvoicePrintData;
struct InvoiceCompany;

using CsvRows = std::vector<QStringList>;

// The rows of the current invoice of `data` (open), each of six cells.
CsvRows invoiceCsvRows(ARInvoicePrintData& data, const InvoiceCompany& company);

// Writes `rows` joined by commas, lines ending with CR LF, in UTF-8. Throws
// std::runtime_error with the system's message when the file cannot be written.
void writeCsvRows(const CsvRows& rows, const QString& fileName);

}  // namespace vorlix::receivables
