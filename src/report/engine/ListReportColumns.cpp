/*
 * Prepares a list's printed report: openAsListed copies the list's settings to the report's own
 * table, and applyListReportColumns feeds one column list to both the frame's header and the
 * detail band, so a title and its field share left edge and width.
 */
#include "report/engine/ListReportColumns.h"

#include "engine/Table.h"
#include "report/engine/Report.h"
#include "report/engine/ReportDataField.h"

namespace vorlix::report {

void openAsListed(engine::Table& table, const engine::Table& list) {
    table.setIndexName(list.indexName());
    if (!list.filter().isEmpty())
        table.setFilter(list.filter());
    table.setFiltered(list.filtered());
    table.open();
}

ReportLabel& applyListReportColumns(Report& report, const std::vector<ListReportColumn>& columns) {
    std::vector<ListColumn> header;
    for (const ListReportColumn& c : columns)
        header.push_back({c.caption, c.leftMm, c.widthMm, c.alignment});
    ReportLabel& selection = applyListReportFrame(report, header);
    report.detail.heightMm = 5;
    for (const ListReportColumn& c : columns) {
        // Starting at 0.25 with height 4.5, a cell leaves a quarter millimetre free above and
        // below in the 5 mm band.
        auto& cell =
            report.detail.add<ReportDataField>(QRectF(c.leftMm, 0.25, c.widthMm, 4.5), c.field, c.format);
        cell.font.setPointSize(8);
        cell.alignment = c.alignment | Qt::AlignVCenter;
    }
    return selection;
}

}  // namespace vorlix::report
