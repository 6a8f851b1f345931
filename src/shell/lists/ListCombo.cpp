/*
 * Fills combo boxes with names that carry their ids as item data, and reads or sets the choice by
 * id, with 0 for none. In a combo of fillIdCombo none is index -1; in one of fillLookupCombo it is
 * the blank first item, so pair the latter with chooseLookupId.
 */
#include "shell/lists/ListCombo.h"

#include "engine/Query.h"
#include "engine/Table.h"
#include "shell/ShellContext.h"
#include "shell/services/LookUpsData.h"

#include <QComboBox>

namespace vorlix::shell {

// The query must give the id as its first column and the name as its second.
void fillIdCombo(QComboBox& combo, const QString& sql) {
    combo.clear();
    engine::Query query(shell().database());
    query.setSql(sql);
    query.open();
    for (query.first(); !query.eof(); query.next())
        combo.addItem(query.field(1).asString(), query.field(0).asInteger());
    // Qt selects the first item added to an empty combo; this undoes it.
    combo.setCurrentIndex(-1);
}

qint64 chosenId(const QComboBox& combo) {
    return combo.currentIndex() < 0 ? 0 : combo.currentData().toLongLong();
}

QString chosenName(const QComboBox& combo) {
    return combo.currentIndex() < 0 ? QString() : combo.currentText();
}

void chooseId(QComboBox& combo, qint64 id) {
    // An id not in the combo also ends at -1, as findData answers that.
    combo.setCurrentIndex(id == 0 ? -1 : combo.findData(id));
}

void fillLookupCombo(QComboBox& combo, engine::Table TdmLookUps::*table, const char* idField,
                     const char* nameField) {
    // Read before clear, which would lose it, and restored at the end; if its row is gone, the
    // blank item is chosen.
    const qint64 chosen = chosenId(combo);
    combo.clear();
    combo.addItem(QString(), qint64(0));
    engine::Table& rows = TdmLookUps::ensureOpen(lookUps().*table);
    for (rows.first(); !rows.eof(); rows.next())
        combo.addItem(rows.fieldByName(nameField).asString(), rows.fieldByName(idField).asInteger());
    chooseLookupId(combo, chosen);
}

void chooseLookupId(QComboBox& combo, qint64 id) {
    const int at = combo.findData(id);
    combo.setCurrentIndex(at < 0 ? 0 : at);
}

}  // namespace vorlix::shell
