#include "inventory/InventoryRegistration.h"

#include "inventory/InventoryMasters.h"
#include "shell/MasterListForm.h"
#include "ui/WindowRegistry.h"

namespace vorlix::inventory {

namespace {

void registerMaster(const shell::MasterDescription& master) {
    ui::windowRegistry().registerWindow(master.listWindow,
                                        [&master] { return new shell::TfrmMasterList(master); });
}

}  // namespace

void registerInventory() {
    registerMaster(itemTypeMaster());
    registerMaster(itemSubtypeMaster());
    registerMaster(warehouseMaster());
    ui::windowRegistry().registerOpener("Warehouse", [](qint64 id) {
        return shell::TfrmMasterList::showOn(warehouseMaster(), id) ? ui::WindowRegistry::OpenResult::Shown
                                                                    : ui::WindowRegistry::OpenResult::Refused;
    });
}

}  // namespace vorlix::inventory
