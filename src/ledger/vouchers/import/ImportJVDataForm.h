// The dialog of the voucher line import ("Import JV Data"): the file is loaded
// into the staging table on OK. Created for each import and shown modally.
#pragma once

#include "ledger/common/ImportFileDialog.h"

namespace vorlix::ledger {

class TfrmImportJVData : public ImportFileDialog {
    Q_OBJECT
public:
    explicit TfrmImportJVData(QWidget* parent = nullptr);

protected:
    void checkFile(const QString& path) override;
    void runImport(const QString& path, const ImportObserver& observer) override;
};

}  // namespace vorlix::ledger
