// What the ranking charts share: the rank window typed on the options page and
// the filling of the ranked rows, the ranks inside the window as bars and pie
// slices and everything else as one "Otros" slice.
#pragma once

#include "charts/ChartContent.h"
#include "engine/Currency.h"

#include <variant>

namespace vorlix::charts {

struct RankWindow {
    int from = 1;
    int to = 10;
    bool contains(int rank) const { return rank >= from && rank <= to; }
};

struct RankRefusal {
    bool inFrom = true;  // the box that gets the focus
    QString message;
};

// An empty box takes its default ("1", "10"), written back into the text.
std::variant<RankWindow, RankRefusal> readRankWindow(QString& fromText, QString& toText);

struct RankedRow {
    QString name;
    engine::Currency total;
};

// Rows in rank order go to the ranking's line 0, bar 0 and pie, which must
// exist: a rank inside the window adds its rounded total to all three (the bar
// label cut to `barLabelLength` characters when above 0) and raises the axis;
// the others add up into "Otros" on the line and the pie when it rounds to
// something. The axis ends at 0 to 1.1 times the largest total shown, or of
// all rows with `axisOverAllRows`.
void fillRanking(ChartContent& content, const std::vector<RankedRow>& rows, const RankWindow& window,
                 int barLabelLength = 0, bool axisOverAllRows = false);

}  // namespace vorlix::charts
