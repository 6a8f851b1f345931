// The plain pieces of the sales selection and history: country patterns, the
// typed dates, periods and years, the line amounts and the history statement
// run on both backends.
#include "sales_fixture.h"

#include "shell/services/CountryPattern.h"
#include "sales/common/SalesLineAmounts.h"
#include "sales/history/SalesHistoryQuery.h"
#include "shell/services/SelectionParsing.h"
#include "shell/Globals.h"

#include <stdexcept>

namespace vorlix::sales {
namespace {

// Pins down the rules behind the sales selection, first as plain functions and then against a
// database. The plain tests give text or numbers to the parsers, the amount calculation and the
// statement builder and compare the exact results. SalesHistoryRows then runs the built statement
// over the fixture's invoices and checks which lines come back and in what order. The date format
// used by the date parser is global, so the test that changes it also puts it back.
TEST(CountryPattern, AsterisksBecomePercentSignsUpToFive) {
    // A text that does not end in a percent sign gets one, so "can" matches what begins with it.
    // With six inner asterisks only the first three are turned, while "*a*b*c*d*" has all five
    // turned, the leading and the closing one included.
    const std::pair<const char*, const char*> cases[] = {{"can", "can%"},
                                                         {"*land*", "%land%"},
                                                         {"u*s*a", "u%s%a%"},
                                                         {"ca***", "ca%%%"},
                                                         {"a*b*c*d*e*f*g", "a%b%c%d*e*f*g%"},
                                                         {"*a*b*c*d*", "%a%b%c%d%"},
                                                         {"x%", "x%"}};
    for (const auto& [text, pattern] : cases)
        EXPECT_EQ(shell::CountryPattern(text), pattern) << text;
    EXPECT_EQ(shell::countryCondition("*land*"), "(UPPER(Country) LIKE '%LAND%')");
    EXPECT_EQ(shell::countryCondition("u*s*a"), "(UPPER(Country) LIKE 'U%S%A%')");
    EXPECT_EQ(shell::countryCondition("ca***"), "(UPPER(Country) LIKE 'CA%%%')");
    // Only the plain letters are raised: the accented letter, two bytes in UTF-8, stays as typed.
    // The apostrophe is doubled for SQL.
    EXPECT_EQ(shell::countryCondition("c\xc3\xb4te d'i"), "(UPPER(Country) LIKE 'C\xc3\xb4TE D''I%')");
}

TEST(SalesLineAmounts, RoundsPerLineAndConvertsOnlyAtARealRate) {
    // The domestic amount comes from the rounded amount: 7.805 becomes 7.81 and 7.81 x 0.9 = 7.029
    // gives 7.03. Converting the unrounded 7.805 would give 7.0245 and so 7.02.
    SalesLineAmounts line = SalesLineAmounts::of(7, 1.115, 0, 0.9);
    EXPECT_DOUBLE_EQ(line.amount, 7.81);
    EXPECT_DOUBLE_EQ(line.domestic, 7.03);
    // A rate of 0 counts like 1, so a missing rate does not wipe out the amount. Profit is 7.81
    // less 7 x 0.5, which is 4.31.
    for (double rate : {0.0, 1.0}) {
        line = SalesLineAmounts::of(7, 1.115, 0.5, rate);
        EXPECT_DOUBLE_EQ(line.domestic, 7.81) << rate;
        EXPECT_NEAR(line.profit, 4.31, 1e-9) << rate;
    }
    // Halves round up at both steps: 30.015 to 30.02, then 30.02 x 1.25 = 37.525 to 37.53.
    line = SalesLineAmounts::of(3, 10.005, 0, 1.25);
    EXPECT_DOUBLE_EQ(line.amount, 30.02);
    EXPECT_DOUBLE_EQ(line.domestic, 37.53);
    EXPECT_EQ(periodText(3, 2021), "3/2021");
}

TEST(SelectionParsing, DatesTakeTwoDigitYearsAndTheEmptyMaskIsNoDate) {
    const QString format = shell::ShortDateFormat;
    shell::ShortDateFormat = "dd/MM/yyyy";
    EXPECT_EQ(shell::ParseDateEdit("04/03/75"), QDate(1975, 3, 4));
    // Year 50 is still 2050 here, whereas ParseYearEdit() below reads 50 as 1950.
    EXPECT_EQ(shell::ParseDateEdit("04/03/50"), QDate(2050, 3, 4));
    EXPECT_EQ(shell::ParseDateEdit("04/03/00"), QDate(2000, 3, 4));
    // Valid only if the year is taken as 2000 before the day is checked, since 1900 had no 29
    // February.
    EXPECT_EQ(shell::ParseDateEdit("29/02/00"), QDate(2000, 2, 29));
    EXPECT_TRUE(shell::ParseDateEdit("  /  /  ").isNull());
    EXPECT_TRUE(shell::ParseDateEdit("").isNull());
    // An impossible day throws, so it cannot be mistaken for the null date that means no date was
    // entered.
    EXPECT_THROW(shell::ParseDateEdit("31/02/21"), std::invalid_argument);
    shell::ShortDateFormat = format;
}

TEST(SelectionParsing, PeriodsAndTwoDigitYears) {
    // The parser takes the text by reference and may rewrite it, so the tests check the text as
    // well as the result.
    QString text = "03";
    EXPECT_EQ(shell::ParsePeriodEdit(text), 3);
    EXPECT_EQ(text, "03");
    text = "";
    // Zero stands for no period chosen, which is why a typed "0" is refused below.
    EXPECT_EQ(shell::ParsePeriodEdit(text), 0);
    for (const char* refused : {"0", "13", "ab"}) {
        text = refused;
        try {
            shell::ParsePeriodEdit(text);
            ADD_FAILURE() << refused;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Period must be between 1 and 12 if selected");
        }
    }
    // Holds what the last refused entry, "ab", was turned into.
    EXPECT_EQ(text, "0");  // letters are replaced

    // 49 is the last year of this century and 50 the first of the one before. Letters count as 0
    // and so give 2000, but an empty text gives 0, meaning no year.
    const std::pair<const char*, int> years[] = {
        {"49", 2049}, {"50", 1950}, {"", 0}, {"xy", 2000}, {"0", 2000}};
    for (const auto& [typed, year] : years) {
        text = typed;
        EXPECT_EQ(shell::ParseYearEdit(text), year) << typed;
    }
    text = "100";
    try {
        shell::ParseYearEdit(text);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Period invalid...\nEnter year as 2 digits.\nExample: for 2017 enter 17");
    }
}

TEST(SalesHistoryStatement, SortTitleClicksAndLimits) {
    const auto& sorts = SalesHistoryQuery::sorts();
    EXPECT_STREQ(sorts[14].orderBy, "ORDER BY ExtAmount1 DESC, I.InvoiceDate, I.InvoiceNo, D.Seq");
    EXPECT_STREQ(sorts[14].name, "mnuSortAmountDescending");
    const QStringList fresh = SalesHistoryQuery::lines();
    EXPECT_EQ(fresh.size(), 8);
    EXPECT_EQ(fresh[6], sorts[SalesHistoryQuery::defaultSort()].orderBy);
    EXPECT_EQ(fresh[7], "TOP 100");
    EXPECT_EQ(SalesHistoryQuery::topLine(5), "TOP 1500000");

    // The first click on the period title gives ascending from the default order, and each further
    // click turns the direction around.
    int sort = SalesHistoryQuery::defaultSort();
    QStringList clicks;
    for (int i = 0; i < 3; ++i) {
        sort = SalesHistoryQuery::titleClickSort("Periodppyyyy", sort);
        clicks << sorts[sort].name;
    }
    EXPECT_EQ(clicks,
              QStringList({"mnuSortPeriodAscending", "mnuSortPeriodDescending", "mnuSortPeriodAscending"}));
    // The result depends on the title and the current sort: dates start descending, profit starts
    // ascending and turns from sort 19, and the salesman title has one order whatever came before.
    EXPECT_STREQ(sorts[SalesHistoryQuery::titleClickSort("InvoiceDate", 0)].name, "mnuSortDateDescending");
    EXPECT_STREQ(sorts[SalesHistoryQuery::titleClickSort("Profit", 0)].name, "mnuSortProfitAscending");
    EXPECT_STREQ(sorts[SalesHistoryQuery::titleClickSort("Profit", 19)].name, "mnuSortProfitDescending");
    EXPECT_STREQ(sorts[SalesHistoryQuery::titleClickSort("FullName", 3)].name, "mnuSortSalesman");
    // A field without an order gives -1, which must be checked before it is used as an index into
    // sorts().
    EXPECT_EQ(SalesHistoryQuery::titleClickSort("ItemDescriptionX", 3), -1);
}

TEST(SalesHistoryStatement, WhereAndFromLinesFollowTheSelection) {
    SalesSelection s;
    // The posted and sales type conditions are always part of an empty selection's WHERE line and
    // do not count as a filter.
    EXPECT_FALSE(SalesHistoryQuery::filtered(s));
    EXPECT_EQ(SalesHistoryQuery::whereLine(s), "WHERE (I.Posted = true) AND (Ity.NonSales <> true)");
    EXPECT_EQ(SalesHistoryQuery::fromLine(s), SalesHistoryQuery::lineDrivenFrom());

    s.salesmanId = 5;
    EXPECT_TRUE(SalesHistoryQuery::filtered(s));
    // A selection can be filtered and still start from the lines; adding the customer below is
    // what makes the invoices drive the join.
    EXPECT_EQ(SalesHistoryQuery::fromLine(s), SalesHistoryQuery::lineDrivenFrom());
    s.customerId = 2;
    EXPECT_EQ(
        SalesHistoryQuery::whereLine(s),
        "WHERE (I.Posted = true) AND (Ity.NonSales <> true) AND (C.SalesmanID = 5) AND (I.CustomerID = 2)");
    EXPECT_EQ(SalesHistoryQuery::fromLine(s),
              "FROM ARInv I LEFT OUTER JOIN ARInvDet D ON I.ARInvoiceID = D.ARInvoiceID");

    SalesSelection type;
    // A chosen type replaces the sales type condition, otherwise type 2, which is non-sales, could
    // never show a line.
    type.itemTypeId = 2;
    EXPECT_EQ(SalesHistoryQuery::whereLine(type), "WHERE (I.Posted = true) AND (It.ItemTypeID = 2)");

    SalesSelection all;
    all.salesmanId = 1;
    all.itemId = 2;
    all.customerId = 3;
    all.itemTypeId = 4;
    all.itemSubtypeId = 5;
    all.year = 2021;
    all.period = 3;
    all.invoiceNo = "O'Neil";
    all.dateFrom = QDate(2021, 1, 1);
    all.dateTo = QDate(2021, 12, 31);
    all.country = "*land*";
    // The conditions come in a fixed order, whatever order the fields were set in. Dates go in as
    // parameters, while the invoice number and country are written into the text with their quotes
    // doubled.
    EXPECT_EQ(SalesHistoryQuery::whereLine(all),
              "WHERE (I.Posted = true) AND (C.SalesmanID = 1) AND (D.ItemID = 2) AND (I.CustomerID = 3) AND "
              "(It.ItemTypeID = 4) AND (It.ItemSubtypeID = 5) AND (I.GLYear = 2021) AND (I.GLPeriod = 3) AND "
              "(InvoiceNo = 'O''Neil') AND (I.InvoiceDate BETWEEN :DateFrom AND :DateTo) AND "
              "(UPPER(Country) LIKE '%LAND%')");
    SalesSelection to;
    to.dateTo = QDate(2021, 3, 31);
    EXPECT_TRUE(SalesHistoryQuery::whereLine(to).endsWith(" AND (I.InvoiceDate <= :DateTo)"));
    // Copies the date before the other end is cleared, leaving a selection with only a start.
    to.dateFrom = to.dateTo;
    to.dateTo = {};
    EXPECT_TRUE(SalesHistoryQuery::whereLine(to).endsWith(" AND (I.InvoiceDate >= :DateFrom)"));
}

// Holds one prepared query for the whole test; run() changes its lines, opens it and returns the
// row keys. The query stays open afterwards, so a test can go on to read its fields.
class SalesHistoryRows : public test::SalesTest {
  protected:
    SalesHistoryRows() : query(db()) { SalesHistoryQuery::prepare(query, "dd MMM yyyy"); }
    QStringList run(const SalesSelection& s, int sort = SalesHistoryQuery::defaultSort()) {
        SalesHistoryQuery::apply(query, s);
        // Set after apply(), so the wanted order stands whatever that call writes. The limit line
        // is left alone, so a limit set by a test holds for later runs.
        query.sql[SalesHistoryQuery::kOrderLine] = SalesHistoryQuery::sorts()[sort].orderBy;
        query.open();
        return keys(query);
    }
    engine::Query query;
};

TEST_P(SalesHistoryRows, PostedSalesLinesCountWithoutATypeOrFlagAndAChosenTypeShowsNonSales) {
    // 101/1 has a type without a flag and 100/3 no type at all, yet both count as sales. The
    // default order puts the later period first.
    EXPECT_EQ(run({}), QStringList({"101/1", "101/2", "100/1", "100/3"}));
    SalesSelection deposits;
    deposits.itemTypeId = 2;
    EXPECT_EQ(run(deposits), QStringList({"100/2"}));
    SalesSelection small;
    small.itemSubtypeId = 11;
    EXPECT_EQ(run(small), QStringList({"101/2", "100/1"}));
}

TEST_P(SalesHistoryRows, ComputedFieldsAndEveryConditionRun) {
    SalesSelection s;
    s.customerId = 1;
    run(s, 0);
    // run() has read to the end, so the query must go back to its first row, 100/1.
    query.first();
    EXPECT_EQ(query.fieldByName("Periodppyyyy").asString(), "3/2021");
    EXPECT_DOUBLE_EQ(query.fieldByName("ExtAmount").asFloat(), 7.81);
    EXPECT_DOUBLE_EQ(query.fieldByName("Domestic").asFloat(), 7.03);
    EXPECT_DOUBLE_EQ(query.fieldByName("Profit").asFloat(), -6.97);
    EXPECT_EQ(query.fieldByName("FullName").asString(), "Lopez");
    EXPECT_EQ(query.fieldByName("ExtAmount").displayText(), "7.81");
    // The parentheses are only in the display text; the value above stays negative.
    EXPECT_EQ(query.fieldByName("Profit").displayText(), "(6.97)");

    SalesSelection named;
    named.invoiceNo = "O'Neil";
    named.country = "*land*";
    named.year = 2021;
    named.period = 4;
    // An id of 0 means no choice, so customer 2, who has no salesman, is still found.
    named.salesmanId = 0;
    EXPECT_EQ(run(named, 0), QStringList({"101/1", "101/2"}));
    SalesSelection dated;
    dated.dateTo = QDate(2021, 3, 31);
    EXPECT_EQ(run(dated, 0), QStringList({"100/1", "100/3"}));
    dated.dateFrom = QDate(2021, 4, 1);
    dated.dateTo = QDate(2021, 12, 31);
    EXPECT_EQ(run(dated, 0), QStringList({"101/1", "101/2"}));
    SalesSelection salesman;
    salesman.salesmanId = 5;
    salesman.itemId = 1;
    // 101/2 has the same item, but its customer has no salesman.
    EXPECT_EQ(run(salesman), QStringList({"100/1"}));
}

TEST_P(SalesHistoryRows, EverySortRunsAndTheLimitCountsAfterSorting) {
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(run({}, i).size(), 4) << SalesHistoryQuery::sorts()[i].name;
    EXPECT_EQ(run({}, 14).first(), "101/1");  // 30.015 is the largest amount
    EXPECT_EQ(run({}, 19).first(), "101/2");  // the credit line has the lowest profit
    // 40 lines and the four before make 44, enough for a limit of 30 to cut.
    for (int i = 0; i < 40; ++i)
        line(100, 10 + i, 1, 1, 1, 0);
    query.close();
    query.sql[SalesHistoryQuery::kTopLine] = "TOP 30";
    EXPECT_EQ(run({}, 0).size(), 30);
    // 100/1 is the first row of the ascending period order, so the rows are sorted before the
    // limit cuts them.
    EXPECT_EQ(run({}, 0).first(), "100/1");
}

// Only the tests of SalesHistoryRows run once per backend; the plain ones above need no database.
VORLIX_BOTH_BACKENDS(SalesHistoryRows);

}  // namespace
}  // namespace vorlix::sales
