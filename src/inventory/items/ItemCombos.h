// The item type, subtype and warehouse choices of the picker and the filter dialogs:
// names in alphabetical order, each holding its id, nothing chosen.
#pragma once

#include <QtGlobal>

class QComboBox;

namespace vorlix::inventory {

void fillItemTypes(QComboBox& combo);
// The subtypes of `typeId`, or every subtype for 0.
void fillItemSubtypes(QComboBox& combo, qint64 typeId);
void fillWarehouses(QComboBox& combo);
// The id of the chosen entry, 0 when none is chosen.
qint64 chosenId(const QComboBox& combo);
// Chooses the entry holding `id`; none for 0 or an id not in the list.
void chooseId(QComboBox& combo, qint64 id);

}  // namespace vorlix::inventory
