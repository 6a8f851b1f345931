/*
 * Ties the import dialog to ItemImport. The check and the run each make their own ItemImport, so
 * nothing found by the check is carried into the run.
 */
#include "inventory/items/ImportItemsForm.h"

#include "inventory/items/ItemImport.h"
#include "shell/ShellContext.h"
#include "ui/language/Translate.h"

namespace vorlix::inventory {

TfrmImportItems::TfrmImportItems(QWidget* parent)
    : ImportFileDialog("frmImportItems", _("Import Items"), parent) {}

void TfrmImportItems::checkFile(const QString& path) {
    ledger::AccountImport::checkPath(path);
    // The result is dropped: the call is made only for its refusal, before any import starts.
    ItemImport(shell::shell().database()).defaults();
}

void TfrmImportItems::runImport(const QString& path, const ledger::ImportObserver& observer) {
    ItemImport(shell::shell().database()).run(path, observer);
}

}  // namespace vorlix::inventory
