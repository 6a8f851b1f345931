/*
 * Builds the ranking charts: customers, items, item types, subtypes or countries by sales amount.
 * The five share one course, and a static Ranking record holds what differs between them: titles,
 * SQL lines, filters and join rules. The build picks the record, assembles the query from it and
 * the request, reads all groups by falling amount and hands them with the rank window to
 * fillRanking.
 */
#include "charts/sales/SalesRankingChart.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "ui/language/Translate.h"

namespace vorlix::charts {

namespace {

// What tells one ranking from another. The select and grouping lines name
// every column shown, qualified, as both engines require.
struct Ranking {
    const char* titleFrom;  // "Top Customers " + From + " to " + To
    const char* titleTop;   // "Top " + To + " Customers"
    const char* select;
    const char* groupBy;
    const char* label;
    std::initializer_list<SalesFilterUse> filters;
    // The records below fill these last four members by position, so a member inserted among them
    // would shift the values that follow.
    bool typeShortensItemJoin = false;  // a chosen type leaves the item join alone
    bool customersOnDemand = false;     // the customer join only for a salesman or a country
    const char* extraJoin = nullptr;    // one more join line after the customer join
    bool alwaysSalesTypes = false;      // the non-sales lines never count
};

const Ranking& rankingOf(SalesChart chart) {
    using F = SalesFilter;
    static const Ranking customers{
        N_("Top Customers "),
        N_(" Customers"),
        "SELECT C.CustomerID, C.CustomerName,",
        "GROUP BY C.CustomerID, C.CustomerName",
        "CustomerName",
        {{F::Salesman}, {F::ItemType, false}, {F::Subtype}, {F::Item}, {F::Country}, {F::Dates}},
        true};
    static const Ranking items{
        N_("Top Items "),
        N_(" Items"),
        "SELECT It.ItemID, It.ItemDescription,",
        "GROUP BY It.ItemID, It.ItemDescription",
        "ItemDescription",
        {{F::Salesman}, {F::Customer}, {F::ItemType, false}, {F::Subtype}, {F::Country, false}, {F::Dates}},
        false,
        true};
    // Has no item type, subtype or item filter. It brings in ItemType through its own extra join,
    // which is why alwaysSalesTypes also selects the plain item join.
    static const Ranking types{N_("Top Item Types "),
                               N_(" Item Types"),
                               "SELECT Ity.ItemTypeID, Ity.TypeName,",
                               "GROUP BY Ity.ItemTypeID, Ity.TypeName",
                               "TypeName",
                               {{F::Salesman}, {F::Customer}, {F::Country}, {F::Dates}},
                               false,
                               true,
                               "LEFT OUTER JOIN ItemType Ity on It.ItemTypeID = Ity.ItemTypeID",
                               true};
    static const Ranking subtypes{N_("Top Subtypes "),
                                  N_(" Subtypes"),
                                  "SELECT ISu.ItemSubtypeID, ISu.SubtypeName,",
                                  "GROUP BY ISu.ItemSubtypeID, ISu.SubtypeName",
                                  "SubtypeName",
                                  {{F::Salesman}, {F::Customer}, {F::ItemType}, {F::Country}, {F::Dates}},
                                  false,
                                  true,
                                  "LEFT OUTER JOIN ItemSubtype ISu on It.ItemSubtypeID = Isu.ItemSubtypeID"};
    // Groups by the upper-case name, so spellings that differ only in case add up to one bar,
    // labelled with the form MIN picks. The country filter is left out.
    static const Ranking countries{N_("Top Countries "),
                                   N_(" Countries"),
                                   "SELECT MIN(C.Country) AS Country, UPPER(C.Country) AS UpperCountry,",
                                   "GROUP BY UpperCountry",
                                   "Country",
                                   {{F::Salesman}, {F::ItemType}, {F::Subtype}, {F::Item}, {F::Dates}},
                                   true};
    switch (chart) {
        case SalesChart::TopItems:
            return items;
        case SalesChart::TopItemTypes:
            return types;
        case SalesChart::TopSubtypes:
            return subtypes;
        case SalesChart::TopCountries:
            return countries;
        // Any chart without a case of its own is built as the customers ranking. The records are
        // static, so the returned reference stays valid.
        default:
            return customers;
    }
}

ChartSeries rankingSeries(SeriesKind kind, bool active) {
    ChartSeries s;
    s.kind = kind;
    s.active = active;
    return s;
}

}  // namespace

ChartContent buildSalesRankingChart(engine::Database& db, const SalesChartRequest& r,
                                    const RankWindow& window) {
    const Ranking& ranking = rankingOf(r.chart);
    ChartContent c;
    // The record's texts are only marked with N_ and are translated here, at each build. A window
    // of 1 to 10 gives "Top 10 Customers", one of 5 to 12 gives "Top Customers 5 to 12".
    c.title = window.from > 1 ? _(ranking.titleFrom) + QString::number(window.from) + _(" to ") +
                                    QString::number(window.to)
                              : _("Top ") + QString::number(window.to) + _(ranking.titleTop);

    const bool typeChosen = !ranking.alwaysSalesTypes && chosenItemType(r, ranking.filters);
    // Customers and countries are selected from the customer table and always need its join. The
    // other three take it only for a chosen salesman or country; a chosen customer alone does not
    // bring it in.
    const bool customers =
        !ranking.customersOnDemand || r.selection.salesmanId > 0 || !r.selection.country.isEmpty();
    QString where = salesWhereStart(typeChosen);
    applySalesFilters(r, ranking.filters, where, &c.foot);
    // For items a chosen type does not shorten the join, while for customers, subtypes and
    // countries the flags decide: customers and countries drop the type table once a type is
    // chosen, subtypes keep it.
    const bool itemJoinAlone = ranking.alwaysSalesTypes || (typeChosen && ranking.typeShortensItemJoin);
    QStringList sql{ranking.select, kSalesAmountLine, kSalesFromLine,
                    itemJoinAlone ? kSalesItemJoin : kSalesItemAndTypeJoin,
                    customers ? kSalesCustomerJoin : ""};
    // Has to follow the item join, because both extra joins refer to It.
    if (ranking.extraJoin)
        sql << ranking.extraJoin;
    sql << where << ranking.groupBy << "ORDER BY DomesticAmount DESC";
    c.sql = sql;

    engine::Query query(db);
    query.sql = sql;
    setSalesDates(query, r);
    // Every group is read and not just the window's ranks, since the axis depends on the largest
    // group even when the window starts below it. The descending order makes a row's position its
    // rank.
    std::vector<RankedRow> rows;
    {
        const engine::SequentialRead read(query);
        query.open();
        const engine::Field& label = query.fieldByName(ranking.label);
        const engine::Field& total = query.fieldByName("DomesticAmount");
        for (query.first(); !query.eof(); query.next())
            rows.push_back({label.asString(), total.asCurrency()});
    }
    query.close();

    // A ranking opens as bars and has no line presentation, as its groups are not a sequence in
    // time; the line series is there but inactive.
    c.bottomLabels = false;
    c.first = Presentation::Bar;
    c.lineEnabled = false;
    c.pieAdded = true;
    c.series = {rankingSeries(SeriesKind::Line, false), rankingSeries(SeriesKind::Pie, false),
                rankingSeries(SeriesKind::Bar, true)};
    // The axis follows the largest group, shown or not.
    fillRanking(c, rows, window, 0, true);
    return c;
}

}  // namespace vorlix::charts
