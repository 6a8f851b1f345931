// The dialog of the account import ("Import GL Accounts").
#pragma once

#include "ledger/common/ImportFileDialog.h"

namespace vorlix::ledger {

class TfrmImportGLAccounts : public ImportFileDialog {
    Q_OBJECT
public:
    explicit TfrmImportGLAccounts(QWidget* parent = nullptr);

protected:
    void checkFile(const QString& path) override;
    void runImport(const QString& path, const ImportObserver& observer) override;
};

}  // namespace vorlix::ledger
