// Registration of the AP invoice list: see APInvoiceListRegistration.h.
#include "payables/invoicelist/APInvoiceListRegistration.h"

#include "payables/invoicelist/APInvoicesForm.h"
#include "ui/windows/ListBringUp.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::payables {

// Makes the list known by name to the window registry and adds an opener that shows it for one
// vendor. The opener finds or creates the list, filters it, and only then brings it up.
void registerAPInvoiceList() {
    ui::WindowRegistry& registry = ui::windowRegistry();
    registry.registerWindow("frmAPInvoices", [] { return new TfrmAPInvoices; });
    registry.registerOpener("VendorInvoices", [](qint64 vendorId) {
        // The cast relies on the registration above, which makes a TfrmAPInvoices under this name.
        auto* list = static_cast<TfrmAPInvoices*>(ui::windowRegistry().findOrCreate("frmAPInvoices"));
        if (list == nullptr)
            return ui::WindowRegistry::OpenResult::Refused;
        list->showVendorInvoices(vendorId);
        ui::bringUpList(*list);
        return ui::WindowRegistry::OpenResult::Shown;
    });
}

}  // namespace vorlix::payables
