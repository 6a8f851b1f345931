/*
 * Makes the history and totals windows known by name, with a factory for each, and adds two
 * openers that take an item id. It has to run before code asks the registry to create these
 * windows. The history filter dialog is absent because its users get it through
 * ui::singleInstance.
 */
#include "inventory/history/InvHistoryRegistration.h"

#include "inventory/history/InvHistoryForm.h"
#include "inventory/history/InvTotalsFilterForm.h"
#include "inventory/history/InvTotalsForm.h"
#include "ui/WindowRegistry.h"

namespace vorlix::inventory {

void registerInvHistory() {
    using OpenResult = ui::WindowRegistry::OpenResult;
    ui::WindowRegistry& registry = ui::windowRegistry();
    registry.registerWindow("frmInvHistory", [] { return new TfrmInvHistory; });
    registry.registerWindow("frmInvTotals", [] { return new TfrmInvTotals; });
    registry.registerWindow("frmInvTotalsFilter", [] { return new TfrmInvTotalsFilter; });
    // Passes the item alone, so the warehouse defaults to 0 and the history covers all warehouses.
    registry.registerOpener("ItemHistory", [](qint64 id) {
        TfrmInvHistory::showOnItem(id);
        return OpenResult::Shown;
    });
    registry.registerOpener("ItemTotals", [](qint64 id) {
        TfrmInvTotals::showOnItem(id);
        return OpenResult::Shown;
    });
}

}  // namespace vorlix::inventory
