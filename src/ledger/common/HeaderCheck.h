// A document header's save check as the entry windows of adjustments and
// receipts run it: a warning is asked first and, once accepted, the check runs
// again without warnings; a refusal is shown as an error. Works with any check
// whose refusal carries `message`, `warningOnly` and `focus`.
#pragma once

#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QWidget>

namespace vorlix::ledger {

// `check(bool withWarnings)` answers the refusal or nullopt; `controlAt(focus)`
// the control a refusal names, which gets the focus when the user is stopped.
// True when the header may be stored; false after Cancel on the warning
// ("Warning", Cancel the default) or the refusal's error.
template <class Check, class ControlAt>
bool headerCheckPassed(const Check& check, const ControlAt& controlAt) {
    auto refusal = check(true);
    if (refusal && refusal->warningOnly) {
        if (ui::dialogs().okCancel(refusal->message, ui::Answer::Cancel, _("Warning")) != ui::Answer::Ok) {
            controlAt(refusal->focus)->setFocus();
            return false;
        }
        refusal = check(false);
    }
    if (refusal) {
        controlAt(refusal->focus)->setFocus();
        ui::dialogs().error(refusal->message);
        return false;
    }
    return true;
}

}  // namespace vorlix::ledger
