/*
 * Makes inventory's windows, item picker and openers known to the shared registries under fixed
 * names, so other code can reach them without knowing their classes. Adjustments, history and
 * receipts register themselves first, then the rest is added here. Windows are given as factories
 * that construct a new form when called, while the picker works on one shared form.
 */
#include "inventory/InventoryRegistration.h"

#include "inventory/InventoryMasters.h"
#include "inventory/adjustments/AdjustmentsRegistration.h"
#include "inventory/history/InvHistoryRegistration.h"
#include "inventory/items/ItemSearchForm.h"
#include "inventory/receipts/ReceiptsRegistration.h"
#include "inventory/items/ItemsForm.h"
#include "inventory/reports/InvReportsForm.h"
#include "shell/masters/MasterListForm.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/pickers/Pickers.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::inventory {

namespace {

// The factory keeps a reference to the description, so the description must outlive the registry
// entry. The three passed in are static objects that last as long as the program.
void registerMaster(const shell::MasterDescription& master) {
    ui::windowRegistry().registerWindow(master.listWindow,
                                        [&master] { return new shell::TfrmMasterList(master); });
}

// The search form is a single shared instance, so each setting is written anew for every request;
// one left out would carry over from the previous pick. Anything but acceptance gives nullopt.
std::optional<QVariant> pickItem(const ui::PickRequest& request, const QRect& anchor) {
    TfrmItemSearch& picker = TfrmItemSearch::instance();
    picker.setWindowTitle(request.caption.isEmpty() ? _("Item") : request.caption);
    picker.setBaseFilter(request.baseFilter);
    // Only two orders exist: any request other than "ItemNo", an empty one included, sorts by
    // ItemDescription1.
    picker.setOrder(request.order == "ItemNo" ? "ItemNo" : "ItemDescription1");
    picker.SetItemID(request.currentId.toLongLong());
    // Only the first typed character is handed on, so "ab" gives 'a'; no text gives a null QChar.
    picker.FirstKey = request.firstKey.isEmpty() ? QChar() : request.firstKey.at(0);
    ui::placePicker(picker, request, anchor);
    if (ui::dialogs().runModal(picker) != QDialog::Accepted)
        return std::nullopt;
    return QVariant(picker.GetItemID());
}

}  // namespace

void registerInventory() {
    registerAdjustments();
    registerInvHistory();
    registerReceipts();
    ui::registerPicker("Item", pickItem);
    ui::windowRegistry().registerWindow("frmItems", [] { return new TfrmItems; });
    ui::windowRegistry().registerOpener("ItemsList", [](qint64 id) {
        return TfrmItems::open(id) ? ui::WindowRegistry::OpenResult::Shown : ui::WindowRegistry::OpenResult::Refused;
    });
    registerMaster(itemTypeMaster());
    registerMaster(itemSubtypeMaster());
    registerMaster(warehouseMaster());
    ui::windowRegistry().registerWindow("frmInvReports", [] { return new TfrmInvReports; });
    ui::windowRegistry().registerOpener("Warehouse", [](qint64 id) {
        return shell::TfrmMasterList::showOn(warehouseMaster(), id) ? ui::WindowRegistry::OpenResult::Shown
                                                                    : ui::WindowRegistry::OpenResult::Refused;
    });
}

}  // namespace vorlix::inventory
