// The printed list of a list window: its own table reading the rows the list
// shows, and one 8 point line per row under the list frame's column header.
#pragma once

#include "report/engine/ListReportFrame.h"

#include <QString>
#include <vector>

namespace vorlix::engine {
class Table;
}

namespace vorlix::report {

// A column's title over its field; millimetres from the left margin.
struct ListReportColumn {
    QString caption;
    const char* field;
    double leftMm, widthMm;
    Qt::Alignment alignment = Qt::AlignLeft;
    const char* format = "";
};

// Opens `table` with `list`'s index, filter text and filtered flag. Throws
// engine::EngineError when it cannot be opened.
void openAsListed(engine::Table& table, const engine::Table& list);

// The frame (see applyListReportFrame) and the detail band of `columns`.
// Returns the frame's selection label.
ReportLabel& applyListReportColumns(Report& report, const std::vector<ListReportColumn>& columns);

}  // namespace vorlix::report
