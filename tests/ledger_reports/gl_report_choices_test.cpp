// The GL reports wizard's plain rules: default period, typed values, the
// checks before a preview, captions, conditions and statement formats.
#include "ledger_reports/wizard/GLReportChoices.h"
#include "ui/language/Translate.h"

#include <gtest/gtest.h>

namespace vorlix::ledger_reports {

namespace {

using Item = GLReportItem;

// The expected value is the fiscal year, then the period. In January the last completed month
// falls in the year before. With a June year end, June 2026 is period 12 of fiscal 2026, and a
// year-end month of 0 counts like December, which makes the same June period 6.
TEST(GLReportChoices, DefaultPeriodIsTheLastCompletedOne) {
    struct Case {
        QDate today;
        int yearEndMonth;
        ledger::FiscalPeriod expected;
    } cases[] = {{QDate(2026, 3, 15), 12, {2026, 2}},
                 {QDate(2026, 1, 10), 12, {2025, 12}},
                 {QDate(2026, 7, 10), 6, {2026, 12}},
                 {QDate(2026, 7, 10), 0, {2026, 6}}};
    for (const Case& c : cases)
        EXPECT_EQ(defaultReportPeriod(c.today, c.yearEndMonth), c.expected) << c.today.toString().toStdString();
}

// Periods are accepted from 1 to 12. Years are typed with two digits and split at 50: 49 is 2049
// and 50 is 1950. A four-digit year such as 2024 is refused.
TEST(GLReportChoices, TypedPeriodsAndYears) {
    EXPECT_EQ(typedPeriod("12"), 12);
    EXPECT_EQ(typedPeriod("0"), std::nullopt);
    EXPECT_EQ(typedPeriod("13"), std::nullopt);
    EXPECT_EQ(typedPeriod("x"), std::nullopt);
    EXPECT_EQ(typedYear("49"), 2049);
    EXPECT_EQ(typedYear("50"), 1950);
    EXPECT_EQ(typedYear("100"), std::nullopt);
    EXPECT_EQ(typedYear("2024"), std::nullopt);
    EXPECT_TRUE(yearMessage().startsWith("Period invalid...\n"));
}

TEST(GLReportChoices, ChecksBeforeAPreviewInOrder) {
    // The chosen values are period from, year from, period to, year to, with 0 for one not
    // entered. A case without a focus expects no refusal, and its message is then not compared.
    struct Case {
        Item item;
        ReportPeriod chosen;
        std::optional<PeriodEdit> focus;
        const char* message;
    } cases[] = {
        {Item::TrialBalance, {3, 2024, 3, 2024}, PeriodEdit::PeriodTo,
         "Do not enter Period To unless selecting a range of periods"},
        {Item::GeneralLedger, {5, 2024, 2, 2024}, PeriodEdit::PeriodTo,
         "Period To (if entered) must be after Period From"},
        {Item::BalanceSheet, {5, 2024, 2, 2024}, PeriodEdit::PeriodTo,
         "Period To (if entered) must be after Period From"},
        {Item::IncomeStatement, {5, 2024, 0, 2023}, PeriodEdit::YearTo,
         "Periods must be in the same fiscal year (for this report).\n"
         "Fiscal Year To (if entered) must be same as Fiscal Year From."},
        {Item::GeneralLedgerSummary, {5, 2024, 0, 2024}, std::nullopt, ""},
        {Item::GeneralLedger, {3, 2024, 5, 2024}, std::nullopt, ""},
        {Item::TrialBalance, {3, 2024, 0, 0}, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const auto refusal = checkReportPeriod(c.item, c.chosen);
        // This must be an ASSERT: it ends the test on a mismatch, so c.focus surely holds a value
        // where it is dereferenced below.
        ASSERT_EQ(refusal.has_value(), c.focus.has_value()) << c.message;
        if (refusal) {
            EXPECT_EQ(refusal->focus, *c.focus);
            EXPECT_EQ(refusal->message, c.message);
        }
    }
}

// An empty year, 0, is filled for the general ledger, but a year already there is kept. The trial
// balance and custom statements replace even an existing 2023.
TEST(GLReportChoices, PeriodToFillsYearTo) {
    EXPECT_TRUE(periodToSetsYearTo(Item::GeneralLedger, 0));
    EXPECT_FALSE(periodToSetsYearTo(Item::GeneralLedger, 2023));
    EXPECT_FALSE(periodToSetsYearTo(Item::GeneralLedgerSummary, 2023));
    EXPECT_TRUE(periodToSetsYearTo(Item::TrialBalance, 2023));
    EXPECT_TRUE(periodToSetsYearTo(Item::CustomStatements, 2023));
}

TEST(GLReportChoices, CaptionsAndConditions) {
    ReportFilters filters;
    // The array counts from 0 and the columns from 1, so index 1 becomes Subaccount2ID. Filters
    // left unset add neither a caption part nor a condition, even with the account flag true.
    filters.subAccountID[1] = 7;
    filters.subAccountName[1] = "Retail";
    EXPECT_EQ(filterCaption(filters, true), "Retail");
    EXPECT_EQ(filterConditions(filters, "a", true), " AND (a.Subaccount2ID = 7)");

    // Added to the same filters, so Retail stays in effect. The last argument decides whether the
    // account takes part. Each condition begins with AND, so the text can only follow an existing
    // condition.
    filters.subAccountID[0] = 3;
    filters.subAccountName[0] = "North";
    filters.accountID = 12;
    filters.account = "1000";
    filters.accountName = "Cash";
    EXPECT_EQ(filterCaption(filters, true), "North - Retail - 1000 - Cash");
    EXPECT_EQ(filterCaption(filters, false), "North - Retail");
    EXPECT_EQ(filterConditions(filters, "b", true),
              " AND (b.Subaccount1ID = 3) AND (b.Subaccount2ID = 7) AND (b.GLAccountID = 12)");
    EXPECT_EQ(filterConditions(filters, "a", false), " AND (a.Subaccount1ID = 3) AND (a.Subaccount2ID = 7)");

    EXPECT_EQ(periodCaption(Item::GeneralLedger, {3, 2024, 0, 0}), "Period: 3/2024");
    EXPECT_EQ(periodCaption(Item::GeneralLedger, {3, 2024, 5, 2025}), "Period: 3/2024 - 5/2025");
    // The trial balance shows the year from on both sides, so the 2025 given as year to does not
    // appear.
    EXPECT_EQ(periodCaption(Item::TrialBalance, {3, 2024, 5, 2025}), "Period: 3/2024 - 5/2024");
}

// One format name yields the whole list of its family, and a name outside both families yields no
// list.
TEST(GLReportChoices, StatementFormatFamilies) {
    EXPECT_EQ(formatsFor("Net Change: Compare year"), netChangeFormats());
    EXPECT_EQ(formatsFor("Balance: Compare budget"), balanceFormats());
    EXPECT_EQ(formatsFor("Something else"), std::nullopt);
    EXPECT_EQ(netChangeFormats().size(), 4);
    EXPECT_TRUE(netChangeFormats().contains("Net Change: Compare year"));
}

}  // namespace

}  // namespace vorlix::ledger_reports
