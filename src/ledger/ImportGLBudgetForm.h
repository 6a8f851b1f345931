// The dialog of the budget import ("Import Budget"): the file to read,
// Select..., OK and Cancel, and a status bar with the progress and the phase.
// It ends with OK once an import has started, whatever its outcome, so that
// the budget list refreshes; Cancel before that ends it with Cancel.
#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vorlix::ledger {

class TfrmImportGLBudget : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmImportGLBudget(QWidget* parent = nullptr);

    QLineEdit* editFileFrom;
    QPushButton *btnSelect, *btnOK, *btnCancel;
    QProgressBar* ProgressBar1;
    QLabel* panelPhase;

    void btnSelectClick();
    // Refuses a bad file name (the dialog stays open, the focus on the file
    // box); otherwise imports and accepts, also after an error (which is shown).
    void btnOKClick();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void showProgress(qint64 value, qint64 maximum);
    QElapsedTimer sincePaint_;
};

}  // namespace vorlix::ledger
