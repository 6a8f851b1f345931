/*
 * Runs the print, import and filter commands for a list window, which passes in functions that
 * make its own report and import dialog. Those functions are called only after the printer or the
 * access right has been checked, so a refusal builds nothing.
 */
#include "shell/lists/ListWindowCommands.h"

#include "report/engine/Report.h"
#include "report/output/PreviewForm.h"
#include "shell/ShellContext.h"
#include "shell/services/ReportPrinting.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"

#include <QAction>

namespace vorlix::shell {

void previewListReport(const std::function<std::unique_ptr<report::Report>()>& make) {
    if (!printerReady())
        return;
    std::unique_ptr<report::Report> report;
    {
        // The inner block ends the wait cursor before the preview appears.
        ui::WaitCursor wait;
        report = make();
        report->pageSetup.paper = paperIsA4() ? report::Paper::A4 : report::Paper::Letter;
    }
    // The preview takes over the report and deletes itself on close, so neither needs an owner
    // here.
    auto* preview = new report::TfrmPreview;
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setQuickReport(std::move(report));
    preview->show();
}

bool importAccepted(const std::function<std::unique_ptr<QDialog>()>& make) {
    if (!shell().HasAccess("Import", _("Import")))
        return false;
    const std::unique_ptr<QDialog> dialog = make();
    return ui::dialogs().runModal(*dialog) == QDialog::Accepted;
}

void runFilterDialog(QAction& filterItem, bool filtered, QDialog& dialog, QWidget& list) {
    // Clicking a checkable item flips its tick by itself; this sets it back to the real state
    // before the dialog opens.
    filterItem.setChecked(filtered);
    ui::placeOver(dialog, list);
    ui::dialogs().runModal(dialog);
}

}  // namespace vorlix::shell
