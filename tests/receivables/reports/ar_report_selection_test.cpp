// The AR reports wizard's plain part: its edit readers, and the conditions,
// date parameters and captions each report gets from the inputs.
#include "receivables/reports/ARReportSelection.h"
#include "shell/Globals.h"
#include "shell/services/SelectionParsing.h"
#include "ui/language/Translate.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace vorlix::receivables {
namespace {

using engine::Currency;

const QDate kMar1(2025, 3, 1), kMar31(2025, 3, 31);

// Gives the message of the exception that the call throws, or "accepted" when it throws none. One
// comparison thus checks both that a value was refused and what the user is told.
std::string refusal(const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "accepted";
}

// The reader takes the text by reference and may rewrite it. Unreadable input becomes 0 and the
// edit shows "0", while readable input stays as typed even when the value is rounded to four
// decimals, as 12.34567 is to 12.3457. "1,000" counts as unreadable, not as 1000.
TEST(ARReportReaders, MinOwingUpTo100000AndNoThousandsSeparator) {
    const struct {
        const char* typed;
        double value;
        const char* shown;  // the edit's text afterwards
    } accepted[] = {{"100000", 100000, "100000"}, {"12.34567", 12.3457, "12.34567"},
                    {"1,000", 0, "0"},              {"abc", 0, "0"}, {"", 0, "0"}};
    for (const auto& c : accepted) {
        QString text = c.typed;
        EXPECT_EQ(shell::ParseMinOwingEdit(text), Currency::fromDouble(c.value)) << c.typed;
        EXPECT_EQ(text, c.shown);
    }
    // Out of range is treated differently from unreadable: it throws instead of falling back to 0.
    // The bounds themselves are allowed, as 100000 above shows.
    for (const char* typed : {"100000.01", "-1"}) {
        QString text = typed;
        EXPECT_EQ(refusal([&] { shell::ParseMinOwingEdit(text); }),
                  "Min Owing must be between 0 and 100,000.00")
            << typed;
    }
}

// Follows the same pattern as the minimum owing: 100 is still accepted, "x" turns into 0 in both
// value and text, and 101 or -1 throws.
TEST(ARReportReaders, MinDaysOldUpTo100) {
    QString text = "100";
    EXPECT_EQ(shell::ParseMinDaysEdit(text), 100);
    text = "x";
    EXPECT_EQ(shell::ParseMinDaysEdit(text), 0);
    EXPECT_EQ(text, "0");
    for (const char* typed : {"101", "-1"}) {
        text = typed;
        EXPECT_EQ(refusal([&] { shell::ParseMinDaysEdit(text); }), "Min Days Old must be between 0 and 100")
            << typed;
    }
}

TEST(ARReportReaders, AsOfDateTwoDigitLeapDayAndCenturyWindow) {
    // The date format and separator are globals shared with other tests, so they are kept here and
    // put back at the end.
    const QString format = shell::ShortDateFormat;
    const QChar separator = shell::DateSeparator;
    shell::ShortDateFormat = "M-d-yyyy";
    shell::DateSeparator = '-';
    // Year 00 must mean 2000: 1900 was not a leap year, so 29 February would not exist in it.
    EXPECT_EQ(shell::ParseAsOfDateEdit("02-29-00"), QDate(2000, 2, 29));
    EXPECT_EQ(shell::ParseAsOfDateEdit(" 2-29-00"), QDate(2000, 2, 29));
    // A typed 1930 comes out as 2030, so even a four-digit year is not taken literally.
    EXPECT_EQ(shell::ParseAsOfDateEdit("03-15-1930"), QDate(2030, 3, 15));
    // The as-of date is required, so a mask left blank is an error here.
    EXPECT_NE(refusal([] { shell::ParseAsOfDateEdit("  -  -  "); }), "accepted");
    EXPECT_TRUE(shell::ParseDateEdit("  -  -  ").isNull());  // From and To: no date
    shell::ShortDateFormat = format;
    shell::DateSeparator = separator;
}

// The ids drive the SQL conditions and the names the captions. Period, dates and minimums keep
// their defaults, so tests add just the ones they need.
ARReportInputs allChosen() {
    ARReportInputs in;
    in.currencyId = 2;
    in.currencyName = "Euros";
    in.salesmanId = 5;
    in.salesmanName = "Ann Smith";
    in.customerId = 7;
    in.customerName = "Acme Ltd.";
    return in;
}

TEST(ARReportSelection, AgingConditionsAndCaptions) {
    ARReportInputs in = allChosen();
    // The text continues an existing where line, so it starts with AND, and the posted condition
    // is there even when nothing is chosen. Currency and salesman are matched on the customer, the
    // customer on the invoice.
    EXPECT_EQ(agingConditions(in),
              " AND (I.Posted = true) AND (C.CurrencyID = 2) AND (C.SalesmanID = 5) AND (I.CustomerID = 7)");
    AgingCaptions c = agingCaptions(in);
    EXPECT_EQ(c.selection, "     Currency: Euros     Salesman: Ann Smith     Customer: Acme Ltd.");
    EXPECT_EQ(c.selection2, "");
    // A single caption line sits at 19. When the minimums fill a second line, the first moves up
    // to 5 and the second takes 19.
    EXPECT_EQ(c.selectionTop, 19);

    in.minOwing = Currency::fromDouble(1500);
    in.minDays = 30;
    c = agingCaptions(in);
    EXPECT_EQ(c.selection2, "     Min Owing: 1,500.00     Min Days Old: 30");
    EXPECT_EQ(c.selectionTop, 5);
    EXPECT_EQ(c.selection2Top, 19);

    const ARReportInputs none;
    EXPECT_EQ(agingConditions(none), " AND (I.Posted = true)");
    c = agingCaptions(none);
    EXPECT_EQ(c.selection, "");
    EXPECT_EQ(c.selectionTop, 19);
}

TEST(ARReportSelection, HistoryLinesParametersAndCaptions) {
    // A period or year of 0 and a null date mean not chosen. The first case, 3 and 2025, gives
    // year and period conditions on both lines and the caption "Period: 03/2025". Payments carry
    // no posted condition, so with nothing chosen their line is empty, while the invoice line
    // always has its WHERE.
    struct Case {
        int period, year;
        QDate from, to;
        const char* invoices;
        const char* payments;
        QVariantList dates;
        const char* caption;
    } cases[] = {
        {3, 2025, {}, {}, "WHERE (I.Posted = true) AND (I.GLYear = 2025) AND (I.GLPeriod = 3)",
         "WHERE (P.GLYear = 2025) AND (P.GLPeriod = 3)", {}, "Period: 03/2025"},
        {3, 0, {}, {}, "WHERE (I.Posted = true) AND (I.GLPeriod = 3)", "WHERE (P.GLPeriod = 3)", {},
         "Period: 03"},
        {0, 2025, {}, {}, "WHERE (I.Posted = true) AND (I.GLYear = 2025)", "WHERE (P.GLYear = 2025)", {},
         "Period: All 2025"},
        {0, 0, {}, {}, "WHERE (I.Posted = true)", "", {}, ""},
        {0, 0, kMar1, kMar31, "WHERE (I.Posted = true) AND (I.InvoiceDate BETWEEN :DateFrom AND :DateTo)",
         "WHERE (P.PaymentDate BETWEEN :DateFrom AND :DateTo)", {kMar1, kMar31}, "01 Mar 25 - 31 Mar 25"},
        {0, 0, kMar1, {}, "WHERE (I.Posted = true) AND (I.InvoiceDate >= :DateFrom)",
         "WHERE (P.PaymentDate >= :DateFrom)", {kMar1}, "From: 01 Mar 25"},
        {0, 0, {}, kMar31, "WHERE (I.Posted = true) AND (I.InvoiceDate <= :DateTo)",
         "WHERE (P.PaymentDate <= :DateTo)", {kMar31}, "To: 31 Mar 25"},
    };
    for (const Case& c : cases) {
        ARReportInputs in;
        in.period = c.period;
        in.year = c.year;
        in.dateFrom = c.from;
        in.dateTo = c.to;
        const ARHistorySelection s = arHistorySelection(in);
        EXPECT_EQ(s.invoices.line, c.invoices);
        EXPECT_EQ(s.payments.line, c.payments);
        // Bound in the order they occur: (from, to, from, to), (from, from) or (to, to).
        EXPECT_EQ(s.invoices.dates + s.payments.dates, c.dates + c.dates);
        EXPECT_EQ(arHistoryPeriodCaption(in), c.caption);
    }

    const ARReportInputs in = allChosen();  // the salesman plays no part
    const ARHistorySelection s = arHistorySelection(in);
    EXPECT_EQ(s.invoices.line, "WHERE (I.Posted = true) AND (C.CurrencyID = 2) AND (I.CustomerID = 7)");
    EXPECT_EQ(s.payments.line, "WHERE (C.CurrencyID = 2) AND (P.CustomerID = 7)");
    EXPECT_EQ(arHistorySelectionCaption(in), "     Currency: Euros     Customer: Acme Ltd.");
}

TEST(ARReportSelection, HistoryCaptionNamesTheMonthInSpanish) {
    // Only a start date is given, so the caption takes its one-sided form, with both the word and
    // the month name translated.
    ARReportInputs in;
    in.dateFrom = kMar1;
    ui::setLanguage("es");
    EXPECT_EQ(arHistoryPeriodCaption(in), "Desde: 01 mar 25");
    // The language is global and would carry over into later tests.
    ui::setLanguage("en");
}

// With no customer chosen, only customers flagged for statements are taken. Choosing one replaces
// the flag condition with its id, so a customer without the flag can still be printed.
TEST(ARReportSelection, StatementsTakeAChosenCustomerWhateverItsStatementFlag) {
    ARReportInputs in;
    StatementAdditions a = accountHistoryAdditions(in);
    EXPECT_EQ(a.customers, " AND (C.PrintStatement = True)");
    EXPECT_EQ(a.invoices, " AND (C.PrintStatement = True)");
    EXPECT_EQ(unpaidInvoicesConditions(in), " AND (I.Posted = true) AND (C.PrintStatement = True)");

    in = allChosen();
    // The start date limits invoices and payments, each by its own date column, but not the
    // customer list, and the unpaid invoices ignore it.
    in.dateFrom = kMar1;
    a = accountHistoryAdditions(in);
    EXPECT_EQ(a.customers, " AND (C.CurrencyID = 2) AND (C.CustomerID = 7)");
    EXPECT_EQ(a.invoices, " AND (C.CurrencyID = 2) AND (C.CustomerID = 7) AND (I.InvoiceDate >= :DateFrom)");
    EXPECT_EQ(a.payments, " AND (C.CurrencyID = 2) AND (C.CustomerID = 7) AND (P.PaymentDate >= :DateFrom)");
    EXPECT_EQ(unpaidInvoicesConditions(in), " AND (I.Posted = true) AND (C.CurrencyID = 2) AND (C.CustomerID = 7)");
}

}  // namespace
}  // namespace vorlix::receivables
