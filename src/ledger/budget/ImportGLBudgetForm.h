// The dialog of the budget import ("Import Budget"); it ends with OK once an
// import has started, so that the budget list refreshes.
#pragma once

#include "ledger/common/ImportFileDialog.h"

namespace vorlix::ledger {

class TfrmImportGLBudget : public ImportFileDialog {
    Q_OBJECT
public:
    explicit TfrmImportGLBudget(QWidget* parent = nullptr);

protected:
    void checkFile(const QString& path) override;
    void runImport(const QString& path, const ImportObserver& observer) override;
};

}  // namespace vorlix::ledger
