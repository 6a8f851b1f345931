/*
 * Connects the receipt windows to the window registry, so that other code can open them by name
 * without knowing their classes. One entry creates the list window, and two openers take an id and
 * report how the opening went. The vendor opener finds the list through the name registered here,
 * so the two must keep the same spelling.
 */
#include "inventory/receipts/ReceiptsRegistration.h"

#include "engine/Table.h"
#include "inventory/receipts/InvReceiptForm.h"
#include "inventory/receipts/InvReceiptsFilterForm.h"
#include "inventory/receipts/InvReceiptsForm.h"
#include "inventory/receipts/ReceiptsFilter.h"
#include "shell/services/LookUpsData.h"
#include "ui/windows/WindowRegistry.h"

#include <QLineEdit>

namespace vorlix::inventory {

void registerReceipts() {
    ui::WindowRegistry& registry = ui::windowRegistry();
    registry.registerWindow("frmInvReceipts", [] { return new TfrmInvReceipts; });
    registry.registerOpener("InvReceipt", [](qint64 id) {
        TfrmInvReceipt* window = TfrmInvReceipt::openExisting(id);
        if (window == nullptr)
            return ui::WindowRegistry::OpenResult::NotFound;
        window->show();
        return ui::WindowRegistry::OpenResult::Shown;
    });
    registry.registerOpener("VendorReceipts", [](qint64 vendorId) {
        // The cast relies on the factory registered above, which creates a TfrmInvReceipts under
        // this name.
        auto* list = static_cast<TfrmInvReceipts*>(ui::windowRegistry().findOrCreate("frmInvReceipts"));
        if (list == nullptr)
            return ui::WindowRegistry::OpenResult::Refused;
        TfrmInvReceiptsFilter* filter = list->filterDialog();
        // The reset runs before the vendor id and name are set, so that it cannot undo them.
        filter->btnResetClick();
        filter->SelectedVendorID = vendorId;
        filter->editVendor->setText(shell::TdmLookUps::ensureOpen(shell::lookUps().tblVendor)
                                        .lookup({"VendorID"}, {vendorId}, "VendorName")
                                        .toString());
        list->mnuFilter->setChecked(true);
        // Warehouse 0 and an empty order number drop out, which leaves the vendor condition alone.
        list->applyFilter(receiptsFilterText(vendorId, 0, {}));
        if (list->isMinimized())
            list->showNormal();
        list->show();
        list->raise();
        return ui::WindowRegistry::OpenResult::Shown;
    });
}

}  // namespace vorlix::inventory
