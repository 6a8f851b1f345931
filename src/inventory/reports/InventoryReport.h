// What every inventory report shares: its query `qryIBalance` (lines as the
// reports wizard fills them), the list frame with its bold selection label, and
// the layout helpers on design pixels. The wizard creates one, writes its
// filter line, opens it and hands it to a preview, which then owns it.
#pragma once

#include "engine/Query.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/DesignUnits.h"
#include "report/engine/ListReportFrame.h"
#include "report/engine/Report.h"

#include <memory>

namespace vorlix::report {
class ReportBand;
class ReportDataField;
class ReportElement;
class ReportLabel;
}  // namespace vorlix::report

namespace vorlix::inventory {

class TrptInventory : public report::Report {
  public:
    ~TrptInventory() override;

    engine::Query qryIBalance;
    // The wizard's selection text; null in the members that take no filter.
    report::ReportLabel* lblSelection = nullptr;

    int number() const { return number_; }  // the wizard's numbering
    // Opens the query and the report's own cursors. Throws the engine's errors.
    virtual void openQuery();

  protected:
    // Tops of the lines of the title band below the title (millimetres).
    static constexpr double kTitleUpperLine = 10, kTitleLowerLine = 15;

    // `number` chooses the title, query and options (InvReportCatalog.h).
    TrptInventory(engine::Database& db, int number, const QString& reportTitle, bool paperIsA4);

    // The title band, column header and page footer; keeps the selection label
    // (right, on the line below the title) when the member takes a filter.
    void applyFrame(const std::vector<report::ListColumn>& columns);

  private:
    int number_;
    report::DatasetReportData data_;
};

using report::px;

// An element's font: `points` and bold.
void setPoints(report::ReportElement& element, int points, bool bold = false);

// A printed line of the reports (millimetres), and the 8 point texts on it.
inline constexpr double kLineMm = 4.5;
report::ReportLabel& addLineLabel(report::ReportBand& band, const QString& caption, double left, double width,
                                  Qt::Alignment alignment = Qt::AlignLeft, bool bold = false);
report::ReportDataField& addLineField(report::ReportBand& band, const QString& field, double left, double width,
                                      const QString& format = {}, Qt::Alignment alignment = Qt::AlignLeft,
                                      bool bold = false);

}  // namespace vorlix::inventory
