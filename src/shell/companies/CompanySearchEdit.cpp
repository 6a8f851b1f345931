/*
 * Turns the keys pressed in a line edit into a selection in the list below it. The event filter
 * sees each key before the edit does: arrows move the selection, printable characters and
 * Backspace go through CompanyTypeAhead(), and other keys pass on to the edit. The owner's
 * callback runs after the list has changed.
 */
#include "shell/companies/CompanySearchEdit.h"

#include "shell/companies/CompanyTypeAhead.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

namespace vorlix::shell {

CompanySearchEdit::CompanySearchEdit(QLineEdit* edit, QListWidget* list, std::function<void()> selected,
                                     QObject* parent)
    : QObject(parent), edit_(edit), list_(list), selected_(std::move(selected)) {
    edit_->installEventFilter(this);
}

// The row must exist, since item() answers null outside the list.
void CompanySearchEdit::selectRow(int row) {
    list_->setCurrentRow(row);
    edit_->setText(list_->item(row)->text());
    edit_->selectAll();
    selected_();
}

bool CompanySearchEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return keyPress(key->key(), key->text());
    }
    return QObject::eventFilter(watched, event);
}

// True when the key is used up here.
bool CompanySearchEdit::keyPress(int key, const QString& text) {
    const int count = list_->count();
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
        // The clamp stops at both ends: in a list of 3, Down on row 2 stays at 2. With no current
        // row (-1), either key selects row 0.
        if (count > 0)
            selectRow(std::clamp(list_->currentRow() + (key == Qt::Key_Down ? 1 : -1), 0, count - 1));
        return true;
    }
    QChar typed;
    if (key == Qt::Key_Backspace)
        typed = kBackspace;
    else if (!text.isEmpty() && text.at(0).isPrint())
        typed = text.at(0);
    else
        return false;

    QStringList entries;
    for (int row = 0; row < count; ++row)
        entries << list_->item(row)->text();
    const TypeAheadState state{edit_->text(), edit_->hasSelectedText() ? edit_->selectionStart() : int(edit_->cursorPosition()),
                               int(edit_->selectedText().size())};
    const std::optional<TypeAheadMatch> match = CompanyTypeAhead(entries, state, typed);
    if (!match) {
        QApplication::beep();
        return true;
    }
    // The callback runs before the edit's text changes, so it should rely on the list.
    list_->setCurrentRow(match->row);
    selected_();
    if (typed == kBackspace)
        return false;  // the edit removes the character itself
    edit_->setText(match->edit.text);
    edit_->setSelection(match->edit.selectionStart, match->edit.selectionLength);
    return true;
}

}  // namespace vorlix::shell
