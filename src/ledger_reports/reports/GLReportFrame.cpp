/*
 * Sets paper and orientation, applies the shared list frame, then rearranges the title band into a
 * centred company name above a row with the period on the left and the filter text on the right.
 * The caller gets pointers to the labels, which the report's bands hold.
 */
#include "ledger_reports/reports/GLReportFrame.h"

#include "ledger_reports/common/CompanyName.h"
#include "report/engine/Report.h"
#include "report/engine/ReportLabel.h"

namespace vorlix::ledger_reports {

namespace {

constexpr double kTitleHeight = 15, kSecondRowTop = 9, kSecondRowHeight = 5;

void setPoints(report::ReportElement& element, int points) {
    element.font.setPointSize(points);
    element.font.setBold(true);
}

}  // namespace

void setGLReportFont(report::ReportElement& element, bool bold) {
    element.font.setPointSize(kGLReportPoints);
    element.font.setBold(bold);
}

GLReportTitle layOutGLReportFrame(report::Report& report, engine::Database& db,
                                  const std::vector<report::ListColumn>& columns, bool paperIsA4) {
    report.pageSetup.paper = paperIsA4 ? report::Paper::A4 : report::Paper::Letter;
    report.pageSetup.orientation = QPageLayout::Portrait;
    report.printIfEmpty = true;
    report::ReportLabel& selection = report::applyListReportFrame(report, columns);
    for (const auto& element : report.columnHeader.elements())
        setGLReportFont(*element, true);

    // Read after paper and orientation are set, since the label positions are shares of it. At 190
    // mm the period takes 0 to 76, the filter text 76 to 190 and the company name 57 to 133.
    const double width = report.pageSetup.printableRectMm().width();
    report::ReportBand& title = report.titleBand;
    title.heightMm = kTitleHeight;
    GLReportTitle labels;
    labels.lblSubaccounts = &selection;
    // The frame's own label is moved and reused for the filter text, not added anew.
    selection.rect = QRectF(width * 0.4, kSecondRowTop, width * 0.6, kSecondRowHeight);
    setPoints(selection, 8);
    labels.lblPeriod = &title.add<report::ReportLabel>(
        QRectF(0, kSecondRowTop, width * 0.4, kSecondRowHeight), QString());
    setPoints(*labels.lblPeriod, 8);
    labels.lblCompanyName = &title.add<report::ReportLabel>(QRectF(width * 0.3, 0, width * 0.4, 9),
                                                            companyName(db));
    setPoints(*labels.lblCompanyName, 10);
    labels.lblCompanyName->alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    return labels;
}

}  // namespace vorlix::ledger_reports
