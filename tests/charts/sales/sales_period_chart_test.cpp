// The sales charts by month, quarter and year on both backends: the walks with
// their zero points, the axis, rounding, the top salesmen and countries.
#include "charts/sales/SalesPeriodChart.h"
#include "sales_chart_fixture.h"
#include "ui/language/Translate.h"

namespace vorlix::charts {
namespace {

using V = std::vector<double>;

// Feeds typed rank fields to settleCountryWindow, which returns one of three results: a settled
// window, a question to put to the user, or a refusal. std::get throws on a different one, so each
// call also checks which kind came back.
TEST(SalesCountryWindow, SettlesTheRankWindow) {
    // The want fields are the numbers returned, and the shown fields are the text written back
    // into the two strings.
    struct Case {
        QString from, to;
        int wantFrom, wantTo;
        QString shownFrom, shownTo;
    };
    // A From of 0 or nothing becomes 1. A To that is empty or not above From becomes From + 9, so
    // 5 and 2 give 5 to 14. A window of exactly ten, such as 11 to 20, passes as it is.
    for (const Case& c : std::vector<Case>{{"0", "10", 1, 10, "1", "10"},
                                           {"", "", 1, 10, "1", "10"},
                                           {"3", "3", 3, 12, "3", "12"},
                                           {"5", "2", 5, 14, "5", "14"},
                                           {"11", "20", 11, 20, "11", "20"}}) {
        QString from = c.from, to = c.to;
        const auto w = std::get<RankWindow>(settleCountryWindow(from, to));
        EXPECT_EQ(std::make_pair(w.from, w.to), std::make_pair(c.wantFrom, c.wantTo)) << c.from.toStdString();
        EXPECT_EQ(std::make_pair(from, to), std::make_pair(c.shownFrom, c.shownTo));
    }
    QString from = "1", to = "25";
    // 1 to 25 spans more than ten, so the function proposes From to From + 9 and leaves the
    // decision to its caller.
    const auto asked = std::get<CountryWindowQuestion>(settleCountryWindow(from, to));
    EXPECT_EQ(asked.question, "Maximum 10 countries...\nShow from 1 to 10?");
    EXPECT_EQ(asked.window.to, 10);
    EXPECT_EQ(to, "25");  // unchanged until answered
    QString bad = "x", ten = "10";
    const auto refusal = std::get<RankRefusal>(settleCountryWindow(bad, ten));
    EXPECT_TRUE(refusal.inFrom);
    EXPECT_EQ(refusal.message, "'x' is not a valid integer value");
    QString one = "1", badTo = "y";
    // inFrom tells the caller which of the two fields holds the bad text.
    EXPECT_FALSE(std::get<RankRefusal>(settleCountryWindow(one, badTo)).inFrom);
}

// Passes the fixture's company and a request to buildSalesPeriodChart. The window is meant for the
// country charts, so the other tests leave it at its default.
class SalesPeriodChartTest : public test::SalesChartTest {
  protected:
    ChartContent build(const SalesChartRequest& r, RankWindow countries = {}) {
        return buildSalesPeriodChart(db(), r, countries);
    }
};

TEST_P(SalesPeriodChartTest, MonthsWithoutSalesPlotZeroAndLowerTheAxis) {
    sale({2023, 11, 4}, 600);
    sale({2023, 11, 20}, 400);
    sale({2024, 1, 9}, 250.25);
    // The arguments before the last repeat sale()'s defaults, just to reach the posted flag. Were
    // this row counted, January would show 349.
    sale({2024, 1, 10}, 99, 1, 1, 0, false);  // not posted
    const ChartContent c = build(request(SalesChart::ByMonth));
    EXPECT_EQ(c.title, "Sales by Month");
    for (SeriesKind kind : {SeriesKind::Line, SeriesKind::Bar, SeriesKind::Pie}) {
        // November adds up to 1000, December has no rows and is filled with 0, and 250.25 rounds
        // to 250. All three kinds carry the same points.
        EXPECT_EQ(values(c, kind), (V{1000, 0, 250}));
        EXPECT_EQ(labels(c, kind), (QStringList{"Nov 23", "Dec 23", "Jan 24"}));
    }
    EXPECT_DOUBLE_EQ(c.axisMax, 1100);
    // The top is 1000 * 1.1 = 1100. The bottom sits 5.5 below zero, half a percent of that, so the
    // zero point does not lie on the edge.
    EXPECT_DOUBLE_EQ(c.axisMin, -5.5);
    EXPECT_EQ(c.first, Presentation::Line);
    EXPECT_TRUE(c.find(SeriesKind::Line, 0)->active);
    EXPECT_FALSE(c.find(SeriesKind::Bar, 0)->active);
    EXPECT_TRUE(c.sql.last().startsWith("ORDER BY InvYear, InvMonth"));
}

TEST_P(SalesPeriodChartTest, DatesExtendTheSeriesWithZeroPoints) {
    sale({2023, 12, 15}, 300);
    sale({2024, 2, 1}, 999);  // after the range
    SalesChartRequest r = request(SalesChart::ByMonth);
    r.selection.dateFrom = {2023, 11, 1};
    r.selection.dateTo = {2024, 1, 31};
    // This format shapes the dates in the footer; the point labels keep their short month and
    // year.
    r.dateFormat = "dd MMM yyyy";
    const ChartContent c = build(r);
    // The sale is in December alone, but the series runs over the whole chosen range, so November
    // and January get zeros at either end.
    EXPECT_EQ(values(c, SeriesKind::Line), (V{0, 300, 0}));
    EXPECT_EQ(labels(c, SeriesKind::Line), (QStringList{"Nov 23", "Dec 23", "Jan 24"}));
    EXPECT_EQ(c.foot, QStringList{"01 Nov 2023 - 31 Jan 2024"});
    EXPECT_DOUBLE_EQ(c.axisMax, 330);
    // Month names follow the language at the time of the build. It is restored right after, since
    // this fixture has no TearDown that would do it.
    ui::setLanguage("es");
    const ChartContent spanish = build(r);
    ui::setLanguage("en");
    EXPECT_EQ(labels(spanish, SeriesKind::Line), (QStringList{"nov 23", "dic 23", "ene 24"}));
    EXPECT_EQ(spanish.foot, QStringList{"01 nov 2023 - 31 ene 2024"});
    // A From date after the To date: no rows, no zero points.
    r.selection.dateFrom = {2024, 3, 1};
    EXPECT_TRUE(build(r).find(SeriesKind::Line, 0)->points.empty());
}

TEST_P(SalesPeriodChartTest, TotalsRoundHalvesToEvenAndConvertAtTheRate) {
    sale({2024, 3, 1}, 2016.50);
    sale({2024, 4, 1}, 2017.50);
    sale({2024, 5, 1}, 100, 1, 1, 1.25);
    // Halves go to the even neighbour, so 2016.50 falls to 2016 while 2017.50 rises to 2018. The
    // last sale is 100 * 1.25 = 125, and the others have rate 0 and keep their amounts.
    EXPECT_EQ(values(build(request(SalesChart::ByMonth)), SeriesKind::Line), (V{2016, 2018, 125}));
}

TEST_P(SalesPeriodChartTest, QuartersAndYears) {
    sale({2024, 1, 2}, 100);
    sale({2024, 3, 31}, 50);
    sale({2024, 10, 1}, 70);
    // Built before the older sales are added, as those would stretch the quarters back to 2017.
    // January and March share Q1: 100 + 50 = 150.
    const ChartContent q = build(request(SalesChart::ByQuarter));
    EXPECT_EQ(labels(q, SeriesKind::Line), (QStringList{"Q1 2024", "Q2 2024", "Q3 2024", "Q4 2024"}));
    EXPECT_EQ(values(q, SeriesKind::Line), (V{150, 0, 0, 70}));
    EXPECT_EQ(q.title, "Sales by Quarter");
    sale({2017, 6, 1}, 10);
    sale({2019, 6, 1}, 20);
    sale({2022, 6, 1}, 30);  // 2020 and 2021 empty
    const ChartContent y = build(request(SalesChart::ByYear));
    EXPECT_EQ(y.title, QString::fromUtf8("Ventas por Año"));
    EXPECT_EQ(labels(y, SeriesKind::Line),
              (QStringList{"2017", "2018", "2019", "2020", "2021", "2022", "2023", "2024"}));
    // 2024 still holds the three sales from the quarter check, 100 + 50 + 70 = 220. The empty
    // years 2018, 2020, 2021 and 2023 are filled with zeros.
    EXPECT_EQ(values(y, SeriesKind::Line), (V{10, 0, 20, 0, 0, 30, 0, 220}));
}

TEST_P(SalesPeriodChartTest, NonSalesLinesCountOnlyForTheirChosenType) {
    sale({2024, 1, 5}, 100);
    sale({2024, 1, 6}, 40, 1, 2);  // a deposit
    // The deposit's item type is marked NonSales, so without a chosen type its 40 stays out of the
    // total.
    EXPECT_EQ(values(build(request(SalesChart::ByMonth)), SeriesKind::Line), (V{100}));
    SalesChartRequest r = request(SalesChart::ByMonth);
    // The id does the filtering and the text goes to the footer. Choosing the type by name lets
    // its lines in and keeps the goods sale of 100 out.
    r.selection.itemTypeId = 2;
    r.itemTypeText = "Deposits";
    const ChartContent c = build(r);
    EXPECT_EQ(values(c, SeriesKind::Line), (V{40}));
    EXPECT_EQ(c.sql[3], "LEFT OUTER JOIN Item It on D.ItemID = It.ItemID");
    EXPECT_EQ(c.sql[5], "WHERE (I.Posted = true) AND (It.ItemTypeID = 2)");
    EXPECT_EQ(c.foot, QStringList{"Type: Deposits"});
}

TEST_P(SalesPeriodChartTest, SelectionsNarrowAndNameTheChart) {
    salesman(7, "Eva", "Ruiz");
    customer(2, "Bob", "Mexico", 7);
    sale({2024, 1, 5}, 100);
    sale({2024, 1, 6}, 30, 2);
    SalesChartRequest r = request(SalesChart::ByMonth);
    // The unused join leaves an empty line in its place, so the WHERE clause is at index 5 with or
    // without it.
    EXPECT_EQ(build(r).sql[4], "");  // no customer join without a salesman or a country
    r.selection.salesmanId = 7;
    r.salesmanText = "Eva Ruiz";
    // Asterisks become percent signs and the text is compared in capitals, so *ex* turns into
    // '%EX%' and finds Mexico.
    r.selection.country = "*ex*";
    const ChartContent c = build(r);
    EXPECT_EQ(values(c, SeriesKind::Line), (V{30}));
    EXPECT_EQ(c.sql[4], "LEFT OUTER JOIN Customer C on I.CustomerID = C.CustomerID");
    EXPECT_TRUE(c.sql[5].endsWith(" AND (C.SalesmanID = 7) AND (UPPER(Country) LIKE '%EX%')"));
    EXPECT_EQ(c.foot, (QStringList{"Salesman: Eva Ruiz", "Country: *ex*"}));
}

TEST_P(SalesPeriodChartTest, TopSalesmenShareOneSpanAndTheUnassignedFormOneSeries) {
    salesman(1, "Ana", "Mora");
    salesman(2, "", "Lee");
    salesman(3, "Sam", "");
    customer(11, "A", "Peru", 1);
    customer(12, "B", "Peru", 2);
    customer(13, "C", "Peru", 3);
    sale({2024, 1, 5}, 500, 11);
    sale({2024, 3, 5}, 100, 11);
    sale({2024, 2, 5}, 300, 12);
    sale({2024, 4, 5}, 200, 13);
    // The ranking goes by total: Ana 600, Lee 300, Sam 200. A missing first or last name leaves no
    // stray space in the title.
    const ChartContent three = build(request(SalesChart::ByMonthTopSalesmen));
    EXPECT_EQ(count(three, SeriesKind::Line), 3);
    EXPECT_EQ(count(three, SeriesKind::Bar), 3);
    EXPECT_EQ(three.find(SeriesKind::Line, 0)->title, "Ana Mora");
    EXPECT_EQ(three.find(SeriesKind::Line, 1)->title, "Lee");
    EXPECT_EQ(three.find(SeriesKind::Bar, 2)->title, "Sam");
    // Each salesman gets a point for every month from January to April, the span of them all
    // together, so positions match across the series.
    EXPECT_EQ(values(three, SeriesKind::Line, 0), (V{500, 0, 100, 0}));
    EXPECT_EQ(values(three, SeriesKind::Bar, 1), (V{0, 300, 0, 0}));
    EXPECT_EQ(values(three, SeriesKind::Line, 2), (V{0, 0, 0, 200}));
    EXPECT_EQ(three.find(SeriesKind::Line, 0)->color, QColor(0, 128, 0));
    EXPECT_EQ(three.find(SeriesKind::Bar, 1)->color, QColor(255, 0, 0));
    EXPECT_FALSE(three.pieEnabled);

    // Customers without a salesman, stored as none or as 0, rank as one entity.
    customer(14, "D", "Peru");
    customer(15, "E", "Peru", 0);
    sale({2024, 2, 9}, 450, 14);
    sale({2024, 4, 9}, 400, 15);
    const ChartContent four = build(request(SalesChart::ByMonthTopSalesmen));
    EXPECT_EQ(count(four, SeriesKind::Line), 4);
    // As one entity the unassigned reach 450 + 400 = 850 and pass Ana's 600. Kept apart they would
    // rank below her and make five series instead of four. Their title is a single space.
    EXPECT_EQ(four.find(SeriesKind::Line, 0)->title, " ");
    EXPECT_EQ(values(four, SeriesKind::Line, 0), (V{0, 450, 0, 400}));
    EXPECT_EQ(labels(four, SeriesKind::Bar, 0), (QStringList{"Jan 24", "Feb 24", "Mar 24", "Apr 24"}));
}

TEST_P(SalesPeriodChartTest, TopCountriesJoinCaseAndFollowTheWindow) {
    customer(2, "B", "CANADA");
    customer(3, "C", "Peru");
    customer(4, "D", "Chile");
    sale({2024, 1, 5}, 100);     // Canada
    sale({2024, 2, 5}, 150, 2);  // CANADA
    sale({2024, 1, 7}, 200, 3);  // Peru
    sale({2024, 3, 7}, 20, 4);   // Chile
    const ChartContent top = build(request(SalesChart::ByMonthTopCountries), {1, 10});
    EXPECT_EQ(top.title, "Sales by Month for Top 10 Countries");
    EXPECT_EQ(count(top, SeriesKind::Line), 3);
    // Canada leads with 100 + 150 = 250 across both spellings. Which spelling becomes the title is
    // left open, so either is accepted.
    const QString canada = top.find(SeriesKind::Line, 0)->title;
    EXPECT_TRUE(canada == "Canada" || canada == "CANADA") << canada.toStdString();
    EXPECT_EQ(values(top, SeriesKind::Line, 0), (V{100, 150, 0}));
    EXPECT_EQ(top.find(SeriesKind::Line, 1)->title, "Peru");
    EXPECT_EQ(values(top, SeriesKind::Line, 2), (V{0, 0, 20}));

    // The window starts at rank 2, so Canada is left out and Peru moves into slot 0. Ranks past
    // the last country add nothing, which leaves two series.
    const ChartContent window = build(request(SalesChart::ByQuarterTopCountries), {2, 11});
    EXPECT_EQ(window.title, "Sales by Quarter for Top Countries 2 to 11");
    EXPECT_EQ(count(window, SeriesKind::Bar), 2);
    EXPECT_EQ(window.find(SeriesKind::Bar, 0)->title, "Peru");
    // The January and March sales both fall in the first quarter, so there is a single point.
    EXPECT_EQ(values(window, SeriesKind::Bar, 0), (V{200}));
    // The title comes from the window itself: it reads 11 to 20 although just three countries have
    // sales.
    EXPECT_EQ(build(request(SalesChart::ByMonthTopCountries), {11, 20}).title,
              "Sales by Month for Top Countries 11 to 20");
}

TEST_P(SalesPeriodChartTest, AnEmptyRankingAddsNoSeries) {
    const ChartContent c = build(request(SalesChart::ByQuarterTopSalesmen));
    // With nobody to rank there is no series at all, unlike the plain monthly chart, which keeps
    // its line series without points.
    EXPECT_TRUE(c.series.empty());
    EXPECT_EQ(std::make_pair(c.axisMin, c.axisMax), std::make_pair(0.0, 0.0));
}

// GoogleTest runs a TEST_P body only when its suite is instantiated, so a new parameterized
// fixture needs a line like this one.
VORLIX_BOTH_BACKENDS(SalesPeriodChartTest);

}  // namespace
}  // namespace vorlix::charts
