/*
 * Lays out the printed payment list entirely in the constructor: it opens its own read-only tables
 * in the way the given list is opened, binds them to the report, then places the columns and the
 * total band. The data adapter and the band's callback refer to members of the report, so the
 * report has to stay alive until printing is over.
 */
#include "payables/paymentlist/APChequesReport.h"

#include "payables/paymentlist/APChequeListFields.h"
#include "report/engine/ListReportColumns.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportSum.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

namespace {

constexpr double kLineMm = 4.5;

}  // namespace

// data_ is built on tblAPCheq, and members are constructed in declaration order, so the table must
// stay declared before it.
TrptAPCheques::TrptAPCheques(const engine::Table& list, bool paperIsA4, bool outstanding)
    : tblVendor(list.database(), "Vendor"), tblAPCheq(list.database(), "APCheq"), data_(tblAPCheq) {
    title = outstanding ? _("AP Payments (Outstanding)") : _("AP Payments");
    if (paperIsA4)
        pageSetup.paper = report::Paper::A4;
    printIfEmpty = true;
    tblAPCheq.readOnly = true;
    tblVendor.readOnly = true;
    tblVendor.cacheLookups = true;
    tblVendor.open();
    prepareAPChequeListTable(tblAPCheq, tblVendor, true);
    report::openAsListed(tblAPCheq, list);
    data = &data_;

    // Kept apart from the other columns because the total reuses its field, format and position:
    // the line above the sum starts 6 mm in, at 67, and ends with the column at 83.
    const report::ListReportColumn amount{_("Amount"), "ChequeAmount", 61,
                                          22,          Qt::AlignRight, ui::kAmountFormat};
    report::applyListReportColumns(*this, {
                                              {_("Date"), "ChequeDate", 0, 16, Qt::AlignLeft, "dd MMM yy"},
                                              {_("Paid by"), "PaidBy", 17, 24},
                                              {_("Reference"), "ChequeNo", 42, 18},
                                              amount,
                                              {_("Vendor no."), "VendorNo", 85, 18},
                                              {_("Name"), "VendorName", 104, 52},
                                              {_("Period"), "Periodppyyyy", 157, 12, Qt::AlignRight},
                                              {_("Posted"), "Posted", 171, 10, Qt::AlignHCenter},
                                              {_("Rec."), "Reconciled", 182, 10, Qt::AlignHCenter},
                                          });

    summary.heightMm = 7;
    auto& caption = summary.add<report::ReportLabel>(QRectF(20, 1.5, 40, kLineMm), _("Report Total:"));
    caption.font.setPointSize(8);
    caption.font.setBold(true);
    caption.alignment = Qt::AlignRight | Qt::AlignVCenter;
    summary.add<report::ReportLine>(QRectF(amount.leftMm + 6, 0.5, amount.widthMm - 6, 0));
    auto& sum = summary.add<report::ReportSum>(QRectF(amount.leftMm, 1.5, amount.widthMm, kLineMm),
                                               amount.field, amount.format);
    sum.font.setPointSize(8);
    sum.alignment = Qt::AlignRight | Qt::AlignVCenter;
    sum.resetAfterPrint = false;
    // printIfEmpty still gives a page for an empty list; this check then leaves out the total
    // band.
    summary.beforePrint = [this](report::ReportBand&, bool& print) { print = !tblAPCheq.isEmpty(); };
}

}  // namespace vorlix::payables
