#include "report/engine/ReportElement.h"

namespace vorlix::report {

ReportElement::ReportElement(const QRectF& rect) : rect(rect), font("Arial", 10) {}

void ReportElement::addText(ReportPage& page, QPointF origin, const QString& text,
                            std::optional<double> number, const QString& numberFormat) const {
    ReportItem item;
    item.kind = ReportItem::Kind::Text;
    item.rect = rect.translated(origin);
    item.text = text;
    item.font = font;
    item.alignment = alignment;
    item.color = color;
    item.number = number;
    item.numberFormat = numberFormat;
    page.items.push_back(std::move(item));
}

}  // namespace vorlix::report
