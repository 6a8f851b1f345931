// Fiscal periods: the period of a date under a year-end month, the period
// after another, two-digit years and the company's period ranges.
#include "ledger/common/FiscalPeriods.h"

#include <gtest/gtest.h>

namespace vorlix::ledger {
namespace {

TEST(FiscalPeriods, PeriodOfADateFollowsTheYearEndMonth) {
    struct Case {
        QDate date;
        int yearEndMonth;
        FiscalPeriod expected;
    };
    const Case cases[] = {
        {{2024, 7, 1}, 6, {2025, 1}},    // the month after the year end opens the next fiscal year
        {{2024, 6, 30}, 6, {2024, 12}},  // the year-end month closes its own
        {{2024, 1, 15}, 6, {2024, 7}},
        {{2024, 12, 31}, 12, {2024, 12}},
        {{2024, 1, 1}, 12, {2024, 1}},
        {{2024, 3, 9}, 0, {2024, 3}},  // no year-end month: the calendar month
        {{2024, 3, 9}, -1, {2024, 3}},
        {{2024, 1, 31}, 1, {2024, 12}},
        {{2024, 2, 1}, 1, {2025, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString() + " year end " + std::to_string(c.yearEndMonth));
        EXPECT_EQ(fiscalPeriodOf(c.date, c.yearEndMonth), c.expected);
    }
}

TEST(FiscalPeriods, NextPeriodWrapsFromTwelveAndBeyond) {
    EXPECT_EQ(nextPeriod({2024, 3}), (FiscalPeriod{2024, 4}));
    EXPECT_EQ(nextPeriod({2024, 12}), (FiscalPeriod{2025, 1}));
    EXPECT_EQ(nextPeriod({2024, 13}), (FiscalPeriod{2025, 1}));
    EXPECT_EQ(PeriodKey(2024, 3), 202403);
}

TEST(FiscalPeriods, TwoDigitYears) {
    EXPECT_EQ(yearFromTwoDigits(49), 2049);
    EXPECT_EQ(yearFromTwoDigits(0), 2000);
    EXPECT_EQ(yearFromTwoDigits(50), 1950);
    EXPECT_EQ(yearFromTwoDigits(99), 1999);
    EXPECT_EQ(yearFromTwoDigits(100), -1);
    EXPECT_EQ(yearFromTwoDigits(-1), -1);
}

TEST(FiscalPeriods, ChecksAgainstTheCompanyRanges) {
    CompanyPeriods company;
    company.fiscalYear = 2024;
    company.allowed = {202401, 202512};
    company.expected = {202403, 202406};
    struct Case {
        FiscalPeriod period;
        PeriodCheck expected;
    };
    const Case cases[] = {
        {{2023, 12}, PeriodCheck::BeforeFiscalYear},
        {{2024, 1}, PeriodCheck::OutsideExpected},  // the allowed start itself passes
        {{2025, 12}, PeriodCheck::OutsideExpected},  // so does the allowed end
        {{2026, 1}, PeriodCheck::OutsideAllowed},
        {{2024, 3}, PeriodCheck::Ok},
        {{2024, 6}, PeriodCheck::Ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PeriodKey(c.period));
        EXPECT_EQ(checkPeriod(c.period, company), c.expected);
    }
    // An end of 0 is unbounded.
    company.allowed.toKey = 0;
    company.expected.toKey = 0;
    EXPECT_EQ(checkPeriod({2099, 12}, company), PeriodCheck::Ok);
    company.fiscalYear = 0;
    EXPECT_EQ(checkPeriod({2024, 3}, company), PeriodCheck::FiscalYearUndefined);
}

}  // namespace
}  // namespace vorlix::ledger
