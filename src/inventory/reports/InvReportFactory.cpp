/*
 * Builds the report form for a wizard number and passes the user's choices on to it.
 * createInvReport picks a maker by position, and applyInvReportChoice then writes the filter into
 * the query text, so it has to run before the query is opened.
 */
#include "inventory/reports/InvReportFactory.h"

#include "inventory/reports/PerpetualDetailReport.h"
#include "inventory/reports/PerpetualSummaryReport.h"
#include "inventory/reports/ValuationReport.h"
#include "report/engine/ReportLabel.h"

namespace vorlix::inventory {

namespace {

// Gives the differing form classes one function signature, so that their makers fit in a plain
// array of pointers.
template <class Form>
std::unique_ptr<TrptInventory> make(engine::Database& db, bool paperIsA4) {
    return std::make_unique<Form>(db, paperIsA4);
}

using Maker = std::unique_ptr<TrptInventory> (*)(engine::Database&, bool);

// In the wizard's order.
constexpr Maker kMakers[16] = {
    make<TrptValueByItem>,
    make<TrptValueByItemWhse>,
    make<TrptValueByType>,
    make<TrptValueByTypeItem>,
    make<TrptValueByTypeItemWhse>,
    make<TrptValueByTypeSub>,
    make<TrptValueByTypeSubItem>,
    make<TrptValueByGLAccountItem>,
    make<TrptPerpetualByItem>,
    make<TrptPerpetualByItemWhse>,
    make<TrptPerpetualByTypeItem>,
    make<TrptPerpetualByTypeItemWhse>,
    make<TrptPerpetualByTypeSubItem>,
    make<TrptPerpetualSummaryByItem>,
    make<TrptPerpetualSummaryByTypeItem>,
    make<TrptPerpetualSummaryByTypeSubItem>,
};

}  // namespace

// The number indexes the array directly, so the caller must keep it within 0 to 15.
std::unique_ptr<TrptInventory> createInvReport(int number, engine::Database& db, bool paperIsA4) {
    return kMakers[number](db, paperIsA4);
}

void applyInvReportChoice(TrptInventory& report, const InvReportChoice& choice, int year, int period) {
    const InvReportEntry& entry = invReport(report.number());
    const InvReportFilter filter = invReportFilter(entry, choice);
    if (report.lblSelection)
        report.lblSelection->caption = filter.selection;
    // Replaces the whole placeholder line of the query. Without conditions the line stays as it
    // is, which also covers reports whose filterLine is -1.
    if (!filter.whereLine.isEmpty())
        report.qryIBalance.sql[entry.filterLine] = filter.whereLine;
    // The class of the form, not the period flag of the entry, decides whether the period is
    // passed on.
    auto* perpetual = dynamic_cast<TrptPerpetualBase*>(&report);
    if (perpetual == nullptr)
        return;
    perpetual->setPeriodText(invReportPeriodText(period, year));
    // The combo may still hold a warehouse chosen for another report, so 0 is passed when this
    // report does not offer the option.
    perpetual->SelectedWarehouseID = entry.warehouse ? choice.warehouseId : 0;
    perpetual->SelectedYear = year;
    perpetual->SelectedPeriod = period;
}

}  // namespace vorlix::inventory
