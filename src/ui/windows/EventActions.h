// Small actions bound to one widget's events, for the windows' shared gestures:
// Enter in a list runs its row command, a double click on a button panel gives
// the window back its first size, a character typed in a list starts its Find.
// Each binding is an event filter owned by the widget; the event is taken, so nothing else sees it.
#pragma once

#include <QChar>
#include <QWidget>
#include <functional>

namespace vorlix::ui {

// `action` runs when `target` receives Return or the keypad's Enter.
void onEnterKey(QWidget& target, std::function<void()> action);

// `action` runs with the character when a printable key (no Ctrl or Alt, not
// Delete) is typed in `target`.
void onTypedCharacter(QWidget& target, std::function<void(QChar)> action);

// `action` runs on a double click on `target`.
void onDoubleClick(QWidget& target, std::function<void()> action);

}  // namespace vorlix::ui
