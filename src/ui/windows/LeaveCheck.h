// The check an edit runs when the user leaves it. A mouse press on a button
// gives the button the focus before the press reaches it: a refusal shown at
// that moment would let the press go on and end as a click under the message,
// acting on the old value. So an edit left for a button by the mouse is
// checked when that button is pressed: a refusal takes the focus back to the
// edit, which lets the button go without a click, and an accepted value is
// stored before the button acts. Leaving by any other way checks at once.
#pragma once

#include <functional>

class QEvent;

namespace vorlix::ui {

// Runs `check` for `focusOut`, the FocusOut event of an edit: at once, or,
// when a button took the focus with the mouse, as that button is pressed (and
// at the latest once the events already waiting are handled, should no press
// come). `check` must not throw; it runs once.
void checkOnLeaving(const QEvent& focusOut, std::function<void()> check);

}  // namespace vorlix::ui
