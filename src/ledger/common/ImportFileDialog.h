// The dialog of every import of the ledger: "File to import from:", the file
// box with Select..., OK and Cancel, and a status bar with the progress and
// the phase. OK refuses a bad file name (the dialog stays open, the focus on
// the file box); otherwise it runs the import under the hourglass with the
// buttons disabled and ends with OK whatever the outcome (an error is shown),
// so that the list behind refreshes. Cancel before that ends with Cancel.
#pragma once

#include "ledger/accounts/AccountImport.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vorlix::ledger {

class ImportFileDialog : public QDialog {
    Q_OBJECT
public:
    QLineEdit* editFileFrom;
    QPushButton *btnSelect, *btnOK, *btnCancel;
    QProgressBar* ProgressBar1;
    QLabel* panelPhase;

    void btnSelectClick();
    void btnOKClick();

protected:
    ImportFileDialog(const QString& componentName, const QString& caption, QWidget* parent);
    // Throws with the refusal when the file cannot be imported.
    virtual void checkFile(const QString& path) = 0;
    // Runs the import, reporting through `observer`; throws on failure.
    virtual void runImport(const QString& path, const ImportObserver& observer) = 0;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showProgress(qint64 value, qint64 maximum);
    QElapsedTimer sincePaint_;
};

}  // namespace vorlix::ledger
