#include "report/engine/ReportImage.h"

namespace vorlix::report {

void ReportImage::print(const PrintContext&, QPointF origin, ReportPage& page) const {
    if (image.isNull())
        return;
    ReportItem item;
    item.kind = ReportItem::Kind::Image;
    item.rect = rect.translated(origin);
    item.image = image;
    page.items.push_back(std::move(item));
}

}  // namespace vorlix::report
