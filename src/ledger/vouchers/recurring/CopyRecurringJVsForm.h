// The dialog that copies the recurring manual vouchers of one period into
// another ("frmCopyRecurringJVs"). It keeps its four values between showings;
// Cancel puts back those of the showing. Accepted after a run that found
// recurring vouchers (also when that run failed and was rolled back).
#pragma once

#include <QDialog>

class QLineEdit;
class QProgressBar;

namespace vorlix::ledger {

class TfrmCopyRecurringJVs : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCopyRecurringJVs(QWidget* parent = nullptr);

    int GLPeriod = 1, GLYear = 0, GLPeriodTo = 0, GLYearTo = 0;

    void btnOKClick();
    void btnCancelClick();

    QLineEdit* editGLPeriod = nullptr;
    QLineEdit* editGLYear = nullptr;
    QLineEdit* editGLPeriodTo = nullptr;
    QLineEdit* editGLYearTo = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void showValues();
    int& valueOf(QLineEdit* edit);
    bool isYearEdit(const QLineEdit* edit) const { return edit == editGLYear || edit == editGLYearTo; }
    // The leaving rule of an edit: false (message shown, focus kept) when refused.
    bool readEdit(QLineEdit* edit);
    QLineEdit* editOf(int copyEdit) const;
    void runCopy();

    int saved_[4] = {};
};

}  // namespace vorlix::ledger
