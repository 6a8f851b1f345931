// Text of several lines that grows downwards with its lines: its band prints
// as tall as the text needs. Lines end at line breaks; an empty text takes no
// room beyond the element's own rectangle.
#pragma once

#include "report/engine/ReportElement.h"

#include <QStringList>

namespace vorlix::report {

class ReportMemo : public ReportElement {
  public:
    ReportMemo(const QRectF& rect, const QStringList& lines = {}) : ReportElement(rect), lines(lines) {}

    QStringList lines;

    // The height of one line in millimetres, from the font's point size.
    double lineHeightMm() const;

    void print(const PrintContext& context, QPointF origin, ReportPage& page) const override;
    double stretchedBottomMm() const override;
};

}  // namespace vorlix::report
