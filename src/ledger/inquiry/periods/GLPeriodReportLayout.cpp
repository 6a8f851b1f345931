/*
 * Places the columns of the landscape period report in three bands: captions, one detail line per
 * row, and column totals. All three take their horizontal positions from the same pixel constants,
 * so a change there moves caption, amount and total together. The field prefix passed in decides
 * which twelve fields are printed and summed, which lets one layout serve two reports. The list
 * frame is applied first, and the detail and summary are then added to the same report.
 */
#include "ledger/inquiry/periods/GLPeriodReportLayout.h"

#include "report/engine/ListReportFrame.h"
#include "report/engine/Report.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportSum.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {

namespace {

// The layout is drawn in pixels at 96 dots per inch.
constexpr double kMm = 25.4 / 96;
// A line of 12 pixels is 3.175 mm or 9 points high, which leaves room around the 6 point text.
constexpr int kBodyPoints = 6;
constexpr double kLineHeight = 12 * kMm;

// Left edges of the text columns and of the first of the thirteen amount columns.
constexpr double kAccountLeft = 0, kAccountWidth = 54;
constexpr double kNameLeft = 56, kNameWidth = 173;
constexpr double kYearLeft = 231, kYearWidth = 26;
constexpr double kAmountsLeft = 259, kAmountPitch = 55, kPeriodAmountWidth = 54;

// Column 0 starts at 259 pixels, about 68.5 mm, and each further column 55 pixels to the right.
double amountLeft(int column) {
    return (kAmountsLeft + column * kAmountPitch) * kMm;
}

// The opening balance, then the twelve periods.
QString amountField(int column, const QString& periodPrefix) {
    return column == 0 ? QString("OpeningBal") : periodPrefix + QString::number(column);
}

void smallFont(report::ReportElement& element, bool bold = false) {
    element.font.setPointSize(kBodyPoints);
    element.font.setBold(bold);
}

// Amount captions take the full pitch of 55 pixels while the amounts below are 54 wide, so the
// captions end one pixel further right.
std::vector<report::ListColumn> captions() {
    std::vector<report::ListColumn> columns{
        {_("Account no."), kAccountLeft * kMm, kAccountWidth * kMm},
        {_("Name"), kNameLeft * kMm, kNameWidth * kMm},
        {_("Year"), kYearLeft * kMm, kYearWidth * kMm},
        {_("Opening Bal."), amountLeft(0), kAmountPitch * kMm, Qt::AlignRight}};
    for (int period = 1; period <= 12; ++period)
        columns.push_back(
            {_("Period %1").arg(period), amountLeft(period), kAmountPitch * kMm, Qt::AlignRight});
    return columns;
}

void addDetail(report::Report& report, const QString& periodPrefix) {
    report::ReportBand& detail = report.detail;
    detail.heightMm = kLineHeight;
    const std::pair<QString, QRectF> texts[] = {
        {"GLAccountwSubs", QRectF(kAccountLeft * kMm, 0, kAccountWidth * kMm, kLineHeight)},
        {"AccountNamewSubs", QRectF(kNameLeft * kMm, 0, kNameWidth * kMm, kLineHeight)},
        {"GLYear", QRectF(kYearLeft * kMm, 0, kYearWidth * kMm, kLineHeight)}};
    for (const auto& [field, rect] : texts)
        smallFont(detail.add<report::ReportDataField>(rect, field));
    // Column 0 prints OpeningBal; column 3, for example, prints Period3 or Amount3 depending on
    // the prefix.
    for (int column = 0; column <= 12; ++column) {
        auto& amount = detail.add<report::ReportDataField>(
            QRectF(amountLeft(column), 0, kPeriodAmountWidth * kMm, kLineHeight), amountField(column, periodPrefix),
            ui::kBalanceFormat);
        smallFont(amount);
        amount.alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
}

void addSummary(report::Report& report, const QString& periodPrefix) {
    report::ReportBand& summary = report.summary;
    // The band is two lines high and its content starts half a line down, leaving half a line free
    // above and below the totals.
    summary.heightMm = 2 * kLineHeight;
    const double top = kLineHeight / 2;
    auto& caption = summary.add<report::ReportLabel>(
        QRectF(kYearLeft * kMm, top, (kAmountsLeft - kYearLeft) * kMm, kLineHeight), _("Report Totals:"));
    smallFont(caption, true);
    for (int column = 0; column <= 12; ++column) {
        const double left = amountLeft(column);
        const double width = kPeriodAmountWidth * kMm;
        // The rule covers the right two thirds of the column, 0.5 mm above the total; its zero
        // height makes it horizontal.
        summary.add<report::ReportLine>(QRectF(left + width / 3, top - 0.5, width * 2 / 3, 0));
        // Absent amounts add nothing; an empty list totals 0.00.
        auto& total = summary.add<report::ReportSum>(QRectF(left, top, width, kLineHeight),
                                                     amountField(column, periodPrefix), ui::kBalanceFormat);
        smallFont(total, true);
        total.alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
}

}  // namespace

report::ReportLabel& layOutGLPeriodReport(report::Report& report, const QString& periodPrefix,
                                          bool paperIsA4) {
    report.pageSetup.paper = paperIsA4 ? report::Paper::A4 : report::Paper::Letter;
    report.pageSetup.orientation = QPageLayout::Landscape;
    report.printIfEmpty = true;
    report::ReportLabel& selection = report::applyListReportFrame(report, captions());
    selection.font.setPointSize(8);
    selection.font.setBold(true);
    // Runs after the frame has received the captions, since it only reaches elements already in
    // the column header.
    for (const auto& element : report.columnHeader.elements())
        element->font.setPointSize(kBodyPoints);
    addDetail(report, periodPrefix);
    addSummary(report, periodPrefix);
    return selection;
}

}  // namespace vorlix::ledger
