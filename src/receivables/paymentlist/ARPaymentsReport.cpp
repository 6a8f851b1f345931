// The AR payments register: see ARPaymentsReport.h.
#include "receivables/paymentlist/ARPaymentsReport.h"

#include "receivables/paymentlist/PaymentListFields.h"
#include "report/engine/ListReportColumns.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportSum.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

namespace {

// The part after the semicolon is for negative amounts, which print in parentheses, so reversing
// payments stand out.
const char* const kAmountFormat = "#,###,##0.00#;(#,###,##0.00#)";
// Shared by the amount column and the summary band, so that the total stays under its column: both
// run from 61 to 85 mm.
constexpr double kAmountLeft = 61, kAmountWidth = 24, kLineMm = 4.5;

}  // namespace

// The report opens a table of its own on the list's database, so printing does not move the list's
// current row. data_ refers to tblARPmt, which must therefore stay declared before it.
TrptARPayments::TrptARPayments(const engine::Table& list, bool paperIsA4, bool outstanding)
    : tblARPmt(list.database(), "ARPmt"), data_(tblARPmt) {
    title = outstanding ? _("AR Payments (Outstanding)") : _("AR Payments");
    if (paperIsA4)
        pageSetup.paper = report::Paper::A4;
    printIfEmpty = true;
    tblARPmt.readOnly = true;
    // The same preparation as for the list window, done before opening, so the field names used by
    // the columns below match those of the grid.
    prepareARPaymentListTable(tblARPmt);
    report::openAsListed(tblARPmt, list);
    data = &data_;

    // The columns fit A4 and Letter.
    report::applyListReportColumns(
        *this, {
                   {_("Date"), "PaymentDate", 0, 17, Qt::AlignLeft, "dd MMM yy"},
                   {_("Paid by"), "PaidBy", 18, 24},
                   {_("Reference"), "ChequeNo", 43, 17},
                   {_("Amount"), "ChequeAmount", kAmountLeft, kAmountWidth, Qt::AlignRight, kAmountFormat},
                   {_("Customer"), "CustomerNo", 88, 17},
                   {_("Name"), "CustomerName", 106, 44},
                   {_("Period"), "Periodppyyyy", 151, 14},
                   {_("Posted"), "Posted", 166, 11},
                   {_("Rec."), "Reconciled", 178, 11},
               });

    summary.heightMm = 7;
    // The rule above the total is 20 mm long and ends at the column's right edge: it runs from 65
    // to 85 mm.
    summary.add<report::ReportLine>(QRectF(kAmountLeft + kAmountWidth - 20, 0.5, 20, 0));
    auto& caption =
        summary.add<report::ReportLabel>(QRectF(kAmountLeft - 30, 1, 30, kLineMm), _("Report Total:"));
    caption.font.setPointSize(8);
    caption.font.setBold(true);
    auto& total = summary.add<report::ReportSum>(QRectF(kAmountLeft, 1, kAmountWidth, kLineMm),
                                                 "ChequeAmount", kAmountFormat);
    total.font.setPointSize(8);
    total.font.setBold(true);
    total.alignment = Qt::AlignRight | Qt::AlignVCenter;
    // An empty list still prints because of printIfEmpty, but without the total band. The table is
    // tested when the band is about to print, not now.
    summary.beforePrint = [this](report::ReportBand&, bool& print) { print = !tblARPmt.isEmpty(); };
}

}  // namespace vorlix::receivables
