// The landscape layout that GL totals and the budget list print with: the list
// frame with the captions "Account no.", "Name", "Year", "Opening Bal." and
// "Period 1" .. "Period 12"; one line per row with the account key, name,
// year, opening balance and twelve amounts; and the summary "Report Totals:"
// with the thirteen column totals, printed also for an empty list (zeros).
#pragma once

#include <QString>

namespace vorlix::report {
class Report;
class ReportLabel;
}  // namespace vorlix::report

namespace vorlix::ledger {

// Lays `report` out (its title set beforehand) on Letter, or A4 when
// `paperIsA4`, landscape. The detail prints GLAccountwSubs, AccountNamewSubs,
// GLYear, OpeningBal and the fields `periodPrefix` + "1" .. "12". Returns the
// title's selection label (8 point bold, empty).
report::ReportLabel& layOutGLPeriodReport(report::Report& report, const QString& periodPrefix,
                                          bool paperIsA4);

}  // namespace vorlix::ledger
