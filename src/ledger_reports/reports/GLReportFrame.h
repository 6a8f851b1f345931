// The frame the trial balance, general ledger and summary share: the list
// frame (title, column header between rules, page footer) with the period
// text under the title, the company name centred and the filter text on the
// right, on Letter or A4 portrait.
#pragma once

#include "report/engine/ListReportFrame.h"

#include <QString>
#include <vector>

namespace vorlix::engine {
class Database;
}

namespace vorlix::report {
class Report;
class ReportElement;
class ReportLabel;
}  // namespace vorlix::report

namespace vorlix::ledger_reports {

// The labels the caller fills.
struct GLReportTitle {
    report::ReportLabel* lblPeriod = nullptr;
    report::ReportLabel* lblCompanyName = nullptr;
    report::ReportLabel* lblSubaccounts = nullptr;
};

// Lays the frame out on `report` (its title set beforehand); the company name
// is read from the company record.
GLReportTitle layOutGLReportFrame(report::Report& report, engine::Database& db,
                                  const std::vector<report::ListColumn>& columns, bool paperIsA4);

// Body text of the three reports.
inline constexpr int kGLReportPoints = 7;
inline constexpr double kGLReportLine = 4;  // mm
void setGLReportFont(report::ReportElement& element, bool bold = false);

}  // namespace vorlix::ledger_reports
