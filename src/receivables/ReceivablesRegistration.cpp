#include "receivables/ReceivablesRegistration.h"

#include "receivables/ReceivablesMasters.h"
#include "receivables/customers/CustomersListForm.h"
#include "shell/masters/MasterListForm.h"
#include "ui/WindowRegistry.h"

namespace vorlix::receivables {

void registerReceivables() {
    for (const shell::MasterDescription* master : {&taxMaster(), &salesmanMaster(), &customerTypeMaster()})
        ui::windowRegistry().registerWindow(master->listWindow, [master] { return new shell::TfrmMasterList(*master); });
    ui::windowRegistry().registerWindow("frmCustomers", [] { return new TfrmCustomers; });
    ui::windowRegistry().registerOpener("CustomersList", [](qint64 id) {
        return TfrmCustomers::open(id) ? ui::WindowRegistry::OpenResult::Shown : ui::WindowRegistry::OpenResult::Refused;
    });
    ui::windowRegistry().registerOpener("Tax", [](qint64 id) {
        return shell::TfrmMasterList::showOn(taxMaster(), id) ? ui::WindowRegistry::OpenResult::Shown
                                                              : ui::WindowRegistry::OpenResult::Refused;
    });
}

}  // namespace vorlix::receivables
