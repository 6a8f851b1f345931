// A generated page: its items in drawing order and, beside them, what only some
// items carry: the numbers texts show, the pens and fills of shapes, the
// images. Add items through the add functions, which keep the two in step.
#pragma once

#include "report/engine/ReportItem.h"

#include <QImage>
#include <optional>
#include <vector>

namespace vorlix::report {

// The number a text item shows (sheets keep it numeric) and the display format
// the text was made with.
struct TextNumber {
    std::optional<double> value;
    QString format;
};

// The pen width of a line, rectangle or ellipse, and the fill of the latter two.
struct ShapeStyle {
    double penWidthMm = 0.2;
    QColor fill = QColor(0, 0, 0, 0);  // transparent
};

class ReportPage {
  public:
    std::vector<ReportItem> items;

    void addText(const QRectF& rect, QString text, const QFont& font, Qt::Alignment alignment,
                 const QColor& color, std::optional<double> number = {}, const QString& numberFormat = {});
    // `kind` is Line, Rectangle or Ellipse; `color` is the pen's.
    void addShape(ReportItem::Kind kind, const QRectF& rect, const QColor& color, const ShapeStyle& style);
    void addImage(const QRectF& rect, const QImage& image);

    // Room for as many items (and numbers) as `last` had and a quarter more.
    void reserveLike(const ReportPage& last);

    // The number and format of one of this page's text items; nullptr when it
    // shows no number and was given no format.
    const TextNumber* number(const ReportItem& text) const;
    // REQUIRES: `shape` is one of this page's lines, rectangles or ellipses.
    const ShapeStyle& style(const ReportItem& shape) const { return styles_.at(size_t(shape.detail)); }
    // REQUIRES: `image` is one of this page's image items.
    const QImage& image(const ReportItem& image) const { return images_.at(size_t(image.detail)); }

  private:
    std::vector<TextNumber> numbers_;
    std::vector<ShapeStyle> styles_;
    std::vector<QImage> images_;
};

}  // namespace vorlix::report
