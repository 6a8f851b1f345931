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

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;

namespace vorlix::report {
class Report;
}
namespace vorlix::shell {
class ChoiceEdit;
class RangeDateEdit;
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
    // The chosen report with its selection and its query open.
    std::unique_ptr<report::Report> prepareReport();

    // Shows a prepared report (a new preview by default).
    std::function<void(std::unique_ptr<report::Report>)> preview;

    QLineEdit *editMinOwing = nullptr, *editMinDays = nullptr;
    shell::ChoiceEdit* editCustomer = nullptr;
    QComboBox *cboCurrency = nullptr, *cboSalesman = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void showStoredValue(QLineEdit* edit) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildOptionsPage();
    void FormShow();
    void showOptionsPage() override;
    void previewReport() override;
    ARReport chosen() const;
    // Reads one of the typed edits into its value; on failure the edit has
    // the focus, its text selected, and the message is thrown.
    void readEdit(QLineEdit* edit);

    ui::WizardOptionRows optionRows_;
    QWidget *rowAsOf_ = nullptr, *rowPeriod_ = nullptr, *rowRange_ = nullptr, *rowCurrency_ = nullptr,
            *rowSalesman_ = nullptr, *rowCustomer_ = nullptr, *rowMinimums_ = nullptr;
    QLabel* lblDateTo_ = nullptr;
    int minDays_ = 0;
    engine::Currency minOwing_;
};

}  // namespace vorlix::receivables
