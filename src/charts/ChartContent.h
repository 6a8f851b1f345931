// What a chart builder hands to the chart window: titles, foot lines, the
// value axis, the first presentation, the menu items it allows and the series
// with their points. A plain value, so builders are tested without a window.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

namespace vorlix::charts {

enum class SeriesKind { Line, Bar, Pie };
enum class Presentation { Line, Bar, Pie };

struct ChartPoint {
    double value = 0;
    QString label;
};

struct ChartSeries {
    SeriesKind kind = SeriesKind::Line;
    int slot = 0;  // 0..9 among the series of its kind
    QString title;
    QColor color;  // invalid: the chart's automatic colour
    bool active = false;
    int labelSize = 8;  // point-label font size of bars and pie
    int penWidth = 2;   // line series only
    std::vector<ChartPoint> points;
};

struct ChartContent {
    QString caption;  // empty: the window's own caption
    QString title;
    QStringList foot;  // one line per filter in force
    double axisMin = 0;
    double axisMax = 0;
    bool bottomLabels = true;  // the ranking charts hide them
    Presentation first = Presentation::Line;
    bool lineEnabled = true;
    bool pieEnabled = true;  // off when more than one line or bar series
    bool pieAdded = false;   // the pie belongs to the chart (single-series charts)
    std::vector<ChartSeries> series;
    QStringList sql;  // the statements the builder ran, line by line

    const ChartSeries* find(SeriesKind kind, int slot) const;
};

}  // namespace vorlix::charts
