/*
 * Prints each line as a text item of its own, one line height below the last, and answers how far
 * down the text reaches.
 */
#include "report/engine/ReportMemo.h"

namespace vorlix::report {

double ReportMemo::lineHeightMm() const {
    // A point is 1/72 inch, so a 10 point font gives 10 * 0.3528 * 1.2, about 4.23 mm.
    constexpr double kMmPerPoint = 25.4 / 72, kLineSpacing = 1.2;
    return font.pointSizeF() * kMmPerPoint * kLineSpacing;
}

void ReportMemo::print(const PrintContext&, QPointF origin, ReportPage& page) const {
    const double lineHeight = lineHeightMm();
    for (int i = 0; i < lines.size(); ++i)
        addText(page, origin + QPointF(0, i * lineHeight), lines[i]);
}

double ReportMemo::stretchedBottomMm() const {
    return lines.isEmpty() ? 0 : rect.top() + lines.size() * lineHeightMm();
}

}  // namespace vorlix::report
