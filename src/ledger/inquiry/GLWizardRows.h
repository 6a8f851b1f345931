// Option rows the GL wizards (GL reports, GL charts) lay out alike: the range
// of periods and the three sub-account lists.
#pragma once

#include <array>

class QGridLayout;
class QLineEdit;
class QObject;
class QWidget;

namespace vorlix::ledger {

class GLFilterSubAccountList;

// The edits of a range of periods: "editGLPeriod", "editGLYear",
// "editGLPeriodTo", "editGLYearTo", in that order.
using GLPeriodRangeEdits = std::array<QLineEdit*, 4>;

// Row `row` of `grid` on `page`: "Period:", period and year, "To:", the last
// period and year; `watcher` filters each edit's events.
GLPeriodRangeEdits addPeriodRangeRow(QGridLayout& grid, int row, QWidget& page, QObject& watcher);

// Rows `firstRow` to `firstRow` + 2 of `grid` on `page`: "Subaccount 1:" to
// "Subaccount 3:" with the lists "cboSubAccount1" to "cboSubAccount3" of the
// lookups' sub-accounts; `watcher` filters each list's events.
std::array<GLFilterSubAccountList*, 3> addSubAccountRows(QGridLayout& grid, int firstRow, QWidget& page,
                                                         QObject& watcher);

}  // namespace vorlix::ledger
