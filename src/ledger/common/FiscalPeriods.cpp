// Fiscal periods: see FiscalPeriods.h.
#include "ledger/common/FiscalPeriods.h"

#include "engine/Dataset.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "shell/ShellContext.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {

// With periods of at most two digits, keys sort in time order across years: 202412 comes before
// 202501.
int PeriodKey(int year, int period) {
    return year * 100 + period;
}

FiscalPeriod fiscalPeriodOf(const QDate& date, int yearEndMonth) {
    if (yearEndMonth < 1)
        return {date.year(), date.month()};
    // Adding 12 keeps the count positive for months up to the year-end. With year-end 6, July
    // gives 13, so period 1 of the next year, and January gives 7 of the same year. With year-end
    // 12 the result is the calendar month.
    const int a = date.month() - yearEndMonth + 12;
    if (a > 12)
        return {date.year() + 1, a - 12};
    return {date.year(), a};
}

FiscalPeriod companyPeriodOf(const QDate& date) {
    return fiscalPeriodOf(date, int(shell::shell().tblCompany().fieldByName("YearEndMonth").asInteger()));
}

FiscalPeriod nextPeriod(const FiscalPeriod& p) {
    if (p.period >= 12)
        return {p.year + 1, 1};
    return {p.year, p.period + 1};
}

int yearFromTwoDigits(int typed) {
    if (typed < 0 || typed >= 100)
        return -1;
    return typed >= 50 ? 1900 + typed : 2000 + typed;
}

CompanyPeriods CompanyPeriods::read(const engine::Dataset& tblCompany) {
    auto value = [&](const char* field) { return int(tblCompany.fieldByName(field).asInteger()); };
    auto key = [&](const char* year, const char* period) { return PeriodKey(value(year), value(period)); };
    CompanyPeriods c;
    c.fiscalYear = value("FiscalYear");
    c.yearEndMonth = value("YearEndMonth");
    // An end whose year and period are both 0 gives key 0, which leaves that side of the range
    // open.
    c.allowed = {key("EPeriodFromYYYY", "EPeriodFromPP"), key("EPeriodToYYYY", "EPeriodToPP")};
    c.expected = {key("WPeriodFromYYYY", "WPeriodFromPP"), key("WPeriodToYYYY", "WPeriodToPP")};
    return c;
}

PeriodCheck checkPeriod(const FiscalPeriod& p, const CompanyPeriods& company) {
    // Must come first: against a fiscal year of 0 the next test would let ordinary years through.
    if (company.fiscalYear == 0)
        return PeriodCheck::FiscalYearUndefined;
    // Later years are not refused here; the ranges below decide on them.
    if (p.year < company.fiscalYear)
        return PeriodCheck::BeforeFiscalYear;
    const int key = PeriodKey(p);
    if (!company.allowed.contains(key))
        return PeriodCheck::OutsideAllowed;
    // Tested after the allowed range, so a period outside both gets the refusal and not just the
    // question.
    if (!company.expected.contains(key))
        return PeriodCheck::OutsideExpected;
    return PeriodCheck::Ok;
}

QString periodCheckMessage(PeriodCheck check) {
    switch (check) {
        case PeriodCheck::Ok:
            return {};
        case PeriodCheck::FiscalYearUndefined:
            return _("Current fiscal year is not yet defined...") + "\n" + _("See \"Your Company\"");
        case PeriodCheck::BeforeFiscalYear:
            return _("GL Period is prior to current fiscal year ") + "\n" + _("as defined by \"Your Company\"");
        case PeriodCheck::OutsideAllowed:
            return _("GL Period is not within allowed range ") + "\n" + _("as defined by \"Your Company\"");
        case PeriodCheck::OutsideExpected:
            return _("GL Period is not within expected range ") + "\n" + _("as defined by \"Your Company\".");
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

int companyFiscalYear(engine::Database& db) {
    // Queries the database itself instead of the shell's company table, whose current record may
    // be older than what is stored.
    engine::Query q(db);
    q.sql = {"SELECT FiscalYear FROM Company"};
    q.open();
    return q.isEmpty() ? 0 : int(q.fieldByName("FiscalYear").asInteger());
}

}  // namespace vorlix::ledger
