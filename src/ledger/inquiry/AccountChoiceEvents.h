// The events of a wizard's GL account choice: its read-only account edits
// (number and name) and its sub-account lists, as the GL reports and GL
// charts wizards handle them.
#pragma once

#include <QChar>
#include <functional>

class QEvent;
class QObject;

namespace vorlix::ledger {

// In an account edit (`accountEdit`) a click or Ctrl+Enter runs `pick` with
// no key, a typed character runs it with that key, Delete runs `clear` and
// Escape is swallowed; Delete in a GLFilterSubAccountList empties it. True
// when the event was handled here (the window's filter then returns true).
bool accountChoiceEvent(QObject* watched, QEvent* event, bool accountEdit,
                        const std::function<void(QChar)>& pick, const std::function<void()>& clear);

}  // namespace vorlix::ledger
