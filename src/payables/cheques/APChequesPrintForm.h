// "Print AP Cheques": the bank whose unnumbered cheques print, how many wait and
// for how much, then OK asks for the first number and prints the run (see
// ChequeRun) with the APCheq table locked, and asks whether the cheques printed
// well; any answer but Yes clears the run's numbers again. Accepted when the
// run was confirmed (the caller refreshes its list).
#pragma once

#include "payables/cheques/ChequeRun.h"
#include "report/output/ReportPrinter.h"

#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace vorlix::payables {

// The list's "Print Cheques": checks the printer, runs the dialog modally
// over `parent` and answers true when a run was confirmed.
bool printCheques(QWidget* parent);

// "cheque", or "check" for a user in the United States.
QString chequeNoun();

class TfrmAPChequesPrint : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmAPChequesPrint(QWidget* parent);
    ~TfrmAPChequesPrint() override;

    QComboBox* cboBank = nullptr;
    QLabel* lblRecordCount = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    int ChequesToPrint() const;
    void cboBankClick();
    void btnOKClick();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FillBankCombo();
    qint64 selectedBankId() const;
    // The first number typed, checked; nullopt keeps the dialog open.
    std::optional<qint64> askFirstNumber();
    // Prints under the table lock; true when the user confirmed the printout.
    bool printRun(qint64 firstNumber, const report::PrintSettings& settings);

    std::vector<qint64> bankIds_;
    std::unique_ptr<ChequeRun> run_;
};

}  // namespace vorlix::payables
