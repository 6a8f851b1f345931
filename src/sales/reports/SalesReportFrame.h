// What every sales report form shares: report pixels (96 to the inch) turned
// into the engine's millimetres, Letter paper with the forms' margins (A4 when
// the company prints on A4), Arial 8 point, the bold 16-point title and the
// page footer with "Printed at " and "Page ".
#pragma once

#include "report/engine/DesignUnits.h"

#include <QRectF>
#include <QString>

namespace vorlix::report {
class Report;
class ReportBand;
class ReportElement;
class ReportLabel;
}

namespace vorlix::sales {

using report::px;
inline QRectF pxRect(double left, double top, double width, double height) {
    return {px(left), px(top), px(width), px(height)};
}

// Width of the forms' bands in report pixels.
inline constexpr int kBandWidth = 760;
inline constexpr const char* kSalesMoneyFormat = "#,###,##0.00#;(#,###,##0.00#)";

// Page setup, title band (height `titleHeight`, title at (12, 11)) and page footer.
void applySalesReportFrame(report::Report& report, bool paperIsA4, int titleHeight);

// A label in the forms' font; bold and alignment as given.
report::ReportLabel& addSalesLabel(report::ReportBand& band, const QRectF& rect, const QString& caption,
                                   bool bold = false, Qt::Alignment alignment = Qt::AlignLeft);
// Arial 8 point, or `points`.
void useFormFont(report::ReportElement& element, int points = 8, bool bold = false);

}  // namespace vorlix::sales
