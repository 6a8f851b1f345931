// GL totals ("frmGLBalances", "GL Totals"): the ledger totals of every account
// key and year with the opening balance, the twelve periods and the year's
// total change. The periods show net changes, running balances, or in Auto mode
// net changes for revenue and expense accounts and balances for the others.
// From a row the user opens the account's GL history or its budget.
#pragma once

#include "ledger/inquiry/periods/GLPeriodColumns.h"
#include "ledger/inquiry/periods/GLPeriodListForm.h"

namespace vorlix::ledger {

class TfrmGLBalances : public GLPeriodListForm {
    Q_OBJECT
public:
    TfrmGLBalances();

    QAction *mnuDataAuto = nullptr, *mnuDataBalance = nullptr, *mnuDataNetChange = nullptr;

    GLDataMode dataMode() const { return dataMode_; }
    // Ticks the mode's Data entry and refreshes, which recomputes the periods.
    void setDataMode(GLDataMode mode);

    // The row's account (and year, when it has totals) in GL history, all years shown.
    void mnuHistoryClick();
    // The budget list under the same filter criteria, on the row's account.
    void mnuBudgetClick();
    void mnuPrintClick() override;

protected:
    QString caption() const override;
    QString filteredCaption() const override;
    QString helpCaption() const override;
    QString exportName() const override;
    GLCriteriaFilterForm& filterDialog() override;
    void rowCommand() override { mnuHistoryClick(); }
    void calcAmounts(engine::Dataset& row) override;
    void addViewItems(QMenu* view) override;
    void addPopupItems() override;
    void addTrailingButtons() override;

private:
    GLDataMode dataMode_ = GLDataMode::Auto;
};

}  // namespace vorlix::ledger
