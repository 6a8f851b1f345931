/*
 * Hands the window registry two callbacks: one creates a fresh list window, the other looks up a
 * stored adjustment by id and shows it, answering NotFound without showing anything when
 * openExisting returns nullptr.
 */
#include "inventory/adjustments/AdjustmentsRegistration.h"

#include "inventory/adjustments/InvAdjustmentForm.h"
#include "inventory/adjustments/InvAdjustmentsForm.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::inventory {

void registerAdjustments() {
    ui::WindowRegistry& registry = ui::windowRegistry();
    registry.registerWindow("frmInvAdjustments", [] { return new TfrmInvAdjustments; });
    registry.registerOpener("InvAdjustment", [](qint64 id) {
        TfrmInvAdjustment* window = TfrmInvAdjustment::openExisting(id);
        if (window == nullptr)
            return ui::WindowRegistry::OpenResult::NotFound;
        window->show();
        return ui::WindowRegistry::OpenResult::Shown;
    });
}

}  // namespace vorlix::inventory
