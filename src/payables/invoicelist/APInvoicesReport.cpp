// The printed AP invoice list: see APInvoicesReport.h.
#include "payables/invoicelist/APInvoicesReport.h"

#include "payables/invoicelist/APInvoiceListFields.h"
#include "report/engine/ListReportColumns.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportSum.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

namespace {

constexpr double kLineMm = 4.5;

}  // namespace

// data_ is built from tblAPInv, so it relies on tblAPInv being declared before it in the class.
// The tables belong to the report, so printing walks its own rows and does not move the list's
// cursor.
TrptAPInvoices::TrptAPInvoices(const engine::Table& list, bool paperIsA4, bool outstanding)
    : tblVendor(list.database(), "Vendor"), tblAPInv(list.database(), "APInv"), data_(tblAPInv) {
    title = outstanding ? _("AP Invoices (Outstanding)") : _("AP Invoices");
    if (paperIsA4)
        pageSetup.paper = report::Paper::A4;
    // An empty list still gives a printed report; the totals are then held back by the summary's
    // beforePrint below.
    printIfEmpty = true;
    tblAPInv.readOnly = true;
    tblVendor.readOnly = true;
    // Many invoices can share a vendor, so the looked-up vendor values are kept for the run. The
    // table is opened before the invoice table that is prepared with it.
    tblVendor.cacheLookups = true;
    tblVendor.open();
    prepareAPInvoiceListTable(tblAPInv, tblVendor);
    report::openAsListed(tblAPInv, list);
    data = &data_;

    // Amount and Owing have names of their own because they are used twice, as list columns and
    // for the totals. Each total thus keeps the position, width and format of its column. Amount
    // runs from 104 to 104 + 22 = 126 mm, 1 mm short of Owing at 127.
    const report::ListReportColumn amount{_("Amount"), "InvoiceAmount", 104,
                                          22,          Qt::AlignRight,  kListAmountFormat};
    const report::ListReportColumn owing{_("Owing"), "Owing", 127, 22, Qt::AlignRight, kListAmountFormat};
    report::applyListReportColumns(*this, {
                                              {_("Date"), "InvoiceDate", 0, 16, Qt::AlignLeft, "dd MMM yy"},
                                              {_("Vendor no."), "VendorNo", 17, 18},
                                              {_("Name"), "VendorName", 36, 48},
                                              {_("Invoice no."), "InvoiceNo", 85, 18},
                                              amount,
                                              owing,
                                              {_("Due"), "DueDate", 151, 16, Qt::AlignLeft, "dd MMM yy"},
                                              {_("Period"), "Periodppyyyy", 168, 12, Qt::AlignRight},
                                              {_("Posted"), "Posted", 181, 10, Qt::AlignHCenter},
                                          });

    summary.heightMm = 7;
    // The label ends at 64 + 38 = 102 mm, 2 mm left of the Amount total.
    auto& caption = summary.add<report::ReportLabel>(QRectF(64, 1.5, 38, kLineMm), _("Report Totals:"));
    caption.font.setPointSize(8);
    caption.font.setBold(true);
    caption.alignment = Qt::AlignRight | Qt::AlignVCenter;
    for (const report::ListReportColumn& c : {amount, owing}) {
        // The rule above a total starts 6 mm into the column and ends at its right edge: from 110
        // to 126 mm for Amount.
        summary.add<report::ReportLine>(QRectF(c.leftMm + 6, 0.5, c.widthMm - 6, 0));
        auto& sum =
            summary.add<report::ReportSum>(QRectF(c.leftMm, 1.5, c.widthMm, kLineMm), c.field, c.format);
        sum.font.setPointSize(8);
        sum.alignment = Qt::AlignRight | Qt::AlignVCenter;
        sum.resetAfterPrint = false;
    }
    // Tested when the band is about to print, not at construction. The lambda holds `this`, so the
    // report must stay where it was built while it can still print.
    summary.beforePrint = [this](report::ReportBand&, bool& print) { print = !tblAPInv.isEmpty(); };
}

}  // namespace vorlix::payables
