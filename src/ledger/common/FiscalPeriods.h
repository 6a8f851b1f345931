// Fiscal periods of the ledger: the period a date falls in under the company's
// year-end month, the period key used for range checks, the period after another
// (auto-reversing vouchers) and the company's allowed and expected period ranges.
#pragma once
#include <QDate>
#include <QString>

namespace vorlix::engine {
class Database;
class Dataset;
}

namespace vorlix::ledger {

// GLYear is the calendar year in which the fiscal year ends; GLPeriod 1..12.
struct FiscalPeriod {
    int year = 0;
    int period = 0;
    bool operator==(const FiscalPeriod&) const = default;
};

// GLYear x 100 + GLPeriod.
int PeriodKey(int year, int period);
inline int PeriodKey(const FiscalPeriod& p) { return PeriodKey(p.year, p.period); }

// The period of `date`: the calendar month when yearEndMonth is below 1, else
// counted from the month after the year-end month (year-end 6: July 2024 is
// period 1 of 2025, June 2024 period 12 of 2024).
FiscalPeriod fiscalPeriodOf(const QDate& date, int yearEndMonth);
// The period of `date` under the open company's year-end month.
FiscalPeriod companyPeriodOf(const QDate& date);

// The period after `p`: period 1 of the next year from period 12 (or beyond).
FiscalPeriod nextPeriod(const FiscalPeriod& p);

// A typed two-digit year: 0..49 -> 2000..2049, 50..99 -> 1950..1999; -1 when out of 0..99.
int yearFromTwoDigits(int typed);

// A range of period keys; an end of 0 (or below) is unbounded.
struct PeriodRange {
    int fromKey = 0;
    int toKey = 0;
    bool contains(int key) const { return key >= fromKey && (toKey <= 0 || key <= toKey); }
};

// The period settings of the company record.
struct CompanyPeriods {
    int fiscalYear = 0;
    int yearEndMonth = 0;
    PeriodRange allowed;   // EPeriodFrom.. EPeriodTo..: outside is refused
    PeriodRange expected;  // WPeriodFrom.. WPeriodTo..: outside asks OK/Cancel

    // Reads the current record of "Company.DAT" (Null fields read as 0).
    static CompanyPeriods read(const engine::Dataset& tblCompany);
};

// Company.FiscalYear as stored now; 0 without a company row. Documents of an
// earlier year belong to a closed year.
int companyFiscalYear(engine::Database& db);

// Where a document's period stands against the company settings, first failing check first.
enum class PeriodCheck { Ok, FiscalYearUndefined, BeforeFiscalYear, OutsideAllowed, OutsideExpected };
PeriodCheck checkPeriod(const FiscalPeriod& p, const CompanyPeriods& company);
// What a document's window tells the user for `check` (empty for Ok).
QString periodCheckMessage(PeriodCheck check);

}  // namespace vorlix::ledger
