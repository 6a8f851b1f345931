// The entry window of one budget row ("Budget for Account"): account,
// sub-accounts, year, opening balance and twelve period amounts, each with a
// slider. Created for each New or Edit of the budget list, modeless, freed on close.
//
//   auto* w = new TfrmGLBudgetAccount;
//   w->afterSave = [](const GLBudgetKey& key) { ... reopen the list and move to key ... };
//   w->startNew(currentAccountId);            // or: if (!w->startEdit(key)) ...
#pragma once

#include "engine/Table.h"

#include <QVariant>
#include <QWidget>
#include <functional>

namespace vorlix::ledger {

// The primary key of a budget row; a Null sub-account id means the level is unused.
struct GLBudgetKey {
    qint64 glAccountId = 0;
    QVariant subAccount1Id, subAccount2Id, subAccount3Id;
    int glYear = 0;
};

class TfrmGLBudgetAccount : public QWidget {
    Q_OBJECT
public:
    TfrmGLBudgetAccount();
    ~TfrmGLBudgetAccount() override;

    engine::Table tblGLBudget;
    // Called after a successful save with the saved row's key.
    std::function<void(const GLBudgetKey&)> afterSave;

    // Inserts a new budget preset with the account (0: none) and shows the window.
    void startNew(qint64 glAccountId);
    // Locates the budget row and shows the window; false (window not shown)
    // when the row is gone.
    bool startEdit(const GLBudgetKey& key);
};

}  // namespace vorlix::ledger
