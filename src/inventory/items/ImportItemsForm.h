// The dialog of the item import ("Import Items").
#pragma once

#include "ledger/common/ImportFileDialog.h"

namespace vorlix::inventory {

class TfrmImportItems : public ledger::ImportFileDialog {
    Q_OBJECT
public:
    explicit TfrmImportItems(QWidget* parent = nullptr);

protected:
    // The file name, then the item types and the company's default accounts,
    // so that a refusal leaves the dialog open.
    void checkFile(const QString& path) override;
    void runImport(const QString& path, const ledger::ImportObserver& observer) override;
};

}  // namespace vorlix::inventory
