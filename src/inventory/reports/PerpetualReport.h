// What the perpetual reports share (the movement reports and the summaries):
// the fiscal period and warehouse the wizard hands over, and the period label
// of the title band.
#pragma once

#include "inventory/reports/InventoryReport.h"

namespace vorlix::inventory {

class TrptPerpetualBase : public TrptInventory {
  public:
    // Set by the wizard before openQuery().
    int SelectedWarehouseID = 0;  // 0: every warehouse
    int SelectedYear = 0;         // GLYear
    int SelectedPeriod = 0;       // GLPeriod 1..12

    report::ReportLabel* lblPeriod = nullptr;

    // The period text, on the title band's upper line when there is a
    // selection text, else on the lower one.
    void setPeriodText(const QString& text);

  protected:
    TrptPerpetualBase(engine::Database& db, int number, const QString& reportTitle, bool paperIsA4);
    // The frame with the period label; the selection moves to the lower line.
    void applyPeriodFrame(const std::vector<report::ListColumn>& columns);
};

}  // namespace vorlix::inventory
