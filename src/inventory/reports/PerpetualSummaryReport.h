// The three perpetual summaries: per item one line with the balance at the
// start of the chosen period, the period's receipts, adjustments and sales, and
// the balance at its end, worked back from today's quantity.
#pragma once

#include "engine/Table.h"
#include "inventory/reports/PerpetualReport.h"

namespace vorlix::inventory {

class TrptPerpetualSummary : public TrptPerpetualBase {
  public:
    // REQUIRES: 13 <= number <= 15.
    TrptPerpetualSummary(engine::Database& db, int number, bool paperIsA4);

    void openQuery() override;

    engine::Table tblIHist;  // ItemIDPeriodDate, ranged per item

  private:
    void qryIBalanceCalcFields(engine::Dataset& row);
    void buildGroups();

    // The fields every row reads and sets, found once per opening.
    struct SummaryFields {
        engine::Field *item = nullptr, *onHand = nullptr, *figures[5] = {};
        const engine::Field *year = nullptr, *period = nullptr, *type = nullptr, *quantity = nullptr,
                            *warehouse = nullptr;
    } fields_;
};

// clang-format off
class TrptPerpetualSummaryByItem final : public TrptPerpetualSummary { public: TrptPerpetualSummaryByItem(engine::Database& db, bool a4) : TrptPerpetualSummary(db, 13, a4) {} };
class TrptPerpetualSummaryByTypeItem final : public TrptPerpetualSummary { public: TrptPerpetualSummaryByTypeItem(engine::Database& db, bool a4) : TrptPerpetualSummary(db, 14, a4) {} };
class TrptPerpetualSummaryByTypeSubItem final : public TrptPerpetualSummary { public: TrptPerpetualSummaryByTypeSubItem(engine::Database& db, bool a4) : TrptPerpetualSummary(db, 15, a4) {} };
// clang-format on

}  // namespace vorlix::inventory
