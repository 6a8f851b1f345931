/*
 * Decides what mouse and key events on a read-only party box mean and hands them to the dialog's
 * callbacks. partyBoxEvent classifies the event, partyBoxFirstKey extracts a typed character, and
 * takePartyBoxEvent joins the two for use in the dialog's event filter.
 */
#include "shell/lists/PartyBox.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace vorlix::shell {

PartyBoxAction partyBoxEvent(QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        return PartyBoxAction::Pick;
    if (event->type() != QEvent::KeyPress)
        return PartyBoxAction::None;
    auto* key = static_cast<QKeyEvent*>(event);
    // Tested before the typed-character check, because Delete can carry character 127, which
    // partyBoxFirstKey would accept as text.
    if (key->key() == Qt::Key_Delete)
        return PartyBoxAction::Clear;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && (key->modifiers() & Qt::ControlModifier))
        return PartyBoxAction::Pick;
    if (enter || key->key() == Qt::Key_Escape)
        return PartyBoxAction::None;  // OK and Cancel of the dialog
    if (!partyBoxFirstKey(event).isEmpty())
        return PartyBoxAction::Pick;
    return PartyBoxAction::None;
}

QString partyBoxFirstKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return {};
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // The bound of 28 shuts out Backspace (8), Tab (9), Enter (13) and Escape (27), while a space
    // (32) passes. Ctrl and Alt combinations are left for shortcuts.
    if (text.size() == 1 && text[0].unicode() >= 28 &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return text;
    return {};
}

bool takePartyBoxEvent(QEvent* event, const std::function<void()>& clear,
                       const std::function<void(const QString& firstKey)>& pick) {
    switch (partyBoxEvent(event)) {
        case PartyBoxAction::None:
            return false;
        case PartyBoxAction::Clear:
            clear();
            return true;
        case PartyBoxAction::Pick:
            // After a click or Ctrl+Enter the first key is empty, so the picker opens without a
            // typed start.
            pick(partyBoxFirstKey(event));
            return true;
    }
    return false;
}

QLineEdit* makePartyBox(QWidget& dialog, const char* name) {
    auto* box = new QLineEdit(&dialog);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setMinimumWidth(dialog.fontMetrics().horizontalAdvance('0') * 30);
    // The dialog must override eventFilter and pass the box's events to takePartyBoxEvent;
    // otherwise clicks and keys do not open the picker.
    box->installEventFilter(&dialog);
    return box;
}

}  // namespace vorlix::shell
