// The WHERE line, parameters and captions of each sales report for a choice of
// the wizard, read without a database.
#include "sales/reports/SalesReportCatalog.h"
#include "sales/reports/SalesReportQuery.h"

#include <gtest/gtest.h>

namespace vorlix::sales {
namespace {

// Checks how a report number and a wizard choice turn into the strings, parameters and line
// positions a report takes over. Each query test fills a SalesReportChoice, passes it to the
// static build and compares fields of the result, so conditions are matched as text down to
// brackets and spaces. Most tests go on changing one choice between builds, so later expectations
// also depend on the settings made earlier. The enumerators are passed as build's plain report
// number and must keep the numbering of the reports. The last test reads the option row tops from
// the catalog instead.
enum Report { Register = 0, ByType = 1, ByTypeItem = 2, ByTypeSub = 4, ByCustTypeItem = 7, ByCusType = 11,
              ByCountry = 13 };

TEST(SalesReportQuery, PeriodConditionAndCaptionsByReport) {
    SalesReportChoice choice;
    choice.glPeriod = 11;
    choice.glYear = 2024;
    choice.salesmanId = 4;
    choice.salesmanText = "Ann Lee";
    const SalesReportQuery sub = SalesReportQuery::build(ByTypeSub, choice);
    // A grouped report prints year-to-date beside the period, so it takes the year up to the
    // period: periods 1 to 11 of 2024 here. selectedPeriod carries the 11 on its own, because the
    // condition no longer singles that period out.
    EXPECT_EQ(sub.whereLine,
              "WHERE (I.Posted = true) AND (T.NonSales <> true) AND (I.GLYear = 2024) AND (I.GLPeriod <= 11) "
              "AND (C.SalesmanID = 4)");
    EXPECT_EQ(sub.lblPeriod, "Period: 11/2024");
    EXPECT_EQ(sub.lblPeriodColumn, "------- Period 11/2024 ------");
    EXPECT_EQ(sub.lblSelection, "Salesman: Ann Lee");
    EXPECT_EQ(sub.selectedPeriod, 11);
    EXPECT_FALSE(sub.yearToDateOnly);
    // A salesman alone keeps to the lower line.
    EXPECT_EQ(sub.selectionTop, 19);
    EXPECT_EQ(sub.selection2Top, 0);

    choice.glPeriod = 3;
    const SalesReportQuery reg = SalesReportQuery::build(Register, choice);
    // The register matches the period exactly, with = 3 instead of <= 3. Salesman 4 is still in
    // the choice but gives no condition here, and there is no NonSales condition either.
    EXPECT_EQ(reg.whereLine, "WHERE (I.Posted = true) AND (I.GLYear = 2024) AND (I.GLPeriod = 3)");
    EXPECT_EQ(reg.lblPeriod, "Period: 03/2024");
    EXPECT_EQ(reg.lblPeriodColumn, "");
    EXPECT_EQ(SalesReportQuery::build(ByType, choice).lblPeriodColumn, "------- Period 03/2024 ------");
}

TEST(SalesReportQuery, ItemTypeDecidesTheNonSalesStart) {
    SalesReportChoice choice;
    // The alias in front of NonSales differs by report, T here and ITy for the next one. It has to
    // match the alias in the report's own query, or the query would not open.
    EXPECT_EQ(SalesReportQuery::build(ByTypeItem, choice).whereLine,
              "WHERE (I.Posted = true) AND (T.NonSales <> true)");
    EXPECT_EQ(SalesReportQuery::build(ByCusType, choice).whereLine,
              "WHERE (I.Posted = true) AND (ITy.NonSales <> true)");
    choice.itemTypeId = 2;  // a non-sales type chosen explicitly is reported
    choice.itemTypeText = "Deposits";
    // The chosen type replaces the NonSales condition. With both in the line, a type flagged as
    // non-sales would select no rows at all.
    EXPECT_EQ(SalesReportQuery::build(ByTypeItem, choice).whereLine,
              "WHERE (I.Posted = true) AND (It.ItemTypeID = 2)");
    EXPECT_EQ(SalesReportQuery::build(ByCusType, choice).whereLine, "WHERE (I.Posted = true) AND (It.ItemTypeID = 2)");
    // Sales by Type has no type option: a type chosen for another report is ignored.
    const SalesReportQuery byType = SalesReportQuery::build(ByType, choice);
    // An ignored type must not switch off the NonSales condition either, otherwise non-sales rows
    // would get into this report unasked.
    EXPECT_EQ(byType.whereLine, "WHERE (I.Posted = true) AND (T.NonSales <> true)");
    EXPECT_EQ(byType.lblSelection2, "");
}

TEST(SalesReportQuery, DatesBindByPosition) {
    const QDate from(2024, 1, 1), to(2024, 3, 31);
    const struct {
        QDate from, to;
        const char* condition;
        std::vector<std::pair<QString, QDate>> params;
        const char* caption;
    } cases[] = {
        {from, to, " AND (I.InvoiceDate BETWEEN :DateFrom AND :DateTo)", {{"DateFrom", from}, {"DateTo", to}},
         "01 Jan 24 - 31 Mar 24"},
        {from, {}, " AND (I.InvoiceDate >= :DateFrom)", {{"DateFrom", from}}, "From: 01 Jan 24"},
        {{}, to, " AND (I.InvoiceDate <= :DateTo)", {{"DateTo", to}}, "To: 31 Mar 24"},
    };
    for (const auto& c : cases) {
        SalesReportChoice choice;
        choice.dateFrom = c.from;
        choice.dateTo = c.to;
        choice.glPeriod = 2;  // the date text replaces the period's; the period column keeps it
        choice.glYear = 2024;
        const SalesReportQuery q = SalesReportQuery::build(ByType, choice);
        // The date condition is added to the period conditions, after them, and does not replace
        // them: a row has to meet both.
        EXPECT_TRUE(q.whereLine.endsWith(c.condition)) << q.whereLine.toStdString();
        EXPECT_TRUE(q.whereLine.contains("(I.GLPeriod <= 2)"));
        // The comparison includes the order of the pairs: DateFrom has to come before DateTo, as
        // the placeholders do in the text.
        EXPECT_EQ(q.params, c.params);
        EXPECT_EQ(q.lblPeriod, c.caption);
        EXPECT_EQ(q.lblPeriodColumn, "------- Period 02/2024 ------");
    }
}

TEST(SalesReportQuery, FiltersJoinTheirLabelsInTheReportsOrder) {
    SalesReportChoice choice;
    choice.salesmanId = 4, choice.salesmanText = "Ann Lee";
    choice.customerId = 9, choice.customerText = "Bob's";
    choice.itemTypeId = 1, choice.itemTypeText = "Goods";
    choice.itemSubtypeId = 11, choice.itemSubtypeText = "Small";  // not an option of this report
    choice.currencyId = 3, choice.currencyText = "Euro";
    choice.country = "can";
    const SalesReportQuery q = SalesReportQuery::build(ByTypeItem, choice);
    // No period is set, so there are no GLYear and GLPeriod conditions. The country is upper-cased
    // and gets a closing %, so "can" becomes 'CAN%' and matches every country starting with those
    // letters in either case.
    EXPECT_EQ(q.whereLine,
              "WHERE (I.Posted = true) AND (C.SalesmanID = 4) AND (I.CustomerID = 9) AND (It.ItemTypeID = 1) "
              "AND (UPPER(Country) LIKE 'CAN%')");
    // Captions keep what was typed or shown: five spaces between two parts, the apostrophe of
    // "Bob's" left single and "can" in lower case. Only the SQL text is converted.
    EXPECT_EQ(q.lblSelection, "Salesman: Ann Lee     Customer: Bob's");
    EXPECT_EQ(q.lblSelection2, "Type: Goods     Country: can");
    // With both lines filled, the first moves up to 5 and the second takes 19, the place the first
    // has when it stands alone.
    EXPECT_EQ(q.selectionTop, 5);
    EXPECT_EQ(q.selection2Top, 19);

    // The register: currency and country join the period caption; "Moneda: " in every language.
    choice.glPeriod = 12, choice.glYear = 2023;
    choice.country = "O'Ne*";
    const SalesReportQuery reg = SalesReportQuery::build(Register, choice);
    // The pattern stands as a literal in the SQL, so its quote is doubled; a single one would end
    // the literal early. The typed * becomes the closing % and no second one is added: O'Ne* gives
    // O''NE%.
    EXPECT_EQ(reg.whereLine,
              "WHERE (I.Posted = true) AND (I.GLYear = 2023) AND (I.GLPeriod = 12) AND (I.CurrencyID = 3) "
              "AND (UPPER(Country) LIKE 'O''NE%')");
    EXPECT_EQ(reg.lblPeriod, "Period: 12/2023     Moneda: Euro     Country: O'Ne*");

    // Sales by Country has no country option; the item ids go through the line's own column.
    choice.itemId = 7, choice.itemText = "W-1";
    const SalesReportQuery country = SalesReportQuery::build(ByCountry, choice);
    EXPECT_FALSE(country.whereLine.contains("Country"));
    // Subtype 11 has been in the choice since the start, where ByTypeItem ignored it; this report
    // has the option, so the condition appears now.
    EXPECT_TRUE(country.whereLine.endsWith("(It.ItemSubtypeID = 11) AND (D.ItemID = 7)"));
}

TEST(SalesReportQuery, NoPeriodMovesTheYearToDateColumns) {
    SalesReportChoice choice;
    SalesReportQuery q = SalesReportQuery::build(ByCustTypeItem, choice);
    EXPECT_EQ(q.whereLine, "WHERE (I.Posted = true) AND (T.NonSales <> true)");
    EXPECT_TRUE(q.yearToDateOnly);
    EXPECT_EQ(q.yearToDateCaption, "");
    EXPECT_EQ(q.selectedPeriod, 0);
    choice.dateFrom = QDate(2024, 1, 1);
    choice.dateTo = QDate(2024, 3, 31);
    q = SalesReportQuery::build(ByCustTypeItem, choice);
    // Dates alone do not count as a period. The report stays year-to-date only, and the date text
    // becomes the caption of those columns.
    EXPECT_EQ(q.yearToDateCaption, "01 Jan 24 - 31 Mar 24");
    // The same choice leaves the flag false for the register, so it depends on the report as well
    // as on the missing period.
    EXPECT_FALSE(SalesReportQuery::build(Register, choice).yearToDateOnly);
}

TEST(SalesReportCatalog, OptionRowsStandWhereTheReportNeedsThem) {
    using R = OptionRow;
    // The enumerator is used as the index into the tops, so OptionRow and the array must keep the
    // same order. A top of 0 means that the report does not show the row.
    const auto top = [](int report, R row) { return optionRowTops(salesReport(report))[std::size_t(row)]; };
    // The register alone shows the currency; Sales by Country no country.
    EXPECT_EQ(top(0, R::Currency), 122);
    EXPECT_EQ(top(0, R::Country), 150);
    for (int report = 1; report < 14; ++report)
        EXPECT_EQ(top(report, R::Currency), 0) << report;
    EXPECT_EQ(top(13, R::Country), 0);
    EXPECT_EQ(top(13, R::Item), 198);
    // Seven rows (6, 11, 12) start 10 pixels above the six-row layouts.
    for (int report : {6, 11, 12}) {
        // Rows are 28 pixels apart. Subtype is the fifth row, 48 + 4 x 28 = 160, and Country the
        // seventh, 48 + 6 x 28 = 216.
        EXPECT_EQ(top(report, R::Period), 48);
        EXPECT_EQ(top(report, R::Subtype), 160);
        EXPECT_EQ(top(report, R::Country), 216);
    }
    EXPECT_EQ(top(3, R::Period), 58);
    EXPECT_EQ(top(3, R::Customer), 0);
    EXPECT_EQ(top(3, R::Item), 170);
    // This layout starts lower still, with the same spacing: 66 + 3 x 28 = 150 for the type row.
    EXPECT_EQ(top(10, R::Period), 66);
    EXPECT_EQ(top(10, R::ItemType), 150);
}

}  // namespace
}  // namespace vorlix::sales
