// What closing an entry window over one record does, for every entry window:
// nothing pending closes at once; an untouched new record is dropped without a
// word; otherwise "Do you want to save changes?": Yes saves and closes only
// when the save succeeded, No drops the edits and closes, Cancel stays.
// The save runs here rather than through a close() of its own: a window being
// closed ignores another close() from inside its close event.
#pragma once

#include <QCloseEvent>
#include <QWidget>
#include <functional>

namespace vorlix::ui {

struct EntryCloseRule {
    bool pending = false;       // edits or a new record not yet saved
    bool untouchedNew = false;  // a new record nobody changed
    std::function<bool()> save;  // OK's work; false when refused (the message shown)
    std::function<void()> drop;  // Cancel's work on the record
};

void closeEntryWindow(QWidget& window, QCloseEvent& event, const EntryCloseRule& rule);

}  // namespace vorlix::ui
