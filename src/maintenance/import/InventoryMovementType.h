// The code of an inventory movement kept by older versions as a text.
#pragma once

#include <QString>
#include <QVariant>

namespace vorlix::maintenance {

// The current TransType for an old text, compared exactly with the catalogue's
// words in the running language: "Adjust" 1, "Sale" 2, "Receipt" 3 when the
// description holds "PO:" anywhere and 4 otherwise, "Usage" 5; null for any other text.
QVariant inventoryMovementType(const QString& oldText, const QString& description);

}  // namespace vorlix::maintenance
