// The AP reports wizard: a list of the six payables reports, then only the
// inputs the chosen one uses. Preview turns the inputs into the report's
// selection, opens its query and shows it in a preview of its own; the wizard
// returns to its list with the inputs kept. One instance, "frmAPReports",
// created on first use and kept; modeless. Showing it again resets the inputs.
#pragma once

#include "payables/reports/APReportSelection.h"
#include "shell/services/DatedReportWizard.h"
#include "ui/windows/WizardPageParts.h"

#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;

namespace vorlix::report {
class Report;
}
namespace vorlix::shell {
class ChoiceEdit;
class RangeDateEdit;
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
    // The chosen report with its selection and its query open.
    std::unique_ptr<report::Report> prepareReport();

    // Shows a prepared report (a new preview by default).
    std::function<void(std::unique_ptr<report::Report>)> preview;

    QLineEdit* editCountry = nullptr;
    shell::ChoiceEdit* editVendor = nullptr;
    QComboBox *cboCurrency = nullptr, *cboBank = nullptr, *cboVendorType = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void showStoredValue(QLineEdit* edit) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildOptionsPage();
    void FormShow();
    void showOptionsPage() override;
    void previewReport() override;
    APReport chosen() const;
    // Reads the period or year edit; on failure the edit has the focus, its
    // text selected, and the message is thrown.
    void readPeriod();
    void readYear();

    ui::WizardOptionRows optionRows_;
    QWidget *rowAsOf_ = nullptr, *rowPeriod_ = nullptr, *rowFrom_ = nullptr, *rowTo_ = nullptr,
            *rowVendor_ = nullptr, *rowCurrency_ = nullptr, *rowBank_ = nullptr, *rowType_ = nullptr,
            *rowCountry_ = nullptr;
};

}  // namespace vorlix::payables
