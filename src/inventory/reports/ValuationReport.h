// The eight stock valuation reports: quantity on hand times unit cost, grouped
// by item, warehouse, type, subtype or inventory GL account. One family class
// lays out any member from the wizard's number (0..7); the members' own
// classes below only name them.
#pragma once

#include "inventory/reports/InventoryReport.h"

#include <QHash>

namespace vorlix::inventory {

struct ValuationLayout;

class TrptValuation : public TrptInventory {
  public:
    // REQUIRES: 0 <= number <= 7.
    TrptValuation(engine::Database& db, int number, bool paperIsA4);

    void openQuery() override;

    // The quantity column's caption, the same in every language.
    static constexpr const char* kQuantityCaption = "Cantidad en Stock";

  private:
    void qryIBalanceCalcFields(engine::Dataset& row);
    void buildDetail(const ValuationLayout& layout);
    void buildGroups(const ValuationLayout& layout);
    void buildSummary(const ValuationLayout& layout);
    void addItemFooter(report::ReportGroup& item, const ValuationLayout& layout);
    void addValueFooter(report::ReportGroup& group, const QString& caption, const QString& nameField,
                        double captionLeft, const ValuationLayout& layout, bool onlyWhenSeveral);

    QHash<qint64, QVariant> costingMethods_;  // by ItemTypeID, read when the query opens
    // The row's fields, found once per opening (every row of a big report asks).
    struct RowFields {
        engine::Field *typeId = nullptr, *costingMethod = nullptr, *standardCost = nullptr, *wgtAvgCost = nullptr,
                      *quantity = nullptr, *unitCost = nullptr, *value = nullptr;
    } fields_;
    QString quantityField_, valueField_;
};

// clang-format off
class TrptValueByItem final : public TrptValuation { public: TrptValueByItem(engine::Database& db, bool a4) : TrptValuation(db, 0, a4) {} };
class TrptValueByItemWhse final : public TrptValuation { public: TrptValueByItemWhse(engine::Database& db, bool a4) : TrptValuation(db, 1, a4) {} };
class TrptValueByType final : public TrptValuation { public: TrptValueByType(engine::Database& db, bool a4) : TrptValuation(db, 2, a4) {} };
class TrptValueByTypeItem final : public TrptValuation { public: TrptValueByTypeItem(engine::Database& db, bool a4) : TrptValuation(db, 3, a4) {} };
class TrptValueByTypeItemWhse final : public TrptValuation { public: TrptValueByTypeItemWhse(engine::Database& db, bool a4) : TrptValuation(db, 4, a4) {} };
class TrptValueByTypeSub final : public TrptValuation { public: TrptValueByTypeSub(engine::Database& db, bool a4) : TrptValuation(db, 5, a4) {} };
class TrptValueByTypeSubItem final : public TrptValuation { public: TrptValueByTypeSubItem(engine::Database& db, bool a4) : TrptValuation(db, 6, a4) {} };
class TrptValueByGLAccountItem final : public TrptValuation { public: TrptValueByGLAccountItem(engine::Database& db, bool a4) : TrptValuation(db, 7, a4) {} };
// clang-format on

}  // namespace vorlix::inventory
