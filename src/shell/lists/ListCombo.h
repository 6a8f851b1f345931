// The lookup combos of the list filter dialogs: names shown, ids as item data.
#pragma once

#include <QString>

class QComboBox;

namespace vorlix::shell {

// Fills `combo` from `sql` (id, name), nothing chosen.
void fillIdCombo(QComboBox& combo, const QString& sql);
// The chosen id, 0 when nothing is chosen.
qint64 chosenId(const QComboBox& combo);
// The chosen name, empty when nothing is chosen.
QString chosenName(const QComboBox& combo);
// Chooses `id`; 0 or an id not listed chooses nothing.
void chooseId(QComboBox& combo, qint64 id);

}  // namespace vorlix::shell
