#include "payables/PayablesRegistration.h"

#include "payables/VendorForm.h"
#include "payables/VendorSearchForm.h"
#include "payables/VendorTypeMaster.h"
#include "shell/ShellContext.h"
#include "shell/masters/MasterListForm.h"
#include "ui/Dialogs.h"
#include "ui/Pickers.h"
#include "ui/Translate.h"
#include "ui/WindowRegistry.h"

namespace vorlix::payables {

namespace {

ui::WindowRegistry::OpenResult openVendor(qint64 id) {
    using Result = ui::WindowRegistry::OpenResult;
    if (!shell::shell().HasAccess("Vendors", _("Vendors")))
        return Result::Refused;
    auto* window = new TfrmVendor;
    const bool started = id == 0 ? window->startNew() : window->startEdit(id);
    if (!started) {
        if (id != 0)
            window->deleteLater();
        return id == 0 ? Result::Refused : Result::NotFound;
    }
    window->show();
    return Result::Shown;
}

}  // namespace

void registerPayables() {
    ui::registerPicker("Vendor", [](const ui::PickRequest& request) { return TfrmVendorSearch::instance().pick(request); });
    ui::windowRegistry().registerWindow(vendorTypeMaster().listWindow,
                                        [] { return new shell::TfrmMasterList(vendorTypeMaster()); });
    ui::windowRegistry().registerOpener("Vendor", openVendor);
}

}  // namespace vorlix::payables
