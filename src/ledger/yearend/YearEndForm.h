// The year-end dialog ("Year-End"): OK runs YearEndClose for the company
// window's fiscal year, naming each stage in its label and stepping its
// progress bar once per position carried forward.
// Result: Accepted once the carry-forward completed (or found nothing to
// carry); Rejected after a refusal (unposted documents, retained-earnings
// account) or Cancel. When the user gives up the GL Actual lock, or the
// carry-forward fails and is rolled back, the dialog stays open for another OK.
#pragma once
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vorlix::ledger {

class TfrmYearEnd : public QDialog {
    Q_OBJECT
  public:
    // `fiscalYear`: the year to close, as the company window's record holds it.
    explicit TfrmYearEnd(int fiscalYear, QWidget* parent = nullptr);

    QLabel* lblProcess = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnOKClick();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FormCreate();
    void showStep(const QString& text);

    int fiscalYear_;
};

}  // namespace vorlix::ledger
