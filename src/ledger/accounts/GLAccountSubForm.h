// The entry window of one sub-account of list 1, 2 or 3 (GLAcSub1..GLAcSub3):
// number, name and the Suspended flag, with a fixed explanation of what
// sub-accounts are for.
#pragma once

#include "ledger/accounts/ChartEntryWindow.h"

class QLabel;

namespace vorlix::ui {
class DBCheckBox;
class DBEdit;
}  // namespace vorlix::ui

namespace vorlix::ledger {

class TfrmGLAccountSub : public ChartEntryWindow {
    Q_OBJECT
public:
    // listNumber 1..3 chooses the sub-account table.
    TfrmGLAccountSub(int listNumber, TfrmGLAccounts* accounts, QWidget* parent = nullptr);

    ui::DBEdit* editSubAccount;
    ui::DBCheckBox* chkSuspended;
    ui::DBEdit* editSubAccountName;
    QLabel* lblExplanation;
};

}  // namespace vorlix::ledger
