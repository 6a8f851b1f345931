// Pickers of other subsystems, reached by kind so that no subsystem includes a
// later one's windows: the ledger registers "GLAccount" and "GLSubAccount", the
// inventory "Item", and so on. A window that needs an account asks
// pick({"GLAccount", currentId, firstKey, baseFilter}).
#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace vorlix::ui {

struct PickRequest {
    QString kind;          // "GLAccount", "GLSubAccount", "Item", "Customer", "Vendor"
    QVariant currentId;    // the id to position on; null for none
    QString firstKey;      // a key typed in the caller's edit, searched first
    QString baseFilter;    // a filter the user cannot remove, e.g. "(AccountType = 3)"
    QString table;         // the sub-account list ("GLAcSub1".."GLAcSub3") for "GLSubAccount"
    bool allowSuspended = false;
    QString order;         // the list's index: "ItemNo" from a number column or edit, else the description's
    QString caption;       // empty: the picker's own
};

// Answers the chosen id (null QVariant: "no sub-account"), or nullopt when cancelled.
using Picker = std::function<std::optional<QVariant>(const PickRequest&)>;

void registerPicker(const QString& kind, Picker picker);
bool hasPicker(const QString& kind);
// Runs the picker of request.kind; without one, says in the error box that it is
// not available and answers nullopt.
std::optional<QVariant> pick(const PickRequest& request);

}  // namespace vorlix::ui
