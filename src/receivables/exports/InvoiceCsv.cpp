/*
 * Lays an invoice out as rows of six cells that follow the printed page, then writes them to a
 * file. invoiceCsvRows works from top to bottom, through heading, addresses, detail lines, totals
 * and footer, and the order of its push_back calls is the layout. Its data must be open on the
 * wanted invoice, and the detail dataset is left at its end. Quoting happens while the rows are
 * built, because writeCsvRows joins the cells as they are.
 */
#include "receivables/exports/InvoiceCsv.h"

#include "engine/Currency.h"
#include "engine/Dataset.h"
#include "engine/DisplayFormat.h"
#include "receivables/print/ARInvoicePrintData.h"
#include "receivables/print/InvoiceLayoutSettings.h"
#include "report/output/CsvExport.h"
#include "shell/Globals.h"
#include "ui/language/Translate.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <stdexcept>

namespace vorlix::receivables {

namespace {

constexpr int kColumns = 6;

// Fills up with empty cells to the full width, so every row has the same number of commas. A list
// that is already longer is not cut.
QStringList row(QStringList cells = {}) {
    while (cells.size() < kColumns)
        cells << QString();
    return cells;
}

// The cell in column `column` (0 = A), the others empty.
QStringList cellAt(int column, const QString& value) {
    QStringList cells = row();
    cells[column] = value;
    return cells;
}

// Drops one empty line at the end, left by a closing line break. "a\r\n" gives one line, and empty
// notes give none, so no blank row follows the item. Empty lines in the middle stay.
QStringList noteLines(const QString& notes) {
    QStringList lines = notes.split(QRegularExpression("\r\n|\r|\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace

CsvRows invoiceCsvRows(ARInvoicePrintData& data, const InvoiceCompany& company) {
    engine::Dataset& invoice = data.qryARInv;
    const auto text = [&invoice](const char* field) { return invoice.fieldByName(field).asString(); };
    const auto q = [&text](const char* field) { return report::CsvQuote(text(field)); };
    const auto money = [&invoice](const char* field) { return report::csvAmount(invoice.fieldByName(field)); };
    const engine::Field& date = invoice.fieldByName("InvoiceDate");
    // An amount below zero makes it a credit note; exactly zero is still an invoice. The amounts
    // themselves keep their sign.
    const bool credit = invoice.fieldByName("InvoiceAmount").asCurrency() < engine::Currency();
    // Both the name and the first address line must be empty. The sheet then says "Same" once, and
    // shipTo leaves the other address cells blank.
    const bool sameShipTo = text("ShipToName").isEmpty() && text("ShipToAddressLine1").isEmpty();
    const auto shipTo = [&](const char* field) { return sameShipTo ? QString() : q(field); };

    CsvRows rows;
    rows.push_back(row({report::CsvQuote(company.name), credit ? _("Credit Note") : _("Invoice")}));
    rows.push_back(row({report::CsvQuote(company.address())}));
    rows.push_back(row({report::CsvQuote(company.phoneText())}));
    rows.push_back(row());
    rows.push_back(row());
    rows.push_back(row({_("Sold to"), _("Ship to"), _("Invoice no.")}));
    rows.push_back(row({q("CustomerName"), sameShipTo ? _("Same") : q("ShipToName"), q("InvoiceNo")}));
    rows.push_back(row({q("AddressLine1"), shipTo("ShipToAddressLine1"), _("Invoice Date")}));
    // A missing date gives an empty cell and is not passed to the formatter.
    rows.push_back(row({q("AddressLine2P"), shipTo("ShiptoAddressLine2P"),
                        date.isNull() ? QString() : engine::formatDate(date.asDate(), shell::ShortDateFormat)}));
    rows.push_back(row({q("AddressLine3P"), shipTo("ShiptoAddressLine3P"), _("Purchase Order")}));
    rows.push_back(row({q("AddressLine4P"), shipTo("ShiptoAddressLine4P"), q("PurchaseOrderNo")}));
    rows.push_back(row());
    rows.push_back(row({_("Invoice Description")}));
    rows.push_back(row({q("Description")}));
    rows.push_back(row());
    rows.push_back(row({_("Quantity"), _("Item no."), _("Description"), _("Unit Price"), _("Tax"), _("Amount")}));

    engine::Dataset& lines = data.tblARInvDet;
    for (lines.first(); !lines.eof(); lines.next()) {
        const auto lineText = [&lines](const char* field) {
            return report::CsvQuote(lines.fieldByName(field).asString());
        };
        rows.push_back(row({report::csvNumber(lines.fieldByName("Quantity")), lineText("ItemNo"),
                            lineText("ItemDescription"), report::csvAmount(lines.fieldByName("UnitPrice")),
                            lineText("ApplicableTaxCodes"), report::csvAmount(lines.fieldByName("ExtAmount"))}));
        // Each line of the notes gets a row of its own in column C, under the item's description.
        for (const QString& note : noteLines(lines.fieldByName("Notes").asString()))
            rows.push_back(cellAt(2, report::CsvQuote(note)));
    }

    // The customer's message shares the row of the subtotal, message in A, label in E and amount
    // in F.
    rows.push_back(row({q("CustomerMessage"), {}, {}, {}, _("Subtotal"), money("Subtotal")}));
    // The field names are built from the prefix: "Tax1" gives "Tax1Amount" and
    // "Tax1DescriptionRate". A tax whose amount is zero gets no row, while a negative one, as on a
    // credit note, does.
    for (const char* tax : {"Tax1", "Tax2"}) {
        const QString name(tax);
        if (invoice.fieldByName(name + "Amount").asCurrency() != engine::Currency())
            rows.push_back(row({{}, {}, {}, {}, report::CsvQuote(text((name + "DescriptionRate").toLatin1())),
                                money((name + "Amount").toLatin1())}));
    }
    rows.push_back(row({{}, {}, {}, {}, _("Invoice Amount"), money("InvoiceAmount")}));
    rows.push_back(cellAt(5, q("CurrencyName")));
    rows.push_back(cellAt(5, q("Terms")));
    // The blank row belongs to the message, so without a message neither is added.
    if (!company.message.isEmpty()) {
        rows.push_back(row());
        rows.push_back(row({report::CsvQuote(company.message)}));
    }
    rows.push_back(row());
    rows.push_back(row({report::CsvQuote(company.taxNo.isEmpty() ? company.name
                                                                 : company.name + "     " + company.taxNo)}));
    rows.push_back(row({report::CsvQuote(company.phone.isEmpty() ? company.address()
                                                                 : company.address() + "   " + company.phoneText())}));
    return rows;
}

void writeCsvRows(const CsvRows& rows, const QString& fileName) {
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failure before
    // that leaves an existing file of this name as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(file.errorString().toStdString());
    QByteArray bytes;
    // No quotes are added here: a comma inside an unquoted cell would start a new column.
    for (const QStringList& cells : rows)
        bytes += cells.join(',').toUtf8() + "\r\n";
    // A short write counts as a failure, and the throw then skips the commit. A commit that fails
    // is reported in the same way.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(file.errorString().toStdString());
}

}  // namespace vorlix::receivables
