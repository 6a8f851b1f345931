/*
 * Fits the budget import into the shared import dialog, borrowing the path check of the account
 * import.
 */
#include "ledger/budget/ImportGLBudgetForm.h"

#include "ledger/budget/GLBudgetImport.h"
#include "shell/ShellContext.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {

TfrmImportGLBudget::TfrmImportGLBudget(QWidget* parent)
    : ImportFileDialog("frmImportGLBudget", _("Import Budget"), parent) {}

void TfrmImportGLBudget::checkFile(const QString& path) {
    AccountImport::checkPath(path);
}

void TfrmImportGLBudget::runImport(const QString& path, const ImportObserver& observer) {
    // The importer lives for this one call, and its count of written lines is dropped.
    GLBudgetImport(shell::shell().database()).run(path, observer);
}

}  // namespace vorlix::ledger
