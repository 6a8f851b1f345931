/*
 * Sets up what the inventory reports have in common: the base constructor picks the query text and
 * paper, applyFrame lays out the title band, and the free helpers place 8 point texts on a printed
 * line. A derived constructor calls applyFrame before it adds its own bands. openQuery comes last,
 * once the fields and handlers are in place.
 */
#include "inventory/reports/InventoryReport.h"

#include "inventory/reports/InvReportCatalog.h"
#include "inventory/reports/InvReportQueries.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportLabel.h"

namespace vorlix::inventory {

// qryIBalance is declared before data_, so it is already constructed when data_ is given it; keep
// that order in the class.
TrptInventory::TrptInventory(engine::Database& db, int number, const QString& reportTitle, bool paperIsA4)
    : qryIBalance(db), number_(number), data_(qryIBalance, report::DatasetReportData::Read::Sequential) {
    title = reportTitle;
    pageSetup.paper = paperIsA4 ? report::Paper::A4 : report::Paper::Letter;
    printIfEmpty = true;
    qryIBalance.name = "qryIBalance";
    qryIBalance.sql = invReportQuery(number);
    data = &data_;
}

TrptInventory::~TrptInventory() = default;

void TrptInventory::openQuery() {
    data_.openForRun();
}

void TrptInventory::applyFrame(const std::vector<report::ListColumn>& columns) {
    report::ReportLabel& selection = report::applyListReportFrame(*this, columns);
    // The longer titles take the whole width; the selection goes on the line below.
    const double width = pageSetup.printableRectMm().width();
    // Relies on the title being the first element of the band.
    titleBand.elements().front()->rect.setWidth(width);
    // 10 + 6 = 16 mm: the selection takes 10 to 15, which leaves 1 mm below it.
    titleBand.heightMm = kTitleUpperLine + 6;
    selection.rect = QRectF(0, kTitleUpperLine, width, 5);
    selection.font.setBold(true);
    // Without a filter line the label stays in the band but hidden, and lblSelection stays null
    // for callers to test.
    if (invReport(number_).filterLine >= 0)
        lblSelection = &selection;
    else
        selection.visible = false;
}

void setPoints(report::ReportElement& element, int points, bool bold) {
    element.font.setPointSize(points);
    element.font.setBold(bold);
}

report::ReportLabel& addLineLabel(report::ReportBand& band, const QString& caption, double left, double width,
                                  Qt::Alignment alignment, bool bold) {
    auto& label = band.add<report::ReportLabel>(QRectF(left, 0, width, kLineMm), caption);
    setPoints(label, 8, bold);
    label.alignment = alignment | Qt::AlignVCenter;
    return label;
}

report::ReportDataField& addLineField(report::ReportBand& band, const QString& field, double left, double width,
                                      const QString& format, Qt::Alignment alignment, bool bold) {
    auto& element = band.add<report::ReportDataField>(QRectF(left, 0, width, kLineMm), field, format);
    setPoints(element, 8, bold);
    element.alignment = alignment | Qt::AlignVCenter;
    return element;
}

}  // namespace vorlix::inventory
