// The five perpetual movement reports: per item (or item and warehouse) the
// balance at the start of the chosen period, worked back from today's quantity,
// then each movement of the period with the balance after it.
#pragma once

#include "engine/Table.h"
#include "inventory/reports/PerpetualReport.h"

namespace vorlix::inventory {

class TrptPerpetual : public TrptPerpetualBase {
  public:
    // REQUIRES: 8 <= number <= 12.
    TrptPerpetual(engine::Database& db, int number, bool paperIsA4);

    void openQuery() override;

    engine::Table tblIHist;   // the movement lines of the period
    engine::Table tblIHist1;  // the roll-back to the period's start
    double RunningBalance = 0;

  private:
    void buildGroups();
    void buildDetail();
    void buildMovements();
    void MasterBeforePrint();
    void QRSubDetail1BeforePrint(bool& print);
    bool counts(const engine::Table& history) const;
    // The key range of the line's history from (year, period) on; a null
    // period leaves the end open.
    QVariantList historyKey(bool withPeriod) const;

    bool perWarehouse_;
    report::DatasetReportData historyData_;
    report::ReportGroup* itemGroup_ = nullptr;
    report::ReportElement *itemNo_ = nullptr, *description_ = nullptr;
    report::ReportLabel *openingBalance_ = nullptr, *typeText_ = nullptr, *balance_ = nullptr;
};

// clang-format off
class TrptPerpetualByItem final : public TrptPerpetual { public: TrptPerpetualByItem(engine::Database& db, bool a4) : TrptPerpetual(db, 8, a4) {} };
class TrptPerpetualByItemWhse final : public TrptPerpetual { public: TrptPerpetualByItemWhse(engine::Database& db, bool a4) : TrptPerpetual(db, 9, a4) {} };
class TrptPerpetualByTypeItem final : public TrptPerpetual { public: TrptPerpetualByTypeItem(engine::Database& db, bool a4) : TrptPerpetual(db, 10, a4) {} };
class TrptPerpetualByTypeItemWhse final : public TrptPerpetual { public: TrptPerpetualByTypeItemWhse(engine::Database& db, bool a4) : TrptPerpetual(db, 11, a4) {} };
class TrptPerpetualByTypeSubItem final : public TrptPerpetual { public: TrptPerpetualByTypeSubItem(engine::Database& db, bool a4) : TrptPerpetual(db, 12, a4) {} };
// clang-format on

}  // namespace vorlix::inventory
