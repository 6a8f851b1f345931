// The vendor box of the AP invoice list's dialogs: see VendorBox.h.
#include "payables/common/VendorBox.h"

#include "engine/Table.h"
#include "shell/services/LookUpsData.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"

namespace vorlix::payables {

// The callers change their vendor only when a value comes back, so nullopt leaves the earlier
// choice standing.
std::optional<qint64> pickVendor(qint64 currentId, const QString& firstKey, const QWidget& box) {
    ui::PickRequest request;
    request.kind = "Vendor";
    request.currentId = currentId;
    request.firstKey = firstKey;
    // Documents of a suspended vendor must stay reachable through the lists' filter and find
    // dialogs.
    request.allowSuspended = true;
    request.order = "VendorName1";
    request.caption = _("Vendor");
    if (const std::optional<QVariant> chosen = ui::pick(request, ui::globalRect(box)))
        return chosen->toLongLong();
    return std::nullopt;
}

QString vendorNameOf(qint64 vendorId) {
    // 0 stands for no vendor in the dialogs, so it is answered without opening the lookup table.
    if (vendorId <= 0)
        return {};
    engine::Table& vendors = shell::TdmLookUps::ensureOpen(shell::lookUps().tblVendor);
    return vendors.lookup({"VendorID"}, {vendorId}, "VendorName").toString();
}

}  // namespace vorlix::payables
