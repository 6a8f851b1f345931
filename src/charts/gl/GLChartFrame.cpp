/*
 * Turns a chart request and one result row per fiscal year into the points of a chart. The walks
 * merge the years of the rows with the chosen range into a list of positions, and fillGLChart asks
 * its caller for the values of those that have a row and gives the others 0. The range tests read
 * periodFrom and periodToUsed, so the request must have passed GLChartOptions::check first. A year
 * of 0 leaves that end of the range open.
 */
#include "charts/gl/GLChartFrame.h"

#include "charts/ChartMath.h"
#include "ui/language/Translate.h"

namespace vorlix::charts {

namespace {

QString n(int value) {
    return QString::number(value);
}

QString rangeLine(const GLChartRequest& r) {
    if (r.year == 0 || r.yearTo == 0) {
        if (r.year > 0)
            return _("From: ") + (r.period > 0 ? n(r.period) + "/" + n(r.year) : n(r.year));
        if (r.yearTo > 0)
            return _("To: ") + (r.periodTo > 0 ? n(r.periodTo) + "/" + n(r.yearTo) : n(r.yearTo));
        return {};
    }
    // Equal years with no period entered shorten to the year alone; equal years and periods
    // shorten to one period, such as "3/2017".
    if (r.year == r.yearTo && r.period == 0 && r.periodTo == 0)
        return n(r.year);
    if (r.year == r.yearTo && r.period == r.periodTo)
        return n(r.period) + "/" + n(r.year);
    if (r.period > 0 && r.periodTo > 0)
        return n(r.period) + "/" + n(r.year) + " - " + n(r.periodTo) + "/" + n(r.yearTo);
    // Only the end with an entered period shows one: period 3 of 2016 up to 2017 reads "3/2016 -
    // 2017".
    if (r.period > 0)
        return n(r.period) + "/" + n(r.year) + " - " + n(r.yearTo);
    if (r.periodTo > 0)
        return n(r.year) + " - " + n(r.periodTo) + "/" + n(r.yearTo);
    return n(r.year) + " - " + n(r.yearTo);
}

}  // namespace

QStringList glFootLines(const GLChartRequest& request) {
    QStringList lines;
    for (const auto& sub : request.subAccounts)
        if (sub.id >= 1)
            lines << sub.name;
    if (const QString range = rangeLine(request); !range.isEmpty())
        lines << range;
    return lines;
}

QString glFilter(const GLChartRequest& r, bool alias) {
    QString filter;
    for (int i = 0; i < 3; ++i)
        if (r.subAccounts[i].id >= 1)
            filter += QString(" AND (SubAccount%1ID = %2)").arg(i + 1).arg(r.subAccounts[i].id);
    const QString column = alias ? "A.GLYear" : "GLYear";
    // The condition cuts by whole years, because a row carries twelve periods side by side. The
    // periods outside the range in the first and last year are dropped later by glKeepsPeriod.
    if (r.year > 0 && r.yearTo > 0)
        filter += QString(" AND (%1 BETWEEN %2 AND %3)").arg(column).arg(r.year).arg(r.yearTo);
    else if (r.year > 0)
        filter += QString(" AND (%1 >= %2)").arg(column).arg(r.year);
    else if (r.yearTo > 0)
        filter += QString(" AND (%1 <= %2)").arg(column).arg(r.yearTo);
    return filter;
}

QString GLPosition::label() const {
    return period > 0 ? n(period) + "/" + n(year) : n(year);
}

bool glKeepsPeriod(const GLChartRequest& r, int year, int period) {
    // With periods 1 to 12 the keys run on without a gap across years: 12/2016 gives 24204 and
    // 1/2017 gives 24205. An open end skips its comparison.
    const int key = year * 12 + period;
    if (r.year > 0 && key < r.year * 12 + r.periodFrom)
        return false;
    return !(r.yearTo > 0 && key > r.yearTo * 12 + r.periodToUsed);
}

std::vector<GLPosition> glPeriodWalk(const GLChartRequest& r, const std::vector<int>& rowYears) {
    std::vector<GLPosition> positions;
    // Fills a year without a row, within the bounds glKeepsPeriod applies. A range from 4/2015
    // whose 2015 has no row gets periods 4 to 12, nine zero positions.
    const auto zeroYear = [&](int year) {
        const int first = year == r.year ? r.periodFrom : 1;
        const int last = year == r.yearTo ? r.periodToUsed : 12;
        for (int p = first; p <= last; ++p)
            positions.push_back({year, p});
    };
    // The cursor is the next year expected. It starts at 0 when no first year was entered, so
    // nothing is filled before the first row, while gaps between rows are. The rows must ascend
    // and have passed the year filter.
    int cursor = r.year;
    for (int row = 0; row < static_cast<int>(rowYears.size()); ++row) {
        const int year = rowYears[row];
        if (cursor != 0)
            for (; year > cursor && (r.yearTo == 0 || cursor <= r.yearTo); ++cursor)
                zeroYear(cursor);
        for (int p = 1; p <= 12; ++p)
            if (glKeepsPeriod(r, year, p))
                positions.push_back({year, p, row});
        cursor = year + 1;
    }
    // Fills the years after the last row up to the end year. With neither a first year nor a row
    // the cursor is still 0, and filling would start at year 0, so the result stays empty.
    if (r.yearTo > 0 && cursor != 0)
        for (; cursor <= r.yearTo; ++cursor)
            zeroYear(cursor);
    return positions;
}

// Follows the same cursor as the period walk, with one position of period 0 per year. Cutting a
// partial first or last year is left to glPositionSum.
std::vector<GLPosition> glYearWalk(const GLChartRequest& r, const std::vector<int>& rowYears) {
    std::vector<GLPosition> positions;
    int cursor = r.year;
    for (int row = 0; row < static_cast<int>(rowYears.size()); ++row) {
        const int year = rowYears[row];
        if (cursor != 0)
            for (; year > cursor && (r.yearTo == 0 || cursor <= r.yearTo); ++cursor)
                positions.push_back({cursor, 0});
        if ((r.year == 0 || year >= r.year) && (r.yearTo == 0 || year <= r.yearTo))
            positions.push_back({year, 0, row});
        cursor = year + 1;
    }
    if (r.yearTo > 0 && cursor != 0)
        for (; cursor <= r.yearTo; ++cursor)
            positions.push_back({cursor, 0});
    return positions;
}

void showAsBars(ChartContent& content) {
    content.first = Presentation::Bar;
    for (auto& s : content.series)
        s.active = s.kind == SeriesKind::Bar;
}

bool glChartByYear(GLChart chart) {
    return chart == GLChart::IncomeByYear || chart == GLChart::RevExpByYear ||
           chart == GLChart::AccountByYear;
}

engine::Currency glPositionSum(const GLChartRequest& request, const GLPosition& position,
                               const std::array<engine::Currency, 12>& periods) {
    if (position.period > 0)
        return periods[size_t(position.period - 1)];
    // A year position adds only its periods in range: with a start of 4/2016, the 2016 point sums
    // periods 4 to 12.
    engine::Currency sum;
    for (int n = 1; n <= 12; ++n)
        if (glKeepsPeriod(request, position.year, n))
            sum += periods[size_t(n - 1)];
    return sum;
}

ChartSeries glSeries(SeriesKind kind, int slot, const QColor& color, const QString& title, bool active,
                     int labelSize) {
    ChartSeries s;
    s.kind = kind;
    s.slot = slot;
    s.color = color;
    s.title = title;
    s.active = active;
    s.labelSize = labelSize;
    return s;
}

// The series must be in the content before the call, since points are only added to those already
// there.
void fillGLChart(ChartContent& c, const GLChartRequest& r, const std::vector<GLYearRow>& rows,
                 const GLPositionValues& values) {
    std::vector<int> years;
    for (const auto& row : rows)
        years.push_back(row.year);
    const auto positions = glChartByYear(r.chart) ? glYearWalk(r, years) : glPeriodWalk(r, years);
    AxisRange axis;
    bool zeroPoints = false;
    for (const auto& position : positions) {
        std::vector<double> slotValues;
        // A zero position has no row to hand to `values`. Its slot list stays empty, and the
        // bounds check below turns a missing slot into 0.0.
        if (position.row < 0) {
            zeroPoints = true;
        } else {
            slotValues = values(rows[size_t(position.row)], position);
            for (double v : slotValues)
                axis.include(v);
        }
        const QString label = position.label();
        for (auto& s : c.series) {
            const size_t slot = s.kind == SeriesKind::Pie ? 0 : size_t(s.slot);
            s.points.push_back({slot < slotValues.size() ? slotValues[slot] : 0.0, label});
        }
    }
    // Zero positions never go through include, so the final step is told whether there were some.
    axis.finish(zeroPoints);
    c.axisMin = axis.minimum();
    c.axisMax = axis.maximum();
    if (positions.size() == 1)
        showAsBars(c);
}

}  // namespace vorlix::charts
