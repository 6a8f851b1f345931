/*
 * Fits the voucher line import into the shared file dialog: checkFile() turns a refused file name
 * into an exception, and runImport() only fills the staging table, adding no lines to the voucher.
 */
#include "ledger/vouchers/import/ImportJVDataForm.h"

#include "ledger/vouchers/import/JVLineImport.h"
#include "shell/ShellContext.h"
#include "ui/language/Translate.h"

#include <stdexcept>

namespace vorlix::ledger {

TfrmImportJVData::TfrmImportJVData(QWidget* parent)
    : ImportFileDialog("frmImportJVData", _("Import JV Data"), parent) {}

void TfrmImportJVData::checkFile(const QString& path) {
    if (const QString error = JVLineImport::fileNameError(path); !error.isEmpty())
        throw std::runtime_error(error.toStdString());
}

void TfrmImportJVData::runImport(const QString& path, const ImportObserver& observer) {
    observer.status(_("Importing to memory"));
    // The loader reports a percentage, hence the fixed total of 100.
    JVLineImport::loadStaging(shell::shell().database(), path,
                              [&observer](int percent) { observer.progress(percent, 100); });
}

}  // namespace vorlix::ledger
