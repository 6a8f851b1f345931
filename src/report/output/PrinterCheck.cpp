/*
 * Asks three sources in turn, the default printer, the remembered flag and the user, and stops at
 * the first that says yes.
 */
#include "report/output/PrinterCheck.h"

#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

namespace vorlix::report {

bool printerInstalled(const PrinterCheckHooks& hooks, ui::Dialogs& dialogs) {
    try {
        if (!hooks.defaultPrinterName().isEmpty())
            return true;
    } catch (...) {
        // A failing printer query means the same as no printer.
    }
    if (hooks.readInstalledFlag())
        return true;
    if (dialogs.yesNo(_("No printer driver was detected. Do you have a printer installed?"),
                      ui::Answer::No) != ui::Answer::Yes)
        return false;
    // Only a Yes is stored, so after a No the question returns at the next check that finds
    // neither printer nor flag.
    hooks.writeInstalledFlag();
    return true;
}

QString noDefaultPrinterMessage() {
    return _("You do not have a default printer defined.") + "\n\n" +
           _("To preview or print reports a printer must be defined, though not necessarily attached.");
}

}  // namespace vorlix::report
