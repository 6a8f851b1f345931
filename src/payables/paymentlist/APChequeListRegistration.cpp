// Registration of the AP payment list: see APChequeListRegistration.h.
#include "payables/paymentlist/APChequeListRegistration.h"

#include "payables/paymentlist/APChequesForm.h"
#include "ui/windows/ListBringUp.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::payables {

// Call this before anything asks for the list by name. The opener finds the window through the
// name registered here, which is what makes its static_cast valid.
void registerAPChequeList() {
    ui::WindowRegistry& registry = ui::windowRegistry();
    registry.registerWindow("frmAPCheques", [] { return new TfrmAPCheques; });
    registry.registerOpener("VendorPayments", [](qint64 vendorId) {
        auto* list = static_cast<TfrmAPCheques*>(ui::windowRegistry().findOrCreate("frmAPCheques"));
        if (list == nullptr)
            return ui::WindowRegistry::OpenResult::Refused;
        // The list is filtered before it is brought up, so it appears with the vendor's payments
        // already selected.
        list->showVendorPayments(vendorId);
        ui::bringUpList(*list);
        return ui::WindowRegistry::OpenResult::Shown;
    });
}

}  // namespace vorlix::payables
