// The item criterion of the inventory inquiry filters: the shell's item
// choice (a read-only edit with a picker button) under the names these
// filters use.
#pragma once

#include "shell/lists/ChoiceEdit.h"

namespace vorlix::inventory {

class ItemChoiceEdit : public shell::ChoiceEdit {
    Q_OBJECT
  public:
    explicit ItemChoiceEdit(QWidget* parent) : shell::ChoiceEdit(Kind::Item, parent) {}

    QLineEdit* const& editItem = edit;
    QToolButton* const& btnItem = button;

    qint64 itemId() const { return id(); }
    // Shows `description` for `id` (0 and an empty text: no item).
    void setItem(qint64 id, const QString& description) { setChoice(id, description); }
    // `id` with its description.
    void setItemId(qint64 id) { setId(id); }
};

// The description of item `id` in the lookup module's item table; empty when none.
QString itemDescriptionOf(qint64 id);

}  // namespace vorlix::inventory
