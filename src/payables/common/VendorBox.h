// The read-only vendor box of the AP list filter and find dialogs:
// a click, Ctrl+Enter or a typed character opens the vendor picker (the
// character becomes its first key), Delete clears the vendor.
#pragma once

#include "shell/lists/PartyBox.h"

#include <QString>
#include <optional>

class QWidget;

namespace vorlix::payables {

// The box's keys and clicks: shell::partyBoxEvent.
using VendorBoxAction = shell::PartyBoxAction;
inline VendorBoxAction vendorBoxEvent(QEvent* event) {
    return shell::partyBoxEvent(event);
}
inline QString vendorBoxFirstKey(QEvent* event) {
    return shell::partyBoxFirstKey(event);
}

// The vendor picker over every vendor (suspended ones too) by name, starting
// on `currentId`, under `box` (the vendor box); nullopt when cancelled.
std::optional<qint64> pickVendor(qint64 currentId, const QString& firstKey, const QWidget& box);
// The vendor's name; empty for 0 or an unknown id.
QString vendorNameOf(qint64 vendorId);

}  // namespace vorlix::payables
