/*
 * Fills combo boxes with names from the database, keeping each row's id as item data, and
 * translates between the chosen entry and its id. Id 0 stands for no choice throughout, so callers
 * need not deal with index -1.
 */
#include "inventory/items/ItemCombos.h"

#include "engine/Query.h"
#include "shell/ShellContext.h"

#include <QComboBox>

namespace vorlix::inventory {
namespace {

// Expects the id in column 0 and the name in column 1. The SQL must contain :type exactly when
// typeId is not 0.
void fill(QComboBox& combo, const QString& sql, qint64 typeId) {
    combo.clear();
    engine::Query query(shell::shell().database());
    query.setSql(sql);
    if (typeId != 0)
        query.setParam("type", typeId);
    query.open();
    for (query.first(); !query.eof(); query.next())
        combo.addItem(query.field(1).asString(), query.field(0).asInteger());
    // Qt selects the first entry added to an empty combo, so the choice is cleared again.
    combo.setCurrentIndex(-1);
}

}  // namespace

void fillItemTypes(QComboBox& combo) {
    fill(combo, "SELECT ItemTypeID, TypeName FROM ItemType ORDER BY UPPER(TypeName)", 0);
}

void fillItemSubtypes(QComboBox& combo, qint64 typeId) {
    if (typeId == 0)
        fill(combo, "SELECT ItemSubtypeID, SubtypeName FROM ItemSubtype ORDER BY UPPER(SubtypeName)", 0);
    else
        fill(combo,
             "SELECT ItemSubtypeID, SubtypeName FROM ItemSubtype WHERE ItemTypeID = :type ORDER BY UPPER(SubtypeName)",
             typeId);
}

void fillWarehouses(QComboBox& combo) {
    fill(combo, "SELECT WarehouseID, WarehouseName FROM Warehse ORDER BY UPPER(WarehouseName)", 0);
}

void chooseId(QComboBox& combo, qint64 id) {
    // findData gives -1 for an unknown id, which also leaves nothing chosen.
    combo.setCurrentIndex(id == 0 ? -1 : combo.findData(id));
}

qint64 chosenId(const QComboBox& combo) {
    return combo.currentIndex() < 0 ? 0 : combo.currentData().toLongLong();
}

}  // namespace vorlix::inventory
