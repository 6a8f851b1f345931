/*
 * Takes the next item number and id in one callback on the control row, so both come from the same
 * exclusive open.
 */
#include "inventory/items/ItemNumbering.h"

#include "shell/masters/ControlTable.h"
#include "ui/language/Translate.h"

namespace vorlix::inventory {

std::optional<ItemNumbers> takeItemNumbers(engine::Database& db) {
    const shell::ControlTableAccess access{
        "ItemCtl.DAT", 100, std::chrono::milliseconds(1),
        _("Unable to open Item Control table exclusively...") + "\n" + _("Please try again later.")};
    ItemNumbers numbers{};
    const bool taken = shell::takeFromControlTable(db, access, [&](engine::Table& row) {
        numbers.itemNo = QString::number(shell::takeNumber(row, "NextItemNo", 1001));
        numbers.itemId = shell::takeId(row, "NextItemID", 10000);
    });
    // The struct starts with an empty number and id 0; nullopt keeps those from being used.
    if (!taken)
        return std::nullopt;
    return numbers;
}

}  // namespace vorlix::inventory
