/*
 * Two callbacks given to a FieldLink carry the text: one shows the field, the other writes the
 * edit's text back. Typing starts the edit, and Enter or leaving hands the text over.
 */
#include "ui/controls/DBEdit.h"

namespace vorlix::ui {

DBEdit::DBEdit(QWidget* parent)
    : QLineEdit(parent),
      link_(new FieldLink(
          this,
          [this](engine::Field* f) {
              setText(f != nullptr ? f->text() : QString());
              setCursorPosition(0);  // a value longer than the edit shows its start
              setReadOnly(!link_->canModify());
              const bool sized = f != nullptr && f->type() == engine::FieldType::String && f->size() > 0;
              setMaxLength(sized ? f->size() : 32767);  // 32767 is QLineEdit's own default
          },
          [this](engine::Field& f) { f.setText(text()); })) {
    // textEdited fires for the user's typing, not for setText, so showing a field starts no edit.
    connect(this, &QLineEdit::textEdited, link_, [this] {
        if (!link_->modified())
            link_->beginEdit();
    });
    connect(this, &QLineEdit::editingFinished, link_, &FieldLink::updateRecordOnExit);
}

}  // namespace vorlix::ui
