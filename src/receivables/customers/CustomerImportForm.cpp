/*
 * Connects the shared import dialog to the customer import: one step checks, the other runs, each
 * with its own import object.
 */
#include "receivables/customers/CustomerImportForm.h"

#include "receivables/customers/CustomerImport.h"
#include "shell/ShellContext.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

TfrmImportCustomers::TfrmImportCustomers(QWidget* parent)
    : ImportFileDialog("frmImportCustomers", _("Import Customers"), parent) {}

void TfrmImportCustomers::checkFile(const QString& path) {
    ledger::AccountImport::checkPath(path);
    // The returned currency is not used; the call is made for its refusal when none is set up.
    ledger::PersonImport(shell::shell().database(), customerImportKind()).defaultCurrency();
}

void TfrmImportCustomers::runImport(const QString& path, const ledger::ImportObserver& observer) {
    ledger::PersonImport(shell::shell().database(), customerImportKind()).run(path, observer);
}

}  // namespace vorlix::receivables
