#include "payables/paymentlist/APChequesReport.h"

#include "payables/paymentlist/APChequeListFields.h"
#include "report/engine/ListReportFrame.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportSum.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

namespace {

// Millimetres from the left margin; the columns fit A4 and Letter.
struct Column {
    QString caption;
    const char* field;
    double left, width;
    Qt::Alignment alignment = Qt::AlignLeft;
    const char* format = "";
};

constexpr double kLineMm = 4.5;

}  // namespace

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
    tblAPCheq.setIndexName(list.indexName());
    if (!list.filter().isEmpty())
        tblAPCheq.setFilter(list.filter());
    tblAPCheq.setFiltered(list.filtered());
    tblAPCheq.open();
    data = &data_;

    const Column columns[] = {
        {_("Date"), "ChequeDate", 0, 16, Qt::AlignLeft, "dd MMM yy"},
        {_("Paid by"), "PaidBy", 17, 24},
        {_("Reference"), "ChequeNo", 42, 18},
        {_("Amount"), "ChequeAmount", 61, 22, Qt::AlignRight, ui::kAmountFormat},
        {_("Vendor no."), "VendorNo", 85, 18},
        {_("Name"), "VendorName", 104, 52},
        {_("Period"), "Periodppyyyy", 157, 12, Qt::AlignRight},
        {_("Posted"), "Posted", 171, 10, Qt::AlignHCenter},
        {_("Rec."), "Reconciled", 182, 10, Qt::AlignHCenter},
    };
    std::vector<report::ListColumn> header;
    for (const Column& c : columns)
        header.push_back({c.caption, c.left, c.width, c.alignment});
    report::applyListReportFrame(*this, header);
    detail.heightMm = 5;
    for (const Column& c : columns) {
        auto& cell =
            detail.add<report::ReportDataField>(QRectF(c.left, 0.25, c.width, kLineMm), c.field, c.format);
        cell.font.setPointSize(8);
        cell.alignment = c.alignment | Qt::AlignVCenter;
    }

    summary.heightMm = 7;
    auto& caption = summary.add<report::ReportLabel>(QRectF(20, 1.5, 40, kLineMm), _("Report Total:"));
    caption.font.setPointSize(8);
    caption.font.setBold(true);
    caption.alignment = Qt::AlignRight | Qt::AlignVCenter;
    const Column& amount = columns[3];
    summary.add<report::ReportLine>(QRectF(amount.left + 6, 0.5, amount.width - 6, 0));
    auto& sum = summary.add<report::ReportSum>(QRectF(amount.left, 1.5, amount.width, kLineMm), amount.field,
                                               amount.format);
    sum.font.setPointSize(8);
    sum.alignment = Qt::AlignRight | Qt::AlignVCenter;
    sum.resetAfterPrint = false;
    summary.beforePrint = [this](report::ReportBand&, bool& print) { print = !tblAPCheq.isEmpty(); };
}

}  // namespace vorlix::payables
