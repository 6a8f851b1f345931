/*
 * Connects the shared import dialog to AccountImport: one override checks the chosen path, the
 * other runs the import on the program's database and passes the observer on.
 */
#include "ledger/accounts/ImportGLAccountsForm.h"

#include "shell/ShellContext.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {

TfrmImportGLAccounts::TfrmImportGLAccounts(QWidget* parent)
    : ImportFileDialog("frmImportGLAccounts", _("Import GL Accounts"), parent) {}

void TfrmImportGLAccounts::checkFile(const QString& path) {
    AccountImport::checkPath(path);
}

void TfrmImportGLAccounts::runImport(const QString& path, const ImportObserver& observer) {
    AccountImport(shell::shell().database()).run(path, observer);
}

}  // namespace vorlix::ledger
