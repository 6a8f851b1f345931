// The item type and subtype choices of the picker and the list's filter dialog:
// names in alphabetical order, each holding its id, nothing chosen.
#pragma once

#include <QtGlobal>

class QComboBox;

namespace vorlix::inventory {

void fillItemTypes(QComboBox& combo);
// The subtypes of `typeId`, or every subtype for 0.
void fillItemSubtypes(QComboBox& combo, qint64 typeId);
// The id of the chosen entry, 0 when none is chosen.
qint64 chosenId(const QComboBox& combo);

}  // namespace vorlix::inventory
