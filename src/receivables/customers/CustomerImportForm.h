// The dialog of the customer import ("Import Customers").
#pragma once

#include "ledger/common/ImportFileDialog.h"

namespace vorlix::receivables {

class TfrmImportCustomers : public ledger::ImportFileDialog {
    Q_OBJECT
  public:
    explicit TfrmImportCustomers(QWidget* parent = nullptr);

  protected:
    // The file name, then the company's default currency, so that a refusal
    // leaves the dialog open before the file is read.
    void checkFile(const QString& path) override;
    void runImport(const QString& path, const ledger::ImportObserver& observer) override;
};

}  // namespace vorlix::receivables
