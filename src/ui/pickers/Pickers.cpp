/*
 * Keeps a map from kind to picker function and runs the one a request names. A picker has to be
 * registered before pick() is called for its kind. The picker function gets the request and anchor
 * unchanged and can pass both to placePicker() to position its window.
 */
#include "ui/dialogs/PopupPlacement.h"
#include "ui/pickers/Pickers.h"

#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QMap>

namespace vorlix::ui {

namespace {
QMap<QString, Picker>& pickers() {
    // Created on first use, so registration works even during static initialisation.
    static QMap<QString, Picker> registered;
    return registered;
}
}  // namespace

// Registering a kind again replaces its earlier picker.
void registerPicker(const QString& kind, Picker picker) { pickers().insert(kind, std::move(picker)); }

bool hasPicker(const QString& kind) { return pickers().contains(kind); }

std::optional<QVariant> pick(const PickRequest& request, const QRect& anchor) {
    const auto it = pickers().constFind(request.kind);
    if (it == pickers().constEnd()) {
        dialogs().error(_("The %1 window is not available.").arg(request.kind));
        return std::nullopt;
    }
    return (*it)(request, anchor);
}

void placePicker(QWidget& picker, const PickRequest& request, const QRect& anchor) {
    // Without an anchor even a finder takes the second branch.
    if (request.finder && !anchor.isNull())
        placeOver(picker, anchor);
    else
        placeUnder(picker, anchor);
}

}  // namespace vorlix::ui
