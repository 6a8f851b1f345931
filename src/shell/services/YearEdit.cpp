/*
 * Keeps a year editor's text in step with its field: data source signals and loss of focus bring
 * the display text, gaining focus brings the editing text, and an edit still pending in the link
 * is never overwritten by either.
 */
#include "shell/services/YearEdit.h"

#include "engine/Field.h"

namespace vorlix::shell {

void YearEdit::followDataSource(ui::DataSource* source) {
    for (auto signal : {&ui::DataSource::scrolled, &ui::DataSource::layoutChanged, &ui::DataSource::stateChanged})
        connect(source, signal, this, &YearEdit::showDisplayText);
    connect(source, &ui::DataSource::recordChanged, this, &YearEdit::showDisplayText);
    showDisplayText();
}

void YearEdit::showDisplayText() {
    if (!hasFocus() && !link().modified())
        if (engine::Field* f = link().field())
            setText(f->displayText());
}

void YearEdit::focusInEvent(QFocusEvent* event) {
    if (engine::Field* f = link().field(); f != nullptr && !link().modified())
        setText(f->text());
    // Comes after setText, so the base class handles the focus with the editing text already in
    // place.
    ui::DBEdit::focusInEvent(event);
}

void YearEdit::focusOutEvent(QFocusEvent* event) {
    ui::DBEdit::focusOutEvent(event);  // writes the typed text first
    showDisplayText();
}

}  // namespace vorlix::shell
