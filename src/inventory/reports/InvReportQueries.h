// The query of each inventory report, line by line, as the reports wizard
// expects it: the blank line is where its filter goes (InvReportCatalog's
// filterLine), between the FROM/JOIN lines and the GROUP BY or ORDER BY line.
#pragma once

#include <QStringList>

namespace vorlix::inventory {

// REQUIRES: 0 <= number < 16 (the wizard's numbering).
QStringList invReportQuery(int number);

}  // namespace vorlix::inventory
