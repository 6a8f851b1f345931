// The vendor box of the AP invoice list's dialogs: see VendorBox.h.
#include "payables/common/VendorBox.h"

#include "engine/Table.h"
#include "shell/services/LookUpsData.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"

#include <QKeyEvent>

namespace vorlix::payables {

VendorBoxAction vendorBoxEvent(QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        return VendorBoxAction::Pick;
    if (event->type() != QEvent::KeyPress)
        return VendorBoxAction::None;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Delete)
        return VendorBoxAction::Clear;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && (key->modifiers() & Qt::ControlModifier))
        return VendorBoxAction::Pick;
    if (enter || key->key() == Qt::Key_Escape)
        return VendorBoxAction::None;  // OK and Cancel of the dialog
    if (!vendorBoxFirstKey(event).isEmpty())
        return VendorBoxAction::Pick;
    return VendorBoxAction::None;
}

QString vendorBoxFirstKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return {};
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.size() == 1 && text[0].unicode() >= 28 &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return text;
    return {};
}

std::optional<qint64> pickVendor(qint64 currentId, const QString& firstKey) {
    ui::PickRequest request;
    request.kind = "Vendor";
    request.currentId = currentId;
    request.firstKey = firstKey;
    request.allowSuspended = true;
    request.order = "VendorName1";
    request.caption = _("Vendor");
    if (const std::optional<QVariant> chosen = ui::pick(request))
        return chosen->toLongLong();
    return std::nullopt;
}

QString vendorNameOf(qint64 vendorId) {
    if (vendorId <= 0)
        return {};
    engine::Table& vendors = shell::TdmLookUps::ensureOpen(shell::lookUps().tblVendor);
    return vendors.lookup({"VendorID"}, {vendorId}, "VendorName").toString();
}

}  // namespace vorlix::payables
