// The filter dialog of the main accounts list: by type and by suspension. One
// instance ("frmGLAccountsFilter") is kept; Cancel puts back the choices it
// had when shown, so it always shows the filter in force.
#pragma once

#include "ledger/accounts/AccountsFilter.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace vorlix::ledger {

class TfrmGLAccounts;

class TfrmGLAccountsFilter : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGLAccountsFilter(TfrmGLAccounts& accounts, QWidget* parent = nullptr);

    // The kept instance (nullptr before the first use), and the one of `accounts`, created when missing.
    static TfrmGLAccountsFilter* find();
    static TfrmGLAccountsFilter& findOrCreate(TfrmGLAccounts& accounts);

    QComboBox* cboAccountType;
    QRadioButton *optSuspendedYes, *optSuspendedNo, *optSuspendedAll;
    QPushButton *btnOK, *btnCancel, *btnReset;

    void FormShow();
    void btnOKClick();
    void btnCancelClick();
    void btnResetClick();

    // The filter the current choices give (empty: none).
    QString filterText() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    SuspendedChoice suspendedChoice() const;
    TfrmGLAccounts& accounts_;
    int shownType_ = -1;
    SuspendedChoice shownSuspended_ = SuspendedChoice::All;
};

}  // namespace vorlix::ledger
