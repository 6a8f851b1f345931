// The dialog of the account import: the file to read, Select..., OK and
// Cancel, and a status bar with the phase and a progress bar. It ends with OK
// once an import has started, whatever its outcome, so the list refreshes.
#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vorlix::ledger {

class TfrmImportGLAccounts : public QDialog {
    Q_OBJECT
public:
    explicit TfrmImportGLAccounts(QWidget* parent = nullptr);

    QLineEdit* editFileFrom;
    QPushButton *btnSelect, *btnOK, *btnCancel;
    QProgressBar* ProgressBar1;
    QLabel* panelPhase;

    void btnSelectClick();
    void btnOKClick();

private:
    void showProgress(qint64 value, qint64 maximum);
    QElapsedTimer sincePaint_;
};

}  // namespace vorlix::ledger
