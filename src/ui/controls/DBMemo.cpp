/*
 * Shows the bound field's text through a FieldLink and writes it back when the focus leaves. The
 * first key that changes the text starts the edit.
 */
#include "ui/controls/DBMemo.h"

#include <QKeyEvent>

namespace vorlix::ui {

DBMemo::DBMemo(QWidget* parent)
    : QPlainTextEdit(parent),
      link_(new FieldLink(
          this,
          [this](engine::Field* f) {
              setPlainText(f != nullptr ? f->text() : QString());
              setReadOnly(!link_->canModify());
          },
          [this](engine::Field& f) { f.setText(toPlainText()); })) {}

void DBMemo::keyPressEvent(QKeyEvent* event) {
    const QString before = toPlainText();
    QPlainTextEdit::keyPressEvent(event);
    // Comparing the texts keeps arrow keys and others that change nothing from starting an edit.
    if (!link_->modified() && toPlainText() != before)
        link_->beginEdit();
}

void DBMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    link_->updateRecordOnExit();
}

}  // namespace vorlix::ui
