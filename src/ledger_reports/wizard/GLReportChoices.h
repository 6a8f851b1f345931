// What the GL reports wizard decides without a window: the report items, the
// default period, the typed period and year values, the checks before a
// preview, the filter captions and SQL conditions and the statement formats
// offered. The window (GLReportsForm.h) only moves values in and out.
#pragma once

#include "ledger/common/FiscalPeriods.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace vorlix::ledger_reports {

// The report list, in its order.
enum class GLReportItem {
    GeneralLedger,
    GeneralLedgerSummary,
    TrialBalance,
    BalanceSheet,
    IncomeStatement,
    CustomStatements,
    Charts
};
inline constexpr int kGLReportItemCount = 7;
// The English item text (N_, translated where shown).
const char* itemText(GLReportItem item);

// The last completed fiscal period on `today`.
ledger::FiscalPeriod defaultReportPeriod(const QDate& today, int yearEndMonth);

// Typed values: nullopt when refused. A text that is not a whole number counts as 0.
std::optional<int> typedPeriod(const QString& text);  // 1..12
std::optional<int> typedYear(const QString& text);    // two digits -> 1950..2049
QString periodMessage();
QString periodToMessage();
QString yearMessage();

// The chosen period; a To value of 0 is not entered.
struct ReportPeriod {
    int period = 0;
    int year = 0;
    int periodTo = 0;
    int yearTo = 0;
};

// Whether a valid Period To also sets Year To to the year: always, except for
// the two ledger reports, which keep a Year To already entered.
bool periodToSetsYearTo(GLReportItem item, int yearTo);

// The first failing check of the chosen period before a preview.
enum class PeriodEdit { PeriodTo, YearTo };
struct PeriodRefusal {
    PeriodEdit focus;
    QString message;
};
std::optional<PeriodRefusal> checkReportPeriod(GLReportItem item, const ReportPeriod& chosen);

// The warning for a year after the company's fiscal year (asked OK/Cancel);
// kept in Spanish in every language.
QString laterYearWarning();

// "Period: 3/2024", with a range " - 5/2024"; the trial balance repeats the year.
QString periodCaption(GLReportItem item, const ReportPeriod& chosen);

// The filters chosen on the options page: sub-account ids (0 = none) with
// their names, the account id (0 = none) with its number and name.
struct ReportFilters {
    int subAccountID[3] = {0, 0, 0};
    QString subAccountName[3];
    int accountID = 0;
    QString account;
    QString accountName;
};
// The sub-account names joined by " - "; with `withAccount`, then the account
// number and name.
QString filterCaption(const ReportFilters& filters, bool withAccount);
// " AND (a.Subaccount1ID = 7)" ... for each chosen filter, on table `alias`.
QString filterConditions(const ReportFilters& filters, const QString& alias, bool withAccount);

// The four translated column formats of the Balance or the Net Change family.
QStringList balanceFormats();
QStringList netChangeFormats();
// The family of a stored format; nullopt when it belongs to neither.
std::optional<QStringList> formatsFor(const QString& storedFormat);

}  // namespace vorlix::ledger_reports
