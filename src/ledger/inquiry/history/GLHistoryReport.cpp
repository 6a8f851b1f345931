/*
 * Prints the history as a list with a total of the amounts. The constructor prepares the query and
 * lays out the bands, openWith then runs the SQL lines taken from the window, and
 * QuickReportPreview hands the finished report to a preview. Positions are given in design pixels
 * and converted to millimetres, and the amount constants are shared by the detail cell and the
 * total so that their digits line up.
 */
#include "ledger/inquiry/history/GLHistoryReport.h"

#include "ledger/inquiry/history/GLHistoryQuery.h"
#include "report/engine/ListReportFrame.h"
#include "report/output/PreviewForm.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportSum.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {

namespace {

constexpr double kFontPoints = 8;

// Design pixels at 96 dots per inch, in millimetres.
double mm(double pixels) {
    // 96 pixels are one inch or 25.4 mm, so the amount column at 384 begins at 101.6 mm.
    return pixels * 25.4 / 96.0;
}

// Only the horizontal values are in pixels. A height of 4.5 mm set 0.25 mm down leaves the same
// margin below in the 5 mm detail band.
QRectF cell(double left, double width) {
    return QRectF(mm(left), 0.25, mm(width), 4.5);
}

// A detail cell in design pixels.
struct DetailCell {
    const char* field;
    double left, width;
    Qt::Alignment alignment;
};
// The right edge is 384 + 75 = 459, the same as that of the "Amount" title at 412 + 47.
constexpr double kAmountLeft = 384, kAmountWidth = 75;
// The description is cut where the amount column begins, so that a long text
// never prints under the amount.
constexpr double kDescriptionLeft = 212, kDescriptionWidth = kAmountLeft - kDescriptionLeft;

}  // namespace

TrptGLHistory::TrptGLHistory(engine::Database& db, bool paperIsA4) : qryGLHist(db), data_(qryGLHist) {
    title = _("GL History");
    // The paper must be chosen before buildColumns, which computes the name column from the
    // printable width.
    if (paperIsA4)
        pageSetup.paper = report::Paper::A4;
    qryGLHist.name = "qryGLHist";
    prepareGLHistoryQuery(qryGLHist, "dd MMM yy", ui::kBalanceFormat);
    data = &data_;
    buildColumns();
    buildSummary();
}

void TrptGLHistory::openWith(const QStringList& sql) {
    qryGLHist.close();
    qryGLHist.sql = sql;
    qryGLHist.open();
}

// Ownership of the report passes to the preview, so the caller's pointer is empty afterwards.
report::TfrmPreview* TrptGLHistory::QuickReportPreview(std::unique_ptr<TrptGLHistory> report) {
    auto* preview = new report::TfrmPreview();
    preview->setQuickReport(std::move(report));
    preview->show();
    return preview;
}

void TrptGLHistory::buildColumns() {
    // The name column takes what is left of the page to the right of pixel 548. A printable width
    // of 200 mm is about 756 pixels and leaves about 208.
    const double namePixels = pageSetup.printableRectMm().width() * 96.0 / 25.4 - 548;
    report::applyListReportFrame(*this, {{_("Period"), mm(14), mm(46)},
                                         {_("Date"), mm(74), mm(40)},
                                         {QStringLiteral("Asiento"), mm(115), mm(46)},
                                         {_("Source"), mm(162), mm(48)},
                                         {_("Description"), mm(212), mm(170)},
                                         {_("Amount"), mm(412), mm(47)},
                                         {_("Account no."), mm(466), mm(80)},
                                         {_("Name"), mm(548), mm(namePixels)}});
    for (const auto& element : columnHeader.elements())
        element->font.setPointSize(kFontPoints);

    detail.heightMm = 5;
    const Qt::Alignment left = Qt::AlignLeft, right = Qt::AlignRight;
    const DetailCell cells[] = {
        {"Periodppyyyy", 10, 41, right},
        {"TransDate", 62, 53, left},
        {"JVNumber", 120, 40, left},
        {"SourceType", 161, 41, Qt::AlignHCenter},
        {"TransDescription", kDescriptionLeft, kDescriptionWidth, left},
        {"Amount", kAmountLeft, kAmountWidth, right},
        {"GLAccountwSubs", 468, 80, left},
        {"AccountNamewSubs", 548, namePixels, left},
    };
    for (const DetailCell& c : cells) {
        auto& field = detail.add<report::ReportDataField>(cell(c.left, c.width), c.field);
        field.font.setPointSize(kFontPoints);
        field.alignment = c.alignment | Qt::AlignVCenter;
    }
}

void TrptGLHistory::buildSummary() {
    summary.heightMm = 7;
    auto& caption = summary.add<report::ReportLabel>(QRectF(mm(250), 1.5, mm(130), 4.5), _("Report Total:"));
    caption.font.setPointSize(kFontPoints);
    caption.font.setBold(true);
    caption.alignment = Qt::AlignRight | Qt::AlignVCenter;
    // The rule starts 20 pixels into the amount column and ends at its right edge, from 404 to
    // 459.
    summary.add<report::ReportLine>(QRectF(mm(kAmountLeft + 20), 0.75, mm(kAmountWidth - 20), 0));
    // Has the left edge and width of the detail amounts and the same format, so the total stands
    // right under them.
    auto& total = summary.add<report::ReportSum>(QRectF(mm(kAmountLeft), 1.5, mm(kAmountWidth), 4.5),
                                                 "Amount", ui::kBalanceFormat);
    total.font.setPointSize(kFontPoints);
    total.font.setBold(true);
    total.alignment = Qt::AlignRight | Qt::AlignVCenter;
    // An empty history prints no total line.
    summary.beforePrint = [this](report::ReportBand&, bool& print) { print = !qryGLHist.isEmpty(); };
}

}  // namespace vorlix::ledger
