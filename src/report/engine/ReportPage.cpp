/*
 * Appends items in drawing order and puts what only some of them carry into side tables, one each
 * for numbers, shape styles and images. An item's detail is its index there, and its kind tells
 * which table is meant, so a lookup works only for an item of the same page.
 */
#include "report/engine/ReportPage.h"

namespace vorlix::report {

void ReportPage::addText(const QRectF& rect, QString text, const QFont& font, Qt::Alignment alignment,
                         const QColor& color, std::optional<double> number, const QString& numberFormat) {
    qint32 detail = -1;
    // A format without a number gets an entry too, so number() can answer an entry whose value is
    // empty.
    if (number || !numberFormat.isEmpty()) {
        detail = qint32(numbers_.size());
        numbers_.push_back({number, numberFormat});
    }
    items.emplace_back(rect, std::move(text), font, alignment, color, detail);
}

void ReportPage::addShape(ReportItem::Kind kind, const QRectF& rect, const QColor& color,
                          const ShapeStyle& style) {
    ReportItem& item = items.emplace_back();
    item.kind = kind;
    item.rect = rect;
    item.color = color;
    item.detail = qint32(styles_.size());
    styles_.push_back(style);
}

void ReportPage::addImage(const QRectF& rect, const QImage& image) {
    ReportItem& item = items.emplace_back();
    item.kind = ReportItem::Kind::Image;
    item.rect = rect;
    item.detail = qint32(images_.size());
    images_.push_back(image);
}

// After a page of 40 items this makes room for 50, which spares most moves while the page fills.
void ReportPage::reserveLike(const ReportPage& last) {
    items.reserve(last.items.size() + last.items.size() / 4);
    numbers_.reserve(last.numbers_.size() + last.numbers_.size() / 4);
}

const TextNumber* ReportPage::number(const ReportItem& text) const {
    return text.detail < 0 ? nullptr : &numbers_.at(size_t(text.detail));
}

}  // namespace vorlix::report
