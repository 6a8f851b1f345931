/*
 * Fills a report's title band, column header and page footer with elements sized from the
 * printable width. The page setup and the title must be set before the call, because widths and
 * caption are taken at that moment and do not follow later changes.
 */
#include "report/engine/ListReportFrame.h"

#include "report/engine/Report.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportSystemField.h"
#include "ui/language/Translate.h"

namespace vorlix::report {

ReportLabel& applyListReportFrame(Report& report, const std::vector<ListColumn>& columns) {
    const double width = report.pageSetup.printableRectMm().width();

    ReportBand& title = report.titleBand;
    title.heightMm = 12;
    auto& caption = title.add<ReportLabel>(QRectF(0, 0, width * 0.6, 9), report.title);
    caption.font.setPointSize(16);
    caption.font.setBold(true);
    // The caption takes 60 % and the selection the rest: on a width of 190 they meet at 114. The
    // band owns the label, so the returned reference lasts as long as the band keeps it.
    auto& selection = title.add<ReportLabel>(QRectF(width * 0.6, 0, width * 0.4, 9), QString());
    selection.alignment = Qt::AlignRight | Qt::AlignVCenter;

    ReportBand& header = report.columnHeader;
    header.heightMm = 7;
    // The rules at 0.5 and 6.5 enclose the titles, which run from 1 to 6.
    header.add<ReportLine>(QRectF(0, 0.5, width, 0));
    for (const ListColumn& column : columns) {
        auto& label = header.add<ReportLabel>(QRectF(column.leftMm, 1, column.widthMm, 5), column.caption);
        label.font.setBold(true);
        label.alignment = column.alignment | Qt::AlignVCenter;
    }
    header.add<ReportLine>(QRectF(0, 6.5, width, 0));

    ReportBand& footer = report.pageFooter;
    footer.heightMm = 8;
    footer.add<ReportLine>(QRectF(0, 1, width, 0));
    footer.add<ReportSystemField>(QRectF(0, 2, width / 2, 5), ReportSystemField::Kind::PrintTime,
                                  _("Printed at "));
    auto& page = footer.add<ReportSystemField>(QRectF(width / 2, 2, width / 2, 5),
                                               ReportSystemField::Kind::PageNumber, _("Page "));
    page.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return selection;
}

}  // namespace vorlix::report
