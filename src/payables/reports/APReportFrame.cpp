/*
 * Gives the payables reports a common look: page frame, title line and uniformly styled cells.
 * applyAPReportFrame comes first and hands back the two title labels; once a report has filled in
 * their captions, fitTitleLabels shares the line between them. The add functions place cells on a
 * band in millimetres and return them for further changes. showDomesticLine makes a footer grow or
 * shrink according to the exchange rate of the current row.
 */
#include "payables/reports/APReportFrame.h"

#include "report/engine/Report.h"
#include "report/engine/ReportData.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportSum.h"
#include "report/engine/TextFit.h"
#include "ui/language/Formats.h"

namespace vorlix::payables {

namespace {

// Returns the cell as its own type, so callers can go on to set members such as resetAfterPrint.
// Vertical centring is added to whatever alignment is asked for.
template <class Cell>
Cell& styled(Cell& cell, Qt::Alignment alignment, bool bold = false) {
    cell.font.setPointSize(kAPFontPoints);
    cell.font.setBold(bold);
    cell.alignment = alignment | Qt::AlignVCenter;
    return cell;
}

}  // namespace

APReportFrame applyAPReportFrame(report::Report& rpt, bool paperIsA4, const std::vector<report::ListColumn>& columns,
                                 double gapMm) {
    if (paperIsA4)
        rpt.pageSetup.paper = report::Paper::A4;
    APReportFrame frame;
    // Must run before the rest: the header elements and the title label used below are expected to
    // exist by then.
    frame.selection = &report::applyListReportFrame(rpt, columns);
    // Headings a language makes longer get a smaller font rather than being cut.
    for (const auto& element : rpt.columnHeader.elements()) {
        // The common size is set first, so shrinking starts from it and touches only headings too
        // wide for their column.
        element->font.setPointSize(kAPFontPoints);
        if (auto* label = dynamic_cast<report::ReportLabel*>(element.get()))
            report::shrinkToWidth(label->font, label->caption, label->rect.width(), 2);
    }
    auto& title = *rpt.titleBand.elements().front();
    const double titleEnd = report::textWidthMm(title.font, rpt.title) + gapMm;
    const double selectionLeft = frame.selection->rect.left();
    // Begins gapMm after the title text and reaches to the selection label, but is at least 10 mm
    // wide. A title ending at 42 with the selection at 100 gives 58; with the selection at 45 it
    // gives 10 and overlaps until fitTitleLabels runs.
    frame.afterTitle = &rpt.titleBand.add<report::ReportLabel>(
        QRectF(titleEnd, 0, std::max(10.0, selectionLeft - titleEnd), 9), QString());
    frame.afterTitle->alignment = Qt::AlignLeft | Qt::AlignVCenter;
    return frame;
}

// A caption 40 mm wide starting at 42 gets width 42 and ends at 84; on a 190 mm page the selection
// then runs from 86 for 104 mm. The limit to pageWidth keeps a long caption from giving the
// selection a negative width.
void fitTitleLabels(report::ReportLabel& afterTitle, report::ReportLabel& selection, double pageWidth) {
    afterTitle.rect.setWidth(report::textWidthMm(afterTitle.font, afterTitle.caption) + 2);
    const double left = std::min(afterTitle.rect.right() + 2, pageWidth);
    selection.rect = QRectF(left, selection.rect.top(), pageWidth - left, selection.rect.height());
}

report::ReportDataField& addFieldCell(report::ReportBand& band, const QString& field, double leftMm, double topMm,
                                      double widthMm, Qt::Alignment alignment, const QString& format) {
    return styled(band.add<report::ReportDataField>(QRectF(leftMm, topMm, widthMm, kAPLineMm), field, format),
                  alignment);
}

report::ReportLabel& addLabelCell(report::ReportBand& band, const QString& caption, double leftMm, double topMm,
                                  double widthMm, Qt::Alignment alignment, bool bold) {
    return styled(band.add<report::ReportLabel>(QRectF(leftMm, topMm, widthMm, kAPLineMm), caption), alignment,
                  bold);
}

report::ReportSum& addSumCell(report::ReportBand& band, const QString& field, double leftMm, double topMm,
                              double widthMm, bool reset) {
    auto& sum = styled(band.add<report::ReportSum>(QRectF(leftMm, topMm, widthMm, kAPLineMm), field,
                                                   ui::kAmountFormat),
                       Qt::AlignRight, true);
    // With reset the sum starts again after each print, as a group footer needs; without it the
    // sum runs on.
    sum.resetAfterPrint = reset;
    return sum;
}

// `data` and `shown` are captured by reference and must outlive the footer's handler, while the
// list of elements is copied. A rate above 0 shows the line and the taller band.
void showDomesticLine(report::ReportBand& footer, std::vector<report::ReportElement*> line,
                      const report::ReportData& data, double withMm, double withoutMm, bool& shown) {
    footer.heightMm = withMm;
    footer.beforePrint = [line, &data, withMm, withoutMm, &shown](report::ReportBand& band, bool&) {
        const bool domestic = data.value("ExchangeRate").toDouble() > 0;
        band.heightMm = domestic ? withMm : withoutMm;
        for (report::ReportElement* element : line)
            element->visible = domestic;
        // Only ever turned on here, so it tells whether any footer so far had the line; the caller
        // has to clear it before a new run.
        shown = shown || domestic;
    };
}

}  // namespace vorlix::payables
