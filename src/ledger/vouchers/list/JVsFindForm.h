// The JV list's find dialog ("frmJVsFind"): moves the list to a voucher by
// number (and period), or finds the next voucher by description, line
// description, debit or credit line size. One kind of criterion is in use at a
// time: typing in one empties the others. It changes no data.
#pragma once

#include "ledger/vouchers/list/JVFinder.h"

#include <QDialog>

class QLineEdit;

namespace vorlix::ledger {

class TfrmJVs;

class TfrmJVsFind : public QDialog {
    Q_OBJECT
public:
    explicit TfrmJVsFind(TfrmJVs& list);

    engine::Currency DebitFrom, DebitTo, CreditFrom, CreditTo;  // 0: bound not used

    void btnOKClick();

    QLineEdit* editJV = nullptr;
    QLineEdit* editPeriod = nullptr;  // "pp/yyyy"
    QLineEdit* editDescription = nullptr;
    QLineEdit* editLineDescription = nullptr;
    QLineEdit *editDebitFrom = nullptr, *editDebitTo = nullptr;
    QLineEdit *editCreditFrom = nullptr, *editCreditTo = nullptr;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void criterionTyped(QLineEdit* edit);
    void emptyEdits(std::initializer_list<QLineEdit*> edits);
    engine::Currency& valueOf(QLineEdit* amountEdit);
    bool isAmountEdit(const QObject* o) const;
    // Validates an amount edit into its value; false (message shown, focus kept) when refused.
    bool readAmountEdit(QLineEdit* edit);
    void runSearch();

    TfrmJVs& list_;
    JVFinder finder_;
};

}  // namespace vorlix::ledger
