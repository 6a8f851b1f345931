// The keys of a picker: Enter anywhere in it chooses the current row and Esc
// cancels. A picker's OK and Cancel buttons are not shown, and Qt gives Enter
// only to a visible default button, so the keys are taken here instead.
#pragma once

class QDialog;

namespace vorlix::ui {

// From now on Enter (without Ctrl) accepts `picker` and Esc rejects it, from
// any of its controls that leaves the key to it.
void chooseWithEnter(QDialog& picker);

}  // namespace vorlix::ui
