// The entry window of one main account (GLAccnt): number, name, type, the
// Suspended and Retained Earnings flags and notes. After the first entry window
// that creates or renumbers an account, while financial statement layouts
// exist, a tip reminds the user to update them (once per accounts list).
#pragma once

#include "ledger/accounts/ChartEntryWindow.h"

class QCheckBox;

namespace vorlix::ui {
class DBCheckBox;
class DBEdit;
class DBMemo;
class DBRadioGroup;
}  // namespace vorlix::ui

namespace vorlix::ledger {

class TfrmGLAccount : public ChartEntryWindow {
    Q_OBJECT
public:
    explicit TfrmGLAccount(TfrmGLAccounts* accounts, QWidget* parent = nullptr);

    QString ShownAccountNo;  // GLAccount when the window was shown

    ui::DBEdit* editGLAccount;
    ui::DBCheckBox* chkSuspended;
    ui::DBEdit* editAccountName;
    ui::DBRadioGroup* radioAccountType;
    ui::DBCheckBox* chkRetainedEarnings;
    ui::DBMemo* memoNotes;

    // Only Equity accounts may carry Retained Earnings.
    void radioAccountTypeChange();

protected:
    void showEvent(QShowEvent* event) override;
    void closing() override;

private:
    void showStatementTip();
};

}  // namespace vorlix::ledger
