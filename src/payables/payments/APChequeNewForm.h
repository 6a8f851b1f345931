// The first step of the payment list's New command: "Single Payment" (the list
// then opens the entry window on a new payment) or "AutoCreate Batch", which
// checks its inputs and runs APPaymentBatch for one currency, optionally one
// vendor, the invoices due by a date, with the payments' date and period.
// Created once ("frmAPChequeNew") and kept: its values stay from one use to the
// next, and Cancel brings back those it showed when it opened.
#pragma once

#include <QDate>
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace vorlix::payables {

enum class BatchFocus;

class TfrmAPChequeNew : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmAPChequeNew(QWidget* parent = nullptr);

    // The kept values.
    qint64 VendorID = 0;  // 0: every vendor of the currency
    QDate DueDate, ChequeDate;
    int GLPeriod = 0, GLYear = 0;
    qint64 SelectedCurrencyID() const;  // 0 when none
    // GLPeriod and GLYear from ChequeDate and the company's year-end month, shown.
    void SetPeriod();

    QRadioButton *optAutoCreate, *optSingleCheque;
    QGroupBox* grpSelection;
    QComboBox* cboCurrency;
    QLineEdit *editVendor, *editDueDate, *editChequeDate, *editGLPeriod, *editGLYear;
    QToolButton *btnVendor, *btnDueDate, *btnChequeDate;
    QLabel* lblChequeDate;
    QProgressBar* ProgressBar1;
    QPushButton *btnOK, *btnCancel;

    // Handlers, public for tests.
    void btnOKClick();
    void btnCancelClick();
    void btnVendorClick(const QString& firstKey = {});
    void openCalendar(QLineEdit* edit);
    // Escape, the close box and Cancel: every kept value as the dialog showed it.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Values {
        bool autoCreate = true;
        int currencyItem = -1;
        qint64 vendorId = 0;
        QString vendorName;
        QDate dueDate, chequeDate;
        int period = 0, year = 0;
    };
    Values values() const;
    void setValues(const Values& v);

    QWidget* buildSelection();
    void optionClick();
    QDate& dateOf(const QLineEdit* edit);
    void showDate(QLineEdit* edit);
    void showPeriod();
    // As on leaving the edit; false after a refusal (shown, the focus kept on it).
    bool parseDateEdit(QLineEdit* edit);
    bool validatePeriodEdit();
    bool validateYearEdit();
    bool leaveFocusedEdit();
    void dateEntered(QLineEdit* edit);
    void dateLeft(QLineEdit* edit);
    bool dateKey(QLineEdit* edit, QKeyEvent* event);
    bool vendorKey(QKeyEvent* event);
    QWidget* controlAt(BatchFocus focus) const;
    // The checks in their order; the bank of the batch, or 0 after a refusal.
    qint64 checkedBank();
    void runBatch(qint64 bankId);

    Values saved_;
};

// The AP payment list's New command: the dialog (created once and kept) over
// `list`; after OK with "Single Payment" the entry window opens on a new
// payment. Answers the dialog's result (Accepted after a batch too).
int newAPPayments(QWidget& list);

}  // namespace vorlix::payables
