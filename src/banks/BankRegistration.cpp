#include "banks/BankRegistration.h"

#include "banks/BankMaster.h"
#include "shell/masters/MasterListForm.h"
#include "ui/WindowRegistry.h"

namespace vorlix::banks {

void registerBanks() {
    ui::windowRegistry().registerWindow(bankMaster().listWindow,
                                        [] { return new shell::TfrmMasterList(bankMaster()); });
    ui::windowRegistry().registerOpener("Bank", [](qint64 id) {
        return shell::TfrmMasterList::showOn(bankMaster(), id) ? ui::WindowRegistry::OpenResult::Shown
                                                               : ui::WindowRegistry::OpenResult::Refused;
    });
}

}  // namespace vorlix::banks
