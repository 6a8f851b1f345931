// The read-only vendor box of the AP list filter and find dialogs:
// a click, Ctrl+Enter or a typed character opens the vendor picker (the
// character becomes its first key), Delete clears the vendor.
#pragma once

#include <QString>
#include <optional>

class QEvent;

namespace vorlix::payables {

enum class VendorBoxAction { None, Pick, Clear };

// What an event on the box asks for; None leaves it to the box.
VendorBoxAction vendorBoxEvent(QEvent* event);
// The character a key event typed, for the picker's first key; empty otherwise.
QString vendorBoxFirstKey(QEvent* event);

// The vendor picker over every vendor (suspended ones too) by name, starting
// on `currentId`; nullopt when cancelled.
std::optional<qint64> pickVendor(qint64 currentId, const QString& firstKey);
// The vendor's name; empty for 0 or an unknown id.
QString vendorNameOf(qint64 vendorId);

}  // namespace vorlix::payables
