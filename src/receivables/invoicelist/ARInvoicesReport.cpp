// The invoice register: see ARInvoicesReport.h.
#include "receivables/invoicelist/ARInvoicesReport.h"

#include "receivables/invoicelist/InvoiceListFields.h"
#include "report/engine/ListReportColumns.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportSum.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

namespace {

// Builds the invoice register from a table of its own, set up like the list's by
// prepareInvoiceListTable and opened by openAsListed to match the list, so printing does not move
// the list's current row. data_ feeds that table to the report engine, the columns lay out one
// line per invoice, and the summary band adds up the two money columns. These constants place each
// total under its column.
constexpr double kAmountLeft = 111, kOwingLeft = 133, kMoneyWidth = 21;

}  // namespace

TrptARInvoices::TrptARInvoices(const engine::Table& list, bool outstanding, bool paperIsA4)
    : tblCustomer(list.database(), "Customer"), tblARInv(list.database(), "ARInv"), data_(tblARInv) {
    title = outstanding ? _("AR Invoices (Outstanding)") : _("AR Invoices");
    if (paperIsA4)
        pageSetup.paper = report::Paper::A4;
    // Set before the table is opened; the report only reads.
    tblARInv.readOnly = true;
    prepareInvoiceListTable(tblARInv, tblCustomer);
    report::openAsListed(tblARInv, list);
    data = &data_;

    // The numbers are each column's left edge and width. Amount runs from 111 to 132 and Owing
    // starts at 133, leaving a gap of 1.
    report::applyListReportColumns(
        *this, {
                   {_("Date"), "InvoiceDate", 0, 17, Qt::AlignLeft, "dd MMM yy"},
                   {_("Age"), "Age", 18, 8, Qt::AlignRight},
                   {_("Customer"), "CustomerNo", 27, 18},
                   {_("Name"), "CustomerName", 46, 45},
                   {_("Invoice no."), "InvoiceNo", 92, 18},
                   {_("Amount"), "InvoiceAmount", kAmountLeft, kMoneyWidth, Qt::AlignRight, kMoneyFormat},
                   {_("Owing"), "Owing", kOwingLeft, kMoneyWidth, Qt::AlignRight, kMoneyFormat},
                   {_("Printed"), "Printed", 155, 11},
                   {_("Period"), "Periodppyyyy", 167, 12, Qt::AlignRight},
                   {_("Posted"), "Posted", 180, 10},
               });

    summary.heightMm = 7;
    auto& caption = summary.add<report::ReportLabel>(QRectF(60, 1.5, 50, 4.5), _("Report Totals:"));
    caption.font.setBold(true);
    caption.font.setPointSize(8);
    for (const auto& [field, left] :
         {std::pair{"InvoiceAmount", kAmountLeft}, std::pair{"Owing", kOwingLeft}}) {
        // The left edge, width and format are those of the column above, so the figures line up on
        // the right.
        auto& sum = summary.add<report::ReportSum>(QRectF(left, 1.5, kMoneyWidth, 4.5), field, kMoneyFormat);
        sum.resetAfterPrint = false;
        sum.font.setBold(true);
        sum.font.setPointSize(8);
        sum.alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    // Asked at print time, so an empty register shows no totals.
    summary.beforePrint = [this](report::ReportBand&, bool& print) { print = !tblARInv.isEmpty(); };
}

}  // namespace vorlix::receivables
