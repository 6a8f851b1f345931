/*
 * Decides whether a close event is accepted, calling the rule's save or drop on the way; both must
 * be set whenever something is pending.
 */
#include "ui/windows/EntryClose.h"

#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

namespace vorlix::ui {

void closeEntryWindow(QWidget& window, QCloseEvent& event, const EntryCloseRule& rule) {
    if (!rule.pending)
        return event.accept();
    if (rule.untouchedNew) {
        rule.drop();
        return event.accept();
    }
    // Restored first, so the question does not appear over a minimised window.
    if (window.isMinimized())
        window.showNormal();
    switch (dialogs().yesNoCancel(_("Do you want to save changes?"))) {
        case Answer::Yes:
            // A refused save answers false, which keeps the window open with its edits.
            event.setAccepted(rule.save());
            return;
        case Answer::No:
            rule.drop();
            return event.accept();
        default:
            return event.ignore();
    }
}

}  // namespace vorlix::ui
