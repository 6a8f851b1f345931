// The AR reports wizard: a list of the five receivables reports, then only the
// inputs the chosen one uses. Preview turns the inputs into the report's
// selection, opens its query and shows it in a preview of its own; the wizard
// returns to its list with the inputs kept. One instance, "frmARReports",
// created on first use and kept; modeless. Showing it again resets the inputs.
#pragma once

#include "engine/Currency.h"
#include "receivables/reports/ARReportSelection.h"
#include "shell/services/DatedReportWizard.h"
#include "ui/windows/WizardPageParts.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;

namespace vorlix::shell {
class ChoiceEdit;
}  // namespace vorlix::shell

namespace vorlix::receivables {

// The list, in order.
enum class ARReport { Aged, AgedSummary, History, AccountHistory, UnpaidInvoices };

class TfrmARReports : public shell::DatedReportWizard {
    Q_OBJECT
  public:
    explicit TfrmARReports(QWidget* parent = nullptr);
    ~TfrmARReports() override;

    // The inputs as the chosen report reads them (hidden ones left out).
    ARReportInputs inputs() const;
    std::unique_ptr<report::Report> prepareReport() override;

    QLineEdit *editMinOwing = nullptr, *editMinDays = nullptr;
    shell::ChoiceEdit* editCustomer = nullptr;
    QComboBox *cboCurrency = nullptr, *cboSalesman = nullptr;

  protected:
    void resetOptions() override;
    void readEdit(QLineEdit* edit) override;
    void showReadValue(QLineEdit* edit) override;
    void showStoredValue(QLineEdit* edit) override;

  private:
    QWidget* buildOptionsPage();
    void showOptionsPage() override;
    ARReport chosen() const;

    ui::WizardOptionRows optionRows_;
    QWidget *rowAsOf_ = nullptr, *rowPeriod_ = nullptr, *rowRange_ = nullptr, *rowCurrency_ = nullptr,
            *rowSalesman_ = nullptr, *rowCustomer_ = nullptr, *rowMinimums_ = nullptr;
    QLabel* lblDateTo_ = nullptr;
    int minDays_ = 0;
    engine::Currency minOwing_;
};

}  // namespace vorlix::receivables
