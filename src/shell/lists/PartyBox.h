// The read-only party box (customer or vendor) of a list's filter and find
// dialogs, watched by the dialog: a click, Ctrl+Enter or a typed character
// opens the picker (the character becomes its first key), Delete clears the
// choice; plain Enter and Escape stay the dialog's OK and Cancel.
#pragma once

#include <QString>
#include <functional>

class QEvent;
class QLineEdit;
class QWidget;

namespace vorlix::shell {

enum class PartyBoxAction { None, Pick, Clear };

// What an event on the box asks for; None leaves it to the box.
PartyBoxAction partyBoxEvent(QEvent* event);
// The character a key event typed, for the picker's first key; empty otherwise.
QString partyBoxFirstKey(QEvent* event);

// Does what an event on the box asks: clear(), or pick(first key); true when
// the event was taken (the dialog's eventFilter answer).
bool takePartyBoxEvent(QEvent* event, const std::function<void()>& clear,
                       const std::function<void(const QString& firstKey)>& pick);

// The box `name` of `dialog`: read-only, 30 digits wide, watched by `dialog`.
QLineEdit* makePartyBox(QWidget& dialog, const char* name);

}  // namespace vorlix::shell
