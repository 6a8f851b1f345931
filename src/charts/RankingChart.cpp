/*
 * Turns two typed rank limits into a window and splits ranked rows by it. Rows inside the window
 * are charted one by one, the others are summed into one entry. fillRanking writes into series the
 * caller has already put in the content.
 */
#include "charts/RankingChart.h"

#include "charts/ChartMath.h"
#include "shell/services/TwoDigitYear.h"

namespace vorlix::charts {

namespace {

// toInt also fails on a number too large for int, so overflow is refused just as letters are.
std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

ChartSeries& slotZero(ChartContent& content, SeriesKind kind) {
    for (auto& s : content.series)
        if (s.kind == kind && s.slot == 0)
            return s;
    throw std::logic_error("a ranking chart needs its line, bar and pie series");
}

}  // namespace

// Stops at the first bad box, so a refused first limit leaves an empty toText unfilled.
std::variant<RankWindow, RankRefusal> readRankWindow(QString& fromText, QString& toText) {
    RankWindow window;
    if (fromText.isEmpty())
        fromText = "1";
    const auto from = wholeNumber(fromText);
    if (!from)
        return RankRefusal{true, shell::notAnIntegerMessage(fromText)};
    if (toText.isEmpty())
        toText = "10";
    const auto to = wholeNumber(toText);
    if (!to)
        return RankRefusal{false, shell::notAnIntegerMessage(toText)};
    window.from = *from;
    window.to = *to;
    return window;
}

void fillRanking(ChartContent& content, const std::vector<RankedRow>& rows, const RankWindow& window,
                 int barLabelLength, bool axisOverAllRows) {
    ChartSeries& line = slotZero(content, SeriesKind::Line);
    ChartSeries& bar = slotZero(content, SeriesKind::Bar);
    ChartSeries& pie = slotZero(content, SeriesKind::Pie);
    AxisRange axis;
    engine::Currency others;
    int rank = 0;
    for (const auto& row : rows) {
        // With window 2 to 3 and totals 500, 300, 200, 100, the points are 300 and 200, and 500 +
        // 100 = 600 goes to others.
        if (!window.contains(++rank)) {
            others += row.total;
            if (axisOverAllRows)
                axis.raise(static_cast<double>(roundHalfEven(row.total)));
            continue;
        }
        const auto value = static_cast<double>(roundHalfEven(row.total));
        line.points.push_back({value, row.name});
        bar.points.push_back({value, barLabelLength > 0 ? row.name.left(barLabelLength) : row.name});
        pie.points.push_back({value, row.name});
        axis.raise(value);
    }
    // Rounded once, after summing: three totals of 0.40 make 1.20 and so 1, where rounding each
    // first would give 0.
    if (const std::int64_t rest = roundHalfEven(others); rest != 0) {
        line.points.push_back({static_cast<double>(rest), "Otros"});
        pie.points.push_back({static_cast<double>(rest), "Otros"});
    }
    axis.finish(false);
    content.axisMin = axis.minimum();
    content.axisMax = axis.maximum();
}

}  // namespace vorlix::charts
