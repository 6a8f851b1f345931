// A straight line from the top-left to the bottom-right of its rectangle; a
// rule across a band has height 0.
#pragma once

#include "report/engine/ReportElement.h"

namespace vorlix::report {

class ReportLine : public ReportElement {
  public:
    explicit ReportLine(const QRectF& rect, double penWidthMm = 0.2)
        : ReportElement(rect), penWidthMm(penWidthMm) {}

    double penWidthMm;

    void print(const PrintContext& context, QPointF origin, ReportPage& page) const override;
};

}  // namespace vorlix::report
