// The budget list ("frmGLBudget", "GL Budget"): one row for every budget row of
// every account and one empty row for each account without a budget. New, Edit
// and Delete work on the current row (entry window TfrmGLBudgetAccount, one
// per command); Import reads a budget file; Totals and History open the GL
// totals and GL history of the row's account.
#pragma once

#include "ledger/inquiry/periods/GLPeriodListForm.h"
#include "engine/Table.h"

namespace vorlix::ledger {

struct GLBudgetKey;
class TfrmGLBudgetAccount;

class TfrmGLBudget : public GLPeriodListForm {
    Q_OBJECT
public:
    TfrmGLBudget();

    // Serves Delete only.
    engine::Table tblGLBudget;

    // A new budget preset with the row's account.
    void mnuNewClick();
    // The row's budget; New on an account without budget. A budget deleted
    // meanwhile by another user is refused with a message and the list re-read.
    void mnuEditClick();
    // Asks, then deletes the row's budget and re-reads the list; nothing on an
    // account without budget, and nothing at all after Cancel.
    void mnuDeleteClick();
    void mnuImportClick();
    // GL totals under the same filter criteria, on the row's account.
    void mnuTotalsClick();
    // GL history of the row's account, every year and sub-account.
    void mnuHistoryClick();
    void mnuPrintClick() override;

    // After an entry window saved: the list re-read and moved to that budget.
    void showSavedBudget(const GLBudgetKey& key);

protected:
    QString caption() const override;
    QString filteredCaption() const override;
    QString helpCaption() const override;
    QString exportName() const override;
    GLCriteriaFilterForm& filterDialog() override;
    void rowCommand() override { mnuEditClick(); }
    void addFileItems(QMenu* file) override;
    void addRecordItems(QMenu* records) override;
    void addViewItems(QMenu* view) override;
    void addPopupItems() override;
    void addLeadingButtons() override;
    void addTrailingButtons() override;

private:
    TfrmGLBudgetAccount* newEntryWindow();
};

}  // namespace vorlix::ledger
