// Fixed text.
#pragma once

#include "report/engine/ReportElement.h"

namespace vorlix::report {

// The caption is read on each print, so a change made between two prints shows from the second one
// on.
class ReportLabel : public ReportElement {
  public:
    ReportLabel(const QRectF& rect, const QString& caption) : ReportElement(rect), caption(caption) {}

    QString caption;

    void print(const PrintContext& context, QPointF origin, ReportPage& page) const override;
};

}  // namespace vorlix::report
