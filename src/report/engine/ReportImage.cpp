/*
 * Adds the picture to the page as an image item, shifted by `origin`; a null image adds nothing.
 */
#include "report/engine/ReportImage.h"

namespace vorlix::report {

void ReportImage::print(const PrintContext&, QPointF origin, ReportPage& page) const {
    if (image.isNull())
        return;
    page.addImage(rect.translated(origin), image);
}

}  // namespace vorlix::report
