// The sales reports wizard ("frmSalesReports", "Sales Reports"): a list of the
// fourteen reports, then the options the chosen one reads, placed by its
// rows. Preview checks the options, creates and opens the report and shows it
// in a preview of its own; the wizard goes back to its list and keeps the
// options until it is shown again. One instance, kept; modeless.
//
//            btnNextClick             btnNextClick (previewed)
//   list  ----------------> options ----------------------------> list
//         <----------------          btnBackClick
//   Cancel/Escape hides the wizard from either page; showing it again resets it.
#pragma once

#include "sales/reports/SalesReportChoice.h"
#include "shell/services/ReportWizard.h"

#include <QDate>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace vorlix::report {
class Report;
}

namespace vorlix::sales {

class SalesSelectionControls;

class TfrmSalesReports : public shell::ReportWizard {
    Q_OBJECT
  public:
    explicit TfrmSalesReports(QWidget* parent = nullptr);
    ~TfrmSalesReports() override;

    int GLPeriod() const { return glPeriod_; }
    int GLYear() const { return glYear_; }
    qint64 SelectedCurrencyID() const;
    // What the options hold, for the report.
    SalesReportChoice choice() const;

    // Today, for the default period; tests fix it.
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    // Shows a prepared report with its query open (a new preview by default).
    std::function<void(std::unique_ptr<report::Report>)> preview;

    SalesSelectionControls* controls = nullptr;
    QComboBox* cboCurrency = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // As on entering the edit.
    void showStoredValue(QLineEdit* edit) override;
    std::vector<shell::RangeDateEdit*> rangeDates() const override;

  private:
    void buildReportsPage();
    void buildOptionsPage();
    void FormShow();
    void showOptionsPage() override;
    void placeRows(int report);
    void previewReport() override;
    // Reads the edit into the stored period or year; on a refusal the edit
    // has the focus and the message is thrown.
    void readPeriodEdit();
    void readYearEdit();
    void showStoredValue(QLineEdit* edit, bool entering);

    struct Row {
        QLabel* label = nullptr;
        std::vector<QWidget*> inputs;
    };
    std::array<Row, 9> rows_;
    QLabel* lblDateTo_ = nullptr;
    int contentRight_ = 0;  // screen pixels: where the widest row ends
};

}  // namespace vorlix::sales
