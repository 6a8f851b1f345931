// The frame the list reports share: the title in bold 16 point with an
// optional right-aligned selection text, a column header in bold between two
// rules, and a page footer with a rule, "Printed at " and the date and time on
// the left and "Page " and the page number on the right.
#pragma once

#include <QRectF>
#include <QString>
#include <vector>

namespace vorlix::report {

class Report;
class ReportLabel;

struct ListColumn {
    QString caption;
    double leftMm = 0;
    double widthMm = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// Fills the report's title band, column header and page footer. Returns the
// selection label, whose caption the report sets when it is filtered.
ReportLabel& applyListReportFrame(Report& report, const std::vector<ListColumn>& columns);

}  // namespace vorlix::report
