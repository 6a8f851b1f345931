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

    ReportItem() = default;
    // A text item, made in place: a default font would first copy the application's.
    ReportItem(const QRectF& rect, QString text, const QFont& font, Qt::Alignment alignment, const QColor& color,
               std::optional<double> number, const QString& numberFormat)
        : rect(rect), text(std::move(text)), font(font), alignment(alignment), number(number),
          numberFormat(numberFormat), color(color) {}
    // Moved, not copied, when a page's items grow: QFont's copy is not marked noexcept.
    ReportItem(const ReportItem&) = default;
    ReportItem(ReportItem&&) noexcept = default;
    ReportItem& operator=(const ReportItem&) = default;
    ReportItem& operator=(ReportItem&&) noexcept = default;

    Kind kind = Kind::Text;
    QRectF rect;  // a line runs from rect.topLeft() to rect.bottomRight()

    // Text items.
    QString text;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    std::optional<double> number;  // set when the text shows a number (sheets keep it numeric)
    QString numberFormat;          // the display format the text was made with

    // Drawing. Colours as constants: a report makes its items by the hundred thousand.
    QColor color = QColor(0, 0, 0);    // black
    double penWidthMm = 0.2;
    QColor fill = QColor(0, 0, 0, 0);  // transparent
    std::optional<QImage> image;       // image items only
};

}  // namespace vorlix::report
