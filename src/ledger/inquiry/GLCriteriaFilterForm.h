// The filter dialogs of GL totals ("frmGLBalancesFilter", "GL Totals Filter")
// and of the budget list ("frmGLBudgetFilter", "GL Budget Filter"): account,
// sub-accounts, account type and year. They differ only in caption and in the
// window whose condition line they write. Single instances, found or created
// with ui::singleInstance; criteria persist between showings.
#pragma once

#include "ledger/inquiry/GLFilterControls.h"
#include "ledger/inquiry/GLInquiry.h"

#include <QDialog>

namespace vorlix::ledger {

class GLCriteriaFilterForm : public QDialog {
    Q_OBJECT
public:
    qint64 GLAccountID = 0;  // 0: no account

    void SetSubAccount1ID(qint64 id);  // 0 empties the list
    void SetSubAccount2ID(qint64 id);
    void SetSubAccount3ID(qint64 id);
    qint64 GetSubAccount1ID() const;  // 0 when the list is empty
    qint64 GetSubAccount2ID() const;
    qint64 GetSubAccount3ID() const;

    // The type list's entry (AccountTypeChoice), NoAccountType when empty.
    int accountTypeChoice() const;

    // What the controls hold now.
    GLAccountCriteria criteria() const;
    // Puts criteria into the controls: type entry, All box, year text and
    // arrows, the remembered year text (what Cancel restores), account id and
    // both account texts, the three sub-account lists.
    void setCriteria(const GLAccountCriteria& criteria);

    // Applies the criteria to the target window (GLInquiryWindow::applyFilter
    // with criteriaConditionLine) and closes.
    void btnOKClick();
    // Puts back what the dialog held when shown and closes.
    void btnCancelClick();
    // Empties every criterion without touching the window.
    void btnResetClick();

protected:
    GLCriteriaFilterForm(const QString& componentName, const QString& caption, const QString& targetWindow);

private:
    void showEvent(QShowEvent* event) override;

    GLFilterControls* controls_;
    QString targetWindow_;
    GLFilterControls::State saved_;  // what the dialog held when shown; Cancel puts it back
};

class TfrmGLBalancesFilter : public GLCriteriaFilterForm {
    Q_OBJECT
public:
    TfrmGLBalancesFilter();  // acts on "frmGLBalances"
};

class TfrmGLBudgetFilter : public GLCriteriaFilterForm {
    Q_OBJECT
public:
    TfrmGLBudgetFilter();  // acts on "frmGLBudget"
};

}  // namespace vorlix::ledger
