// The AP reports wizard: a list of the six payables reports, then only the
// inputs the chosen one uses. Preview turns the inputs into the report's
// selection, opens its query and shows it in a preview of its own; the wizard
// returns to its list with the inputs kept. One instance, "frmAPReports",
// created on first use and kept; modeless. Showing it again resets the inputs.
#pragma once

#include "payables/reports/APReportSelection.h"
#include "shell/services/DatedReportWizard.h"
#include "ui/windows/WizardPageParts.h"

#include <memory>

class QComboBox;
class QLineEdit;

namespace vorlix::shell {
class ChoiceEdit;
}  // namespace vorlix::shell

namespace vorlix::payables {

// The list, in order: "Open Payables", "Aged Payables", "Aged Payables Summary",
// "AP History", the cheque register, the purchase invoice register.
enum class APReport { OpenPayables, Aged, AgedSummary, History, ChequeRegister, PurchaseRegister };

class TfrmAPReports : public shell::DatedReportWizard {
    Q_OBJECT
  public:
    explicit TfrmAPReports(QWidget* parent = nullptr);
    ~TfrmAPReports() override;

    // The inputs as the chosen report reads them (hidden ones left out).
    APReportInputs inputs() const;
    std::unique_ptr<report::Report> prepareReport() override;

    QLineEdit* editCountry = nullptr;
    shell::ChoiceEdit* editVendor = nullptr;
    QComboBox *cboCurrency = nullptr, *cboBank = nullptr, *cboVendorType = nullptr;

  protected:
    void resetOptions() override;

  private:
    QWidget* buildOptionsPage();
    void showOptionsPage() override;
    APReport chosen() const;

    ui::WizardOptionRows optionRows_;
    QWidget *rowAsOf_ = nullptr, *rowPeriod_ = nullptr, *rowFrom_ = nullptr, *rowTo_ = nullptr,
            *rowVendor_ = nullptr, *rowCurrency_ = nullptr, *rowBank_ = nullptr, *rowType_ = nullptr,
            *rowCountry_ = nullptr;
};

}  // namespace vorlix::payables
