// The sales ranking charts on both backends: the rank window as bars, the rest
// in "Otros", the axis over every group, and each ranking's query lines.
#include "charts/sales/SalesRankingChart.h"
#include "sales_chart_fixture.h"

namespace vorlix::charts {
namespace {

using V = std::vector<double>;

// Drives buildSalesRankingChart from stored rows to finished content: the fixture's helpers write
// the sales, a request and a rank window go through build, and the result is checked for title,
// series, axis, foot and query lines. The cases start from the same four customers, and any sale a
// case adds changes its expected totals. Each body runs on both backends, so one set of expected
// values has to hold for the two.
class SalesRankingChartTest : public test::SalesChartTest {
  protected:
    ChartContent build(const SalesChartRequest& r, RankWindow window = {}) {
        return buildSalesRankingChart(db(), r, window);
    }
    // Totals are 1200.50, 950, 640 and 310.25, together 3100.75. The cents matter, as they show
    // where rounding happens. A sale given no customer goes to Ann.
    void fourCustomers() {
        customer(2, "Beta", "Peru");
        customer(3, "Gamma", "Chile");
        customer(4, "Delta", "CANADA");
        sale({2024, 1, 5}, 1000.50);
        sale({2024, 2, 5}, 200);  // Ann: 1,200.50
        sale({2024, 1, 6}, 950, 2);
        sale({2024, 1, 7}, 640, 3);
        sale({2024, 1, 8}, 310.25, 4);
    }
};

TEST_P(SalesRankingChartTest, WindowAsBarsTheRestInOtrosAndTheAxisOverAll) {
    fourCustomers();
    const ChartContent all = build(request(SalesChart::TopCustomers));
    EXPECT_EQ(all.title, "Top 10 Customers");
    EXPECT_EQ(values(all, SeriesKind::Bar), (V{1200, 950, 640, 310}));
    EXPECT_EQ(labels(all, SeriesKind::Pie),
              (QStringList{"Ann", "Beta", "Gamma", "Delta"}));  // nothing left over

    const ChartContent c = build(request(SalesChart::TopCustomers), {2, 3});
    EXPECT_EQ(c.title, "Top Customers 2 to 3");
    EXPECT_EQ(values(c, SeriesKind::Bar), (V{950, 640}));
    // The rest is summed before it is rounded: 1200.50 + 310.25 = 1510.75 gives 1511, while adding
    // the rounded bars would give 1510.
    EXPECT_EQ(values(c, SeriesKind::Pie), (V{950, 640, 1511}));
    EXPECT_EQ(labels(c, SeriesKind::Pie).last(), "Otros");
    // Ann's 1200 lies outside the window yet sets the axis: 1200 * 1.1 = 1320, where the tallest
    // bar shown, 950, would give 1045.
    EXPECT_DOUBLE_EQ(c.axisMax, 1320);
    EXPECT_EQ(c.first, Presentation::Bar);
    EXPECT_FALSE(c.lineEnabled);
    EXPECT_TRUE(c.find(SeriesKind::Bar, 0)->active);

    // A window that starts past its end picks nobody, so the whole 3100.75 falls to the rest as
    // 3101.
    const ChartContent upsideDown = build(request(SalesChart::TopCustomers), {5, 2});
    EXPECT_TRUE(values(upsideDown, SeriesKind::Bar).empty());
    EXPECT_EQ(values(upsideDown, SeriesKind::Pie), (V{3101}));
}

TEST_P(SalesRankingChartTest, EveryGroupingRunsOnTheBackend) {
    fourCustomers();
    item(3, "Gadget", 1);
    sale({2024, 3, 1}, 75, 2, 3);
    sale({2024, 3, 2}, 500, 2, 2);  // a deposit: never a sale
    struct Case {
        SalesChart chart;
        QString title;
        QStringList labels;
        V values;
    };
    // Gadget's 75 joins the 3100.75 of Widget. Both share one type, hence a single bar of 3175.75
    // shown as 3176, while an empty subtype still forms a group of its own.
    for (const Case& k : std::vector<Case>{
             {SalesChart::TopItems, "Top 10 Items", {"Widget", "Gadget"}, {3101, 75}},
             {SalesChart::TopItemTypes, "Top 10 Item Types", {"Goods"}, {3176}},
             {SalesChart::TopSubtypes, "Top 10 Subtypes", {"Small", ""}, {3101, 75}},
         }) {
        const ChartContent c = build(request(k.chart));
        EXPECT_EQ(c.title, k.title);
        EXPECT_EQ(labels(c, SeriesKind::Bar), k.labels) << k.title.toStdString();
        EXPECT_EQ(values(c, SeriesKind::Bar), k.values) << k.title.toStdString();
    }
    const ChartContent countries = build(request(SalesChart::TopCountries));
    EXPECT_EQ(values(countries, SeriesKind::Bar), (V{1511, 1025, 640}));  // Canada and CANADA as one
    // Either spelling may label the merged group, so the case is levelled before comparing.
    EXPECT_EQ(labels(countries, SeriesKind::Bar)[0].toUpper(), "CANADA");
}

TEST_P(SalesRankingChartTest, FiltersShapeTheQueryLines) {
    fourCustomers();
    sale({2024, 1, 9}, 90, 3, 2);  // a deposit of Gamma
    salesman(7, "Eva", "Ruiz");
    SalesChartRequest items = request(SalesChart::TopItems);
    // A join that is not needed leaves its line empty, which keeps the numbers of the lines after
    // it fixed.
    EXPECT_EQ(build(items).sql[4], "");
    items.selection.salesmanId = 7;
    items.salesmanText = "Eva Ruiz";
    const ChartContent bySalesman = build(items);
    EXPECT_EQ(bySalesman.sql[4], "LEFT OUTER JOIN Customer C on I.CustomerID = C.CustomerID");
    EXPECT_TRUE(values(bySalesman, SeriesKind::Bar).empty());
    EXPECT_EQ(bySalesman.foot, QStringList{"Salesman: Eva Ruiz"});

    SalesChartRequest typed = request(SalesChart::TopCustomers);
    typed.selection.itemTypeId = 2;
    typed.itemTypeText = "Deposits";
    typed.selection.dateFrom = {2024, 1, 1};
    const ChartContent c = build(typed);
    EXPECT_EQ(c.sql[3], "LEFT OUTER JOIN Item It on D.ItemID = It.ItemID");
    EXPECT_EQ(c.sql[5], "WHERE (I.Posted = true) AND (It.ItemTypeID = 2) AND (I.InvoiceDate >= :DateFrom)");
    EXPECT_EQ(c.sql[6], "GROUP BY C.CustomerID, C.CustomerName");
    // Asking for the deposit type brings in the sale that the rankings otherwise leave out.
    EXPECT_EQ(values(c, SeriesKind::Bar), (V{90}));
    EXPECT_EQ(c.foot.first(), "Type: Deposits");

    SalesChartRequest country = request(SalesChart::TopCustomers);
    country.selection.country = "*ada";
    const ChartContent canadian = build(country);
    // The star turns into %, a second % closes the pattern, and both sides are upper-cased, so
    // Canada and CANADA both match.
    EXPECT_TRUE(canadian.sql[5].endsWith("AND (UPPER(Country) LIKE '%ADA%')"));
    EXPECT_EQ(labels(canadian, SeriesKind::Bar), (QStringList{"Ann", "Delta"}));
}

VORLIX_BOTH_BACKENDS(SalesRankingChartTest);

}  // namespace
}  // namespace vorlix::charts
