// The read-only party box (customer or vendor) of a list's filter and find
// dialogs, watched by the dialog: a click, Ctrl+Enter or a typed character
// opens the picker (the character becomes its first key), Delete clears the
// choice; plain Enter and Escape stay the dialog's OK and Cancel.
#pragma once

#include <QString>

class QEvent;

namespace vorlix::shell {

enum class PartyBoxAction { None, Pick, Clear };

// What an event on the box asks for; None leaves it to the box.
PartyBoxAction partyBoxEvent(QEvent* event);
// The character a key event typed, for the picker's first key; empty otherwise.
QString partyBoxFirstKey(QEvent* event);

}  // namespace vorlix::shell
