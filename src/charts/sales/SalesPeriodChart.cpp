/*
 * Builds the chart content for sales over months, quarters or years. A PeriodChartBuild is made
 * for one request and used once: single() runs one period query, while multiple() first ranks
 * salesmen or countries and then runs the period query again for each ranked slot. Both work
 * through one query object and one ChartContent, which also gathers the SQL that was run and the
 * foot. Totals pass from the query through walkPeriods, which puts zeros in the empty periods, and
 * on into the series and the axis. The rank window of a countries chart must be settled before it
 * gets here.
 */
#include "charts/sales/SalesPeriodChart.h"

#include "charts/ChartMath.h"
#include "charts/sales/SalesPeriods.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "shell/services/CountryPattern.h"
#include "shell/services/LookUpTexts.h"
#include "ui/language/Translate.h"

#include <array>

namespace vorlix::charts {

namespace {

// The slot colours of the multi-series charts: green, red, aqua, fuchsia,
// blue, maroon, olive, lime, teal, navy.
const std::array<QColor, 10> kSlotColours = {
    QColor(0, 128, 0), QColor(255, 0, 0),   QColor(0, 255, 255), QColor(255, 0, 255), QColor(0, 0, 255),
    QColor(128, 0, 0), QColor(128, 128, 0), QColor(0, 255, 0),   QColor(0, 128, 128), QColor(0, 0, 128)};

enum class Breakdown { None, Salesmen, Countries };

// The parts of the period query that depend on the kind. lastFirst, the descending order that
// finds the last period, is empty for years: only multiple() reads it, and no year chart has a
// breakdown.
struct PeriodSql {
    QString select, groupBy, orderBy, lastFirst;
};

// A chart not named here counts as monthly, so a new quarter or year chart has to be added or its
// sales would be grouped by month.
PeriodKind kindOf(SalesChart chart) {
    switch (chart) {
        case SalesChart::ByQuarter:
        case SalesChart::ByQuarterTopSalesmen:
        case SalesChart::ByQuarterTopCountries:
            return PeriodKind::Quarter;
        case SalesChart::ByYear:
            return PeriodKind::Year;
        default:
            return PeriodKind::Month;
    }
}

// None leads to single(), the other two to multiple().
Breakdown breakdownOf(SalesChart chart) {
    switch (chart) {
        case SalesChart::ByMonthTopSalesmen:
        case SalesChart::ByQuarterTopSalesmen:
            return Breakdown::Salesmen;
        case SalesChart::ByMonthTopCountries:
        case SalesChart::ByQuarterTopCountries:
            return Breakdown::Countries;
        default:
            return Breakdown::None;
    }
}

// The groups come back in period order: the walks and the first-period query depend on it.
PeriodSql periodSql(PeriodKind kind) {
    switch (kind) {
        case PeriodKind::Month:
            return {
                "SELECT EXTRACT(Year from I.InvoiceDate) as InvYear, EXTRACT(Month from I.InvoiceDate) AS "
                "InvMonth,",
                "GROUP BY InvYear, InvMonth", "ORDER BY InvYear, InvMonth",
                "ORDER BY InvYear DESC, InvMonth DESC"};
        // Months 1 to 3 give 3/3, 4/3 and 5/3, all truncated to 1; month 12 gives 14/3, so 4.
        // periodOfDate uses the same formula and the two must agree, because walkPeriods compares
        // periods from both.
        case PeriodKind::Quarter:
            return {
                "SELECT EXTRACT(Year from I.InvoiceDate) as InvYear, TRUNC((EXTRACT(Month from "
                "I.InvoiceDate)+2)/3) AS InvQuarter,",
                "GROUP BY InvYear, InvQuarter", "ORDER BY InvYear, InvQuarter",
                "ORDER BY InvYear DESC, InvQuarter DESC"};
        case PeriodKind::Year:
            break;
    }
    return {
        "SELECT EXTRACT(Year from I.InvoiceDate) as InvYear,", "GROUP BY InvYear", "ORDER BY InvYear", {}};
}

SalesPeriod rowPeriod(engine::Query& q, PeriodKind kind) {
    SalesPeriod p;
    p.year = int(q.fieldByName("InvYear").asInteger());
    // The year query has no part column; part then keeps its 0, the value periodOfDate also gives
    // for years.
    if (kind != PeriodKind::Year)
        p.part = int(q.fieldByName(kind == PeriodKind::Month ? "InvMonth" : "InvQuarter").asInteger());
    return p;
}

// Runs the query as it stands and keeps its rows in the order they come, so an ascending ORDER BY
// and the dates must be set beforehand. The inner block ends the sequential read before the query
// is closed.
std::vector<PeriodTotal> readTotals(engine::Query& q, PeriodKind kind) {
    std::vector<PeriodTotal> totals;
    {
        const engine::SequentialRead read(q);
        q.open();
        const engine::Field& amount = q.fieldByName("DomesticAmount");
        for (q.first(); !q.eof(); q.next())
            totals.push_back({rowPeriod(q, kind), amount.asCurrency()});
    }
    q.close();
    return totals;
}

ChartSeries series(SeriesKind kind, int slot, const QString& title, const QColor& colour, bool active) {
    ChartSeries s;
    s.kind = kind;
    s.slot = slot;
    s.title = title;
    s.color = colour;
    s.active = active;
    return s;
}

QString chartTitle(SalesChart chart, const RankWindow& w) {
    const bool month = kindOf(chart) == PeriodKind::Month;
    switch (chart) {
        case SalesChart::ByMonth:
            return _("Sales by Month");
        case SalesChart::ByQuarter:
            return _("Sales by Quarter");
        case SalesChart::ByYear:
            return QString::fromUtf8("Ventas por Año");
        case SalesChart::ByMonthTopSalesmen:
            return _("Sales by Month for Top Salesmen");
        case SalesChart::ByQuarterTopSalesmen:
            return _("Sales by Quarter for Top Salesmen");
        default:
            break;
    }
    // Reached by the countries charts only. A window of 1 to 10 gives "Sales by Month for Top 10
    // Countries", one of 11 to 20 gives "Sales by Month for Top Countries 11 to 20".
    if (w.from > 1)
        return (month ? _("Sales by Month for Top Countries ") : _("Sales by Quarter for Top Countries ")) +
               QString::number(w.from) + _(" to ") + QString::number(w.to);
    return (month ? _("Sales by Month for Top ") : _("Sales by Quarter for Top ")) + QString::number(w.to) +
           _(" Countries");
}

struct Slot {
    QString title;
    QString condition;  // the series' line of the period query
};

// Keeps a reference to the request, which must outlive the build. A second run on the same object
// would append to the SQL already gathered in c_.
class PeriodChartBuild {
  public:
    PeriodChartBuild(engine::Database& db, const SalesChartRequest& r, const RankWindow& countries)
        : r_(r), kind_(kindOf(r.chart)), breakdown_(breakdownOf(r.chart)), countries_(countries), query_(db) {
        c_.title = chartTitle(r.chart, countries);
    }

    ChartContent single() {
        const auto uses = {SalesFilterUse{SalesFilter::Salesman},
                           {SalesFilter::Customer},
                           {SalesFilter::ItemType, kind_ != PeriodKind::Quarter},
                           {SalesFilter::Subtype},
                           {SalesFilter::Item},
                           {SalesFilter::Country},
                           {SalesFilter::Dates}};
        const PeriodSql p = periodSql(kind_);
        const bool typeChosen = chosenItemType(r_, uses);
        // The customer table is joined only when a salesman or a country is chosen; otherwise its
        // line in the query stays empty.
        const bool customers = r_.selection.salesmanId > 0 || !r_.selection.country.isEmpty();
        QString where = salesWhereStart(typeChosen);
        applySalesFilters(r_, uses, where, &c_.foot);
        query_.sql = {p.select,
                      kSalesAmountLine,
                      kSalesFromLine,
                      typeChosen ? kSalesItemJoin : kSalesItemAndTypeJoin,
                      customers ? kSalesCustomerJoin : "",
                      where,
                      p.groupBy,
                      p.orderBy};
        setSalesDates(query_, r_);
        c_.sql << query_.sql;
        const auto totals = readTotals(query_, kind_);

        c_.pieAdded = true;
        // Line, pie and bar are three views of the same points; only the line starts active.
        c_.series = {series(SeriesKind::Line, 0, {}, {}, true), series(SeriesKind::Pie, 0, {}, {}, false),
                     series(SeriesKind::Bar, 0, {}, {}, false)};
        bool gaps = false;
        // Without a from date the walk starts at the first total, and without a to date it stops
        // at the last one, so zeros then appear only between totals.
        const auto points = walkPeriods(kind_, totals, dateFromPeriod(), dateToPeriod(), gaps);
        for (ChartSeries& s : c_.series)
            s.points = points;
        finishAxis(points, gaps);
        return c_;
    }

    ChartContent multiple() {
        const bool salesmen = breakdown_ == Breakdown::Salesmen;
        const bool quarter = kind_ == PeriodKind::Quarter;
        const auto salesmenUses = {SalesFilterUse{SalesFilter::ItemType, !quarter},
                                   {SalesFilter::Subtype},
                                   {SalesFilter::Item},
                                   {SalesFilter::Country},
                                   {SalesFilter::Dates}};
        const auto countriesUses = {SalesFilterUse{SalesFilter::Salesman},
                                    {SalesFilter::ItemType, !quarter},
                                    {SalesFilter::Subtype},
                                    {SalesFilter::Item},
                                    {SalesFilter::Dates}};
        // The salesmen charts leave out the salesman filter and the countries charts the country
        // filter, as that is what they compare; neither applies the customer filter. Copying an
        // initializer_list does not copy its elements, so the two named lists must stay in scope
        // while uses is read.
        const auto uses = salesmen ? salesmenUses : countriesUses;
        const bool typeChosen = chosenItemType(r_, uses);
        const QString itemJoin = typeChosen ? kSalesItemJoin : kSalesItemAndTypeJoin;
        QString rankWhere = salesWhereStart(typeChosen);
        // No foot is passed for the ranking; the same filters are applied again below for the
        // period query, and that call writes it.
        applySalesFilters(r_, uses, rankWhere, nullptr);

        const std::vector<Slot> slots =
            salesmen ? rankSalesmen(itemJoin, rankWhere) : rankCountries(itemJoin, rankWhere);

        QString where = salesWhereStart(typeChosen);
        applySalesFilters(r_, uses, where, &c_.foot);
        const PeriodSql p = periodSql(kind_);
        // Later steps replace lines of this list by index: 6 is the slot's condition and 8 the
        // order line. Adding or removing a line above them means changing those indexes here and
        // in boundaryPeriod. The customer join is always present because the slot conditions name
        // C.
        query_.sql = {p.select, kSalesAmountLine,   kSalesFromLine,
                      itemJoin, kSalesCustomerJoin, where,
                      "",       p.groupBy,          ""};
        std::optional<SalesPeriod> start = dateFromPeriod(), end = dateToPeriod();
        if (!start)
            start = boundaryPeriod(p.orderBy + " TOP 1");
        if (!end)
            end = boundaryPeriod(p.lastFirst + " TOP 1");

        c_.pieEnabled = false;
        // All lines come first, then all bars. Three slots give six series with slot numbers 0, 1,
        // 2, 0, 1, 2, and the line and bar of a slot share title and colour. There are ten
        // colours, so a window wider than ten ranks would index past the array.
        for (size_t k = 0; k < slots.size(); ++k)
            c_.series.push_back(series(SeriesKind::Line, int(k), slots[k].title, kSlotColours[k], true));
        for (size_t k = 0; k < slots.size(); ++k)
            c_.series.push_back(series(SeriesKind::Bar, int(k), slots[k].title, kSlotColours[k], false));
        // Shared by all slots: walkPeriods sets it but does not clear it, so one gap in one series
        // counts for the whole axis.
        bool gaps = false;
        std::vector<ChartPoint> all;
        for (size_t k = 0; k < slots.size(); ++k) {
            // Only these two lines change from slot to slot; the dates are set again after the
            // change and before readTotals opens the query.
            query_.sql[6] = slots[k].condition;
            query_.sql[8] = p.orderBy;
            setSalesDates(query_, r_);
            c_.sql << query_.sql;
            const auto points = walkPeriods(kind_, readTotals(query_, kind_), start, end, gaps);
            for (ChartSeries& s : c_.series)
                if (s.slot == int(k))
                    s.points = points;
            all.insert(all.end(), points.begin(), points.end());
        }
        for (ChartSeries& s : c_.series)
            if (s.kind == SeriesKind::Line)
                s.penWidth = 3;
        finishAxis(all, gaps);
        return c_;
    }

  private:
    std::optional<SalesPeriod> dateFromPeriod() const {
        if (!r_.selection.dateFrom.isValid())
            return std::nullopt;
        return periodOfDate(kind_, r_.selection.dateFrom);
    }
    std::optional<SalesPeriod> dateToPeriod() const {
        if (!r_.selection.dateTo.isValid())
            return std::nullopt;
        return periodOfDate(kind_, r_.selection.dateTo);
    }

    // Leaves the query open with the largest amount first; the caller reads the rows and must
    // close it before query_.sql is put to its next use.
    void runRanking(const QString& select, const QString& itemJoin, const QString& where,
                    const QString& groupBy) {
        query_.sql = {select,
                      kSalesAmountLine,
                      kSalesFromLine,
                      itemJoin,
                      kSalesCustomerJoin,
                      "LEFT OUTER JOIN Salesman S ON C.SalesmanID = S.SalesmanID",
                      where,
                      groupBy,
                      "ORDER BY DomesticAmount DESC"};
        setSalesDates(query_, r_);
        c_.sql << query_.sql;
        query_.open();
    }

    // Customers without a salesman (none or 0) rank and plot as one entity titled " ".
    std::vector<Slot> rankSalesmen(const QString& itemJoin, const QString& where) {
        runRanking("SELECT COALESCE(C.SalesmanID, 0) AS SalesmanID, S.FirstName, S.LastName,", itemJoin,
                   where, "GROUP BY COALESCE(C.SalesmanID, 0), S.FirstName, S.LastName");
        std::vector<Slot> slots;
        // The rows come by falling amount, so the first five are the top salesmen; with fewer
        // groups there are fewer slots.
        for (query_.first(); !query_.eof() && slots.size() < 5; query_.next()) {
            const qint64 id = query_.fieldByName("SalesmanID").asInteger();
            QString name = shell::SalesmanFullName(query_.fieldByName("FirstName").asString(),
                                                   query_.fieldByName("LastName").asString());
            // Id 7 gives "AND (C.SalesmanID = 7)". The COALESCE group 0 holds both nulls and
            // zeros, and a comparison with 0 alone would miss the nulls.
            slots.push_back(
                {name.isEmpty() ? " " : name, id >= 1 ? QString("AND (C.SalesmanID = %1)").arg(id)
                                                      : "AND (C.SalesmanID IS NULL OR C.SalesmanID = 0)"});
        }
        query_.close();
        return slots;
    }

    // Names differing only in case are one country, titled by one of its stored forms.
    std::vector<Slot> rankCountries(const QString& itemJoin, const QString& where) {
        runRanking("SELECT MIN(C.Country) AS Country, UPPER(C.Country) AS UpperCountry,", itemJoin, where,
                   "GROUP BY UpperCountry");
        std::vector<Slot> slots;
        int rank = 0;
        for (query_.first(); !query_.eof(); query_.next()) {
            // The rank counts every row, also those outside the window: for 3 to 5 the first two
            // countries are passed over and three slots result.
            if (!countries_.contains(++rank))
                continue;
            QString name = query_.fieldByName("Country").asString();
            if (name.isEmpty())
                name = " ";
            // Both sides are compared in upper case, so with France and FRANCE on file either form
            // picked by MIN finds the sales of both. The name becomes part of the SQL text and is
            // therefore turned into a literal first.
            slots.push_back({name, name != " " ? "AND (UPPER(C.Country) = " +
                                                     shell::sqlLiteral(shell::upperAToZ(name)) + ")"
                                               : QString("AND (C.Country is null)")});
        }
        query_.close();
        return slots;
    }

    // The first or last period with sales under the chart's selections, whoever made them.
    std::optional<SalesPeriod> boundaryPeriod(const QString& orderLine) {
        // Borrows the period query by filling in its order line and empties it again afterwards.
        // The ascending order gives the first period and the descending one the last, as only the
        // top row is asked for.
        query_.sql[8] = orderLine;
        setSalesDates(query_, r_);
        c_.sql << query_.sql;
        query_.open();
        std::optional<SalesPeriod> period;
        if (!query_.eof())
            period = rowPeriod(query_, kind_);
        query_.close();
        query_.sql[8] = "";
        // A year of 0 counts as no period at all; the walk then has no limit on that side, the
        // same as when the query returns no row.
        if (period && period->year == 0)
            period.reset();
        return period;
    }

    // Takes the points of all series together so that one scale fits them all. The range must be
    // finished before its minimum and maximum are read.
    void finishAxis(const std::vector<ChartPoint>& points, bool gaps) {
        AxisRange axis;
        for (const ChartPoint& point : points)
            axis.raise(point.value);
        axis.finish(gaps);
        c_.axisMin = axis.minimum();
        c_.axisMax = axis.maximum();
    }

    const SalesChartRequest& r_;
    PeriodKind kind_;
    Breakdown breakdown_;
    RankWindow countries_;
    engine::Query query_;
    ChartContent c_;
};

}  // namespace

std::variant<RankWindow, RankRefusal, CountryWindowQuestion> settleCountryWindow(QString& fromText,
                                                                                 QString& toText) {
    const auto typed = readRankWindow(fromText, toText);
    if (const auto* refusal = std::get_if<RankRefusal>(&typed))
        return *refusal;
    RankWindow w = std::get<RankWindow>(typed);
    if (w.from < 2) {
        w.from = 1;
        fromText = "1";
    }
    // A To that is not above From gives ten ranks: 5 to 5 becomes 5 to 14.
    if (w.to - w.from < 1) {
        w.to = w.from + 9;
        toText = QString::number(w.to);
    } else if (w.to - w.from > 9) {
        // 3 to 20 asks whether to show 3 to 12. toText is not changed here; the narrower window
        // travels in the question, and it is up to the caller to use it.
        const RankWindow ok{w.from, w.from + 9};
        return CountryWindowQuestion{_("Maximum 10 countries...") + "\n" + _("Show from ") + fromText +
                                         _(" to ") + QString::number(ok.to) + "?",
                                     ok};
    }
    return w;
}

// Relies on the enum's order: a period chart declared after ByYear would not be recognised.
bool isPeriodChart(SalesChart chart) {
    return int(chart) <= int(SalesChart::ByYear);
}

bool isCountriesPeriodChart(SalesChart chart) {
    return breakdownOf(chart) == Breakdown::Countries;
}

ChartContent buildSalesPeriodChart(engine::Database& db, const SalesChartRequest& request,
                                   const RankWindow& countries) {
    PeriodChartBuild build(db, request, countries);
    return breakdownOf(request.chart) == Breakdown::None ? build.single() : build.multiple();
}

}  // namespace vorlix::charts
