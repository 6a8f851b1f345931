// A picture (a company logo), scaled into its rectangle keeping its proportions.
#pragma once

#include "report/engine/ReportElement.h"

#include <QImage>

namespace vorlix::report {

class ReportImage : public ReportElement {
  public:
    ReportImage(const QRectF& rect, const QImage& image) : ReportElement(rect), image(image) {}

    QImage image;

    void print(const PrintContext& context, QPointF origin, ReportPage& page) const override;
};

}  // namespace vorlix::report
