// Pickers of other subsystems, reached by kind so that no subsystem includes a
// later one's windows: the ledger registers "GLAccount" and "GLSubAccount", the
// inventory "Item", and so on. A window that needs an account asks
// pick({"GLAccount", currentId, firstKey, baseFilter}, anchor), where the anchor
// is the box or grid cell it asks from (see PopupPlacement.h).
#pragma once

#include <QRect>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class QWidget;

namespace vorlix::ui {

struct PickRequest {
    QString kind;          // "GLAccount", "GLSubAccount", "Item", "Customer", "Vendor"
    QVariant currentId;    // the id to position on; null for none
    QString firstKey;      // a key typed in the caller's edit, searched first
    QString baseFilter;    // a filter the user cannot remove, e.g. "(AccountType = 3)"
    QString table;         // the sub-account list ("GLAcSub1".."GLAcSub3") for "GLSubAccount"
    bool allowSuspended = false;
    QString order;         // the list's index: the number's ("ItemNo", "GLAccount") from a number column or
                           // edit, else the name's or description's
    QString caption;       // empty: the picker's own
    bool finder = false;   // a list's Find: centred over the anchor (the list window), not under it
};

// Opens its window under `anchor` (global coordinates; null: where the window
// is) and answers the chosen id (null QVariant: "no sub-account"), or nullopt
// when cancelled.
using Picker = std::function<std::optional<QVariant>(const PickRequest&, const QRect& anchor)>;

void registerPicker(const QString& kind, Picker picker);
bool hasPicker(const QString& kind);
// Runs the picker of request.kind under `anchor`, the global rect of the box or
// grid cell that opened it; without one, says in the error box that it is not
// available and answers nullopt.
std::optional<QVariant> pick(const PickRequest& request, const QRect& anchor);

// Where a picker's window opens: under `anchor`, or centred over it for a
// finder, kept inside the screen (see PopupPlacement.h). A null anchor leaves
// the window where it is.
void placePicker(QWidget& picker, const PickRequest& request, const QRect& anchor);

}  // namespace vorlix::ui
