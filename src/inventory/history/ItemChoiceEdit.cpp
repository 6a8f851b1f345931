/*
 * Finds an item's description in the shared item table, opening that table when needed; id 0 means
 * no item and skips the lookup.
 */
#include "inventory/history/ItemChoiceEdit.h"

#include "engine/Table.h"
#include "shell/services/LookUpsData.h"

namespace vorlix::inventory {

QString itemDescriptionOf(qint64 id) {
    if (id == 0)
        return {};
    engine::Table& items = shell::TdmLookUps::ensureOpen(shell::lookUps().tblItem);
    return items.lookup({"ItemID"}, {id}, "ItemDescription").toString();
}

}  // namespace vorlix::inventory
