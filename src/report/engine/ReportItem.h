// One positioned thing on a generated page, in millimetres from the page's
// top-left corner. Painters, exporters and tests read these; nothing here
// depends on a paint device.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>

namespace vorlix::report {

struct ReportItem {
    enum class Kind { Text, Line, Rectangle, Ellipse, Image };

    Kind kind = Kind::Text;
    QRectF rect;  // a line runs from rect.topLeft() to rect.bottomRight()

    // Text items.
    QString text;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    std::optional<double> number;  // set when the text shows a number (sheets keep it numeric)
    QString numberFormat;          // the display format the text was made with

    // Drawing.
    QColor color = Qt::black;
    double penWidthMm = 0.2;
    QColor fill = Qt::transparent;
    QImage image;
};

}  // namespace vorlix::report
