// The lookup combos of the list filter dialogs: names shown, ids as item data.
#pragma once

#include <QString>

class QComboBox;

namespace vorlix::engine {
class Table;
}

namespace vorlix::shell {

class TdmLookUps;

// Fills `combo` from `sql` (id, name), nothing chosen.
void fillIdCombo(QComboBox& combo, const QString& sql);
// The chosen id, 0 when nothing is chosen.
qint64 chosenId(const QComboBox& combo);
// The chosen name, empty when nothing is chosen.
QString chosenName(const QComboBox& combo);
// Chooses `id`; 0 or an id not listed chooses nothing.
void chooseId(QComboBox& combo, qint64 id);

// Fills `combo` with a blank item (id 0) and then the rows of the lookup copy
// `table` (`idField`, `nameField`), keeping the id chosen before; read with chosenId.
void fillLookupCombo(QComboBox& combo, engine::Table TdmLookUps::*table, const char* idField,
                     const char* nameField);
// Chooses `id` in a combo filled by fillLookupCombo; the blank item when 0 or not listed.
void chooseLookupId(QComboBox& combo, qint64 id);

}  // namespace vorlix::shell
