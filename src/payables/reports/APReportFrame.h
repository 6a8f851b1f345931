// What the payables reports share on paper: the list frame (title, headings
// between rules, "Printed at" and "Page" footer) with a second title label
// after the title and cells placed in millimetres.
#pragma once

#include "report/engine/ListReportFrame.h"

#include <vector>

namespace vorlix::report {
class Report;
class ReportBand;
class ReportData;
class ReportDataField;
class ReportElement;
class ReportLabel;
class ReportSum;
}  // namespace vorlix::report

namespace vorlix::payables {

inline constexpr double kAPFontPoints = 8;
inline constexpr double kAPLineMm = 4.5;
// Design units of 1/96 inch in millimetres.
inline constexpr double unitsMm(double units) {
    return units * 25.4 / 96.0;
}

struct APReportFrame {
    report::ReportLabel* selection = nullptr;  // right edge of the title band
    report::ReportLabel* afterTitle = nullptr;  // `gapMm` after the title's end
};

// A4 paper when `paperIsA4`, then the frame of the list reports.
APReportFrame applyAPReportFrame(report::Report& rpt, bool paperIsA4, const std::vector<report::ListColumn>& columns,
                                 double gapMm);

// After the captions are set: the label after the title takes the room its
// text needs and the selection label the rest of the line up to the right edge.
void fitTitleLabels(report::ReportLabel& afterTitle, report::ReportLabel& selection, double pageWidth);

report::ReportDataField& addFieldCell(report::ReportBand& band, const QString& field, double leftMm, double topMm,
                                      double widthMm, Qt::Alignment alignment = Qt::AlignLeft,
                                      const QString& format = {});
report::ReportLabel& addLabelCell(report::ReportBand& band, const QString& caption, double leftMm, double topMm,
                                  double widthMm, Qt::Alignment alignment = Qt::AlignLeft, bool bold = false);
// A sum in the money format; `reset` false keeps it running over the whole report.
report::ReportSum& addSumCell(report::ReportBand& band, const QString& field, double leftMm, double topMm,
                              double widthMm, bool reset);

// A vendor footer's second line in the company's currency: shown, with the
// band `withMm` high, only when the row's ExchangeRate is above 0 (else
// `withoutMm`); `shown` is set once any such line printed.
void showDomesticLine(report::ReportBand& footer, std::vector<report::ReportElement*> line,
                      const report::ReportData& data, double withMm, double withoutMm, bool& shown);

}  // namespace vorlix::payables
