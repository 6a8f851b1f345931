#include "payables/PayablesRegistration.h"

#include "payables/VendorForm.h"
#include "payables/VendorSearchForm.h"
#include "payables/VendorTypeMaster.h"
#include "payables/vendorlist/VendorsForm.h"
#include "shell/ShellContext.h"
#include "shell/masters/MasterListForm.h"
#include "ui/Dialogs.h"
#include "ui/Pickers.h"
#include "ui/Translate.h"
#include "ui/WindowRegistry.h"

namespace vorlix::payables {

namespace {

std::optional<QVariant> pickVendor(const ui::PickRequest& request) {
    TfrmVendorSearch& picker = TfrmVendorSearch::instance();
    picker.setWindowTitle(request.caption.isEmpty() ? _("Vendor") : request.caption);
    picker.setBaseFilter(request.baseFilter);
    picker.setOrder(request.order == "VendorNo" ? "VendorNo" : "VendorName1");
    picker.AllowSuspended = request.allowSuspended;
    picker.SetVendorID(request.currentId.toLongLong());
    picker.FirstKey = request.firstKey.isEmpty() ? QChar() : request.firstKey.at(0);
    if (ui::dialogs().runModal(picker) != QDialog::Accepted)
        return std::nullopt;
    return QVariant(picker.GetVendorID());
}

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
    ui::registerPicker("Vendor", pickVendor);
    ui::windowRegistry().registerWindow(vendorTypeMaster().listWindow,
                                        [] { return new shell::TfrmMasterList(vendorTypeMaster()); });
    ui::windowRegistry().registerOpener("Vendor", openVendor);
    ui::windowRegistry().registerWindow("frmVendors", [] { return new TfrmVendors; });
    ui::windowRegistry().registerOpener("VendorsList", [](qint64 id) {
        return TfrmVendors::open(id) ? ui::WindowRegistry::OpenResult::Shown : ui::WindowRegistry::OpenResult::Refused;
    });
}

}  // namespace vorlix::payables
