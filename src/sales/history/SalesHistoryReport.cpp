/*
 * Lays out the printed sales history and runs it on the browser's statement. The constructor
 * builds the bands and prepares the report's own query without opening it; openWith then copies
 * the SQL and dates and opens it, and QuickReportPreview hands the report to a preview window. One
 * column table feeds both captions and detail cells, so they stay aligned. Call openWith before
 * the preview, since nothing else here opens the query.
 */
#include "sales/history/SalesHistoryReport.h"

#include "report/engine/DesignUnits.h"
#include "report/engine/ListReportFrame.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportSum.h"
#include "report/output/PreviewForm.h"
#include "sales/history/SalesHistoryQuery.h"
#include "ui/language/Translate.h"

#include <QPageLayout>

namespace vorlix::sales {

namespace {

// Two to three decimals, negatives in parentheses: 1234.5 prints as 1,234.50 and -1234.5 as
// (1,234.50).
const char* const kReportMoneyFormat = "#,###,##0.00#;(#,###,##0.00#)";
constexpr double kLineMm = 4.5;

using report::px;

// Design pixels of a landscape page; the unit price has room for its caption in
// longer languages, taken from the description.
struct Column {
    QString caption;
    const char* field;
    double left, right;  // design pixels
    Qt::Alignment alignment = Qt::AlignLeft;
    const char* format = "";
};

}  // namespace

TrptSalesHistory::TrptSalesHistory(engine::Database& db, bool paperIsA4)
    : qryARInvDet(db), data_(qryARInvDet) {
    title = _("Sales History");
    pageSetup.orientation = QPageLayout::Landscape;
    if (paperIsA4)
        pageSetup.paper = report::Paper::A4;
    qryARInvDet.name = "qryARInvDet";
    SalesHistoryQuery::prepare(qryARInvDet, "dd MMM yy");
    // The report points at its own member and the summary handler below captures this, so the
    // object must stay at one address. Handing on the unique_ptr moves only the pointer.
    data = &data_;

    const Column columns[] = {
        {_("Period"), "Periodppyyyy", 12, 53, Qt::AlignRight},
        {_("Date"), "InvoiceDate", 62, 118},
        {_("Invoice no."), "InvoiceNo", 123, 189},
        {_("Customer"), "CustomerName", 191, 368},
        {_("Description"), "ItemDescription", 372, 582},
        {_("Quantity"), "Quantity", 585, 645, Qt::AlignRight},
        {_("Unit Price"), "UnitPrice", 646, 730, Qt::AlignRight, kReportMoneyFormat},
        {_("Amount"), "ExtAmount", 731, 811, Qt::AlignRight, kReportMoneyFormat},
        {_("Domestic"), "Domestic", 812, 892, Qt::AlignRight, kReportMoneyFormat},
        {_("Profit"), "Profit", 893, 973, Qt::AlignRight, kReportMoneyFormat},
    };
    // The period's caption reads from the left over its right-aligned values.
    std::vector<report::ListColumn> header;
    // The period caption spans 12 to 60 while its values end at 53; it still stops before Date at
    // 62.
    for (const Column& c : columns) {
        const bool period = c.field == QLatin1String("Periodppyyyy");
        header.push_back({c.caption, px(period ? 12 : c.left), px(period ? 48 : c.right - c.left),
                          period ? Qt::AlignLeft : c.alignment});
    }
    // Comes before the font loop, which reaches only elements already in the bands.
    report::applyListReportFrame(*this, header);
    // Captions and footer in the list's 8 points, as the rows.
    for (report::ReportBand* band : {&columnHeader, &pageFooter})
        for (const auto& element : band->elements())
            element->font.setPointSize(8);
    detail.heightMm = px(18);
    for (const Column& c : columns) {
        auto& cell = detail.add<report::ReportDataField>(
            QRectF(px(c.left), 0.25, px(c.right - c.left), kLineMm), c.field, c.format);
        cell.font.setPointSize(8);
        cell.alignment = c.alignment | Qt::AlignVCenter;
    }

    summary.heightMm = px(18);
    auto& caption =
        summary.add<report::ReportLabel>(QRectF(px(386), px(4), px(168), kLineMm), _("Report Totals:"));
    caption.font.setPointSize(8);
    caption.alignment = Qt::AlignRight | Qt::AlignVCenter;
    // Each rule is 54 wide and ends at its column's right edge: Amount's runs from 757 to 811.
    // Quantity and Amount totals start further left than their columns, which leaves room for
    // larger sums.
    const struct {
        const char* field;
        double left, right, rule;
        const char* format;
    } totals[] = {{"Quantity", 555, 645, 591, ""},
                  {"ExtAmount", 721, 811, 757, kReportMoneyFormat},
                  {"Domestic", 812, 892, 838, kReportMoneyFormat},
                  {"Profit", 893, 973, 919, kReportMoneyFormat}};
    for (const auto& t : totals) {
        auto& sum = summary.add<report::ReportSum>(QRectF(px(t.left), px(4), px(t.right - t.left), kLineMm),
                                                   t.field, t.format);
        sum.font.setPointSize(8);
        sum.alignment = Qt::AlignRight | Qt::AlignVCenter;
        sum.resetAfterPrint = false;
        summary.add<report::ReportLine>(QRectF(px(t.rule), 0, px(54), 0));
    }
    // No rows: no totals line.
    summary.beforePrint = [this](report::ReportBand&, bool& print) { print = !qryARInvDet.isEmpty(); };
}

// Uses the report's own query and leaves `browsed` unchanged. A date the browser has not set comes
// back invalid and is not copied. The SQL and values have to be in place before open.
void TrptSalesHistory::openWith(const engine::Query& browsed) {
    qryARInvDet.close();
    qryARInvDet.sql = browsed.sql;
    for (const char* name : {"DateFrom", "DateTo"})
        if (const QVariant value = browsed.param(name); value.isValid())
            qryARInvDet.setParam(name, value);
    qryARInvDet.open();
}

report::TfrmPreview* TrptSalesHistory::QuickReportPreview(std::unique_ptr<TrptSalesHistory> report) {
    auto* preview = new report::TfrmPreview();
    // The preview takes over the report here; the caller's pointer is empty afterwards.
    preview->setQuickReport(std::move(report));
    preview->show();
    return preview;
}

}  // namespace vorlix::sales
