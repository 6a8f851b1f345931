/*
 * Answers printer and paper questions from the main form; without that form, printing is let
 * through and the paper counts as not A4.
 */
#include "ledger/common/ReportPrinting.h"

#include "report/PrinterCheck.h"
#include "shell/Globals.h"
#include "shell/VorlixForm.h"
#include "ui/Dialogs.h"

namespace vorlix::ledger {

bool printerReady() {
    if (shell::frmVorlix == nullptr || shell::frmVorlix->PrinterInstalled())
        return true;
    ui::dialogs().error(report::noDefaultPrinterMessage());
    return false;
}

bool paperIsA4() {
    return shell::frmVorlix != nullptr && shell::frmVorlix->PaperIsA4;
}

}  // namespace vorlix::ledger
