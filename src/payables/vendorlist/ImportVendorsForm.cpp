/*
 * Connects the import dialog to the shared person import, set up for vendors.
 */
#include "payables/vendorlist/ImportVendorsForm.h"

#include "payables/vendorlist/VendorImport.h"
#include "shell/ShellContext.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

TfrmImportVendors::TfrmImportVendors(QWidget* parent)
    : ImportFileDialog("frmImportVendors", _("Import Vendors"), parent) {}

// Neither result is used, so only an exception from these calls can stop the import here.
// runImport builds its own importer and takes nothing over.
void TfrmImportVendors::checkFile(const QString& path) {
    ledger::AccountImport::checkPath(path);
    ledger::PersonImport(shell::shell().database(), vendorImportKind()).defaultCurrency();
}

void TfrmImportVendors::runImport(const QString& path, const ledger::ImportObserver& observer) {
    ledger::PersonImport(shell::shell().database(), vendorImportKind()).run(path, observer);
}

}  // namespace vorlix::payables
