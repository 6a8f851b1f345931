/*
 * Creates the company dialog, presets it for the sample company where asked, and runs it modally
 * through ui::dialogs().
 */
#include "shell/companies/CompanyDatabaseLauncher.h"

#include "shell/companies/CompanyDatabaseForm.h"
#include "shell/Globals.h"
#include "shell/mainwindow/VorlixForm.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"

#include <QLineEdit>
#include <memory>

namespace vorlix::shell {

namespace {

// The wait cursor covers the construction only and is gone before the dialog runs.
std::unique_ptr<TfrmCompanyDatabase> createDialog(CompanyHost& host) {
    ui::WaitCursor wait;
    return std::make_unique<TfrmCompanyDatabase>(host);
}

}  // namespace

int ShowSampleDataForm(CompanyHost& host) {
    const std::unique_ptr<TfrmCompanyDatabase> dialog = createDialog(host);
    // The caption selects the mode and must be the translated text, since mode() compares it in
    // that form.
    dialog->setWindowTitle(_("Create Sample Data"));
    dialog->editCompanyName->setText(kSampleCompanyName);
    dialog->lockCompanyName();
    dialog->editDatabase->setText(SharedDataFolder + "/Data");
    return ui::dialogs().runModal(*dialog);
}

int ShowNewCompanyForm(CompanyHost& host) {
    const std::unique_ptr<TfrmCompanyDatabase> dialog = createDialog(host);
    return ui::dialogs().runModal(*dialog);
}

// The main window must exist by now, as the pointer is dereferenced.
int ShowSampleDataForm() { return ShowSampleDataForm(*frmVorlix); }
int ShowNewCompanyForm() { return ShowNewCompanyForm(*frmVorlix); }

}  // namespace vorlix::shell
