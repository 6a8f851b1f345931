/*
 * Both answers come from the global main window and are read anew at each call; the null test goes
 * first so they work without it.
 */
#include "shell/services/ReportPrinting.h"

#include "report/output/PrinterCheck.h"
#include "shell/Globals.h"
#include "shell/mainwindow/VorlixForm.h"
#include "ui/dialogs/Dialogs.h"

namespace vorlix::shell {

bool printerReady() {
    if (frmVorlix == nullptr || frmVorlix->PrinterInstalled())
        return true;
    ui::dialogs().error(report::noDefaultPrinterMessage());
    return false;
}

bool paperIsA4() {
    return frmVorlix != nullptr && frmVorlix->PaperIsA4;
}

}  // namespace vorlix::shell
