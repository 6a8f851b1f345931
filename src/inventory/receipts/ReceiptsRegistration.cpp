#include "inventory/receipts/ReceiptsRegistration.h"

#include "inventory/receipts/InvReceiptsForm.h"
#include "inventory/receipts/ReceiptsFilter.h"
#include "ui/WindowRegistry.h"

namespace vorlix::inventory {

void registerReceipts() {
    ui::WindowRegistry& registry = ui::windowRegistry();
    registry.registerWindow("frmInvReceipts", [] { return new TfrmInvReceipts; });
    registry.registerOpener("VendorReceipts", [](qint64 vendorId) {
        auto* list = static_cast<TfrmInvReceipts*>(ui::windowRegistry().findOrCreate("frmInvReceipts"));
        if (list == nullptr)
            return ui::WindowRegistry::OpenResult::Refused;
        list->mnuFilter->setChecked(true);
        list->applyFilter(receiptsFilterText(vendorId, 0, {}));
        if (list->isMinimized())
            list->showNormal();
        list->show();
        list->raise();
        return ui::WindowRegistry::OpenResult::Shown;
    });
}

}  // namespace vorlix::inventory
