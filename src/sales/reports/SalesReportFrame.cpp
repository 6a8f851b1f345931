/*
 * Gives a report its shared page layout and builds labels in the shared font.
 * applySalesReportFrame sets the paper and margins, then fills the title band and the page footer;
 * addSalesLabel puts a single caption into the band it is given. Title, footer fields and labels
 * take their font from useFormFont, so a change of typeface there reaches them all.
 */
#include "sales/reports/SalesReportFrame.h"

#include "report/engine/Report.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportSystemField.h"
#include "ui/language/Translate.h"

namespace vorlix::sales {

void useFormFont(report::ReportElement& element, int points, bool bold) {
    element.font = QFont("Arial");
    element.font.setPointSize(points);
    element.font.setBold(bold);
}

report::ReportLabel& addSalesLabel(report::ReportBand& band, const QRectF& rect, const QString& caption, bool bold,
                                   Qt::Alignment alignment) {
    auto& label = band.add<report::ReportLabel>(rect, caption);
    useFormFont(label, 8, bold);
    // Vertical centring is added here, so callers pass the horizontal flag alone.
    label.alignment = alignment | Qt::AlignVCenter;
    return label;
}

void applySalesReportFrame(report::Report& report, bool paperIsA4, int titleHeight) {
    report.pageSetup.paper = paperIsA4 ? report::Paper::A4 : report::Paper::Letter;
    // Left, top, right and bottom in inches, turned into millimetres: 0.2 * 25.4 puts the top
    // margin at 5.08 mm.
    report.pageSetup.margins = QMarginsF(0.23 * 25.4, 0.2 * 25.4, 0.35 * 25.4, 0.6 * 25.4);

    report.titleBand.heightMm = px(titleHeight);
    auto& title = report.titleBand.add<report::ReportLabel>(pxRect(12, 11, 420, 26), report.title);
    useFormFont(title, 16, true);

    report::ReportBand& footer = report.pageFooter;
    footer.heightMm = px(18);
    footer.add<report::ReportLine>(pxRect(12, 0, 750, 0), px(2));
    auto& printed = footer.add<report::ReportSystemField>(pxRect(12, 4, 300, 15),
                                                          report::ReportSystemField::Kind::PrintTime, _("Printed at "));
    useFormFont(printed);
    // Starts at 760 - 200 = 560, so the right-aligned page number ends on the band's right edge.
    auto& page = footer.add<report::ReportSystemField>(pxRect(kBandWidth - 200, 4, 200, 15),
                                                       report::ReportSystemField::Kind::PageNumber, _("Page "));
    useFormFont(page);
    page.alignment = Qt::AlignRight | Qt::AlignVCenter;
}

}  // namespace vorlix::sales
