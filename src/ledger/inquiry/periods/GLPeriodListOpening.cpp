// The openers of GL totals and the budget list: the right, then the window
// found or created, its filter dialog reset and preset with the criteria, the
// condition line written, the window brought up on the given account.
#include "ledger/inquiry/periods/GLBalancesForm.h"
#include "ledger/budget/GLBudgetForm.h"
#include "ledger/inquiry/GLCriteriaFilterForm.h"
#include "shell/ShellContext.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::ledger {

namespace {

template <class Filter>
void openPeriodList(const QString& right, const QString& caption, const QString& windowName,
                    const QString& filterName, const GLAccountCriteria& criteria, qint64 locateAccountId) {
    if (!shell::shell().HasAccess(right, caption))
        return;
    ui::WaitCursor hourglass;
    const bool filterExisted = ui::windowRegistry().find(filterName) != nullptr;
    Filter& filter = ui::singleInstance<Filter>(filterName);
    if (filterExisted) {
        try {
            filter.btnResetClick();
        } catch (const std::exception&) {
            // the criteria set below replace whatever the reset left
        }
    }
    filter.setCriteria(criteria);
    auto* window = dynamic_cast<GLPeriodListForm*>(ui::windowRegistry().findOrCreate(windowName));
    if (window == nullptr)
        return;
    window->applyFilter(criteriaConditionLine(criteria));
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
    window->locateAccount(locateAccountId);
}

}  // namespace

void openGLTotals(const GLAccountCriteria& criteria, qint64 locateAccountId) {
    openPeriodList<TfrmGLBalancesFilter>("GLBalances", _("GL Totals"), "frmGLBalances", "frmGLBalancesFilter",
                                         criteria, locateAccountId);
}

void openGLBudget(const GLAccountCriteria& criteria, qint64 locateAccountId) {
    openPeriodList<TfrmGLBudgetFilter>("GLBudget", _("GL Budget"), "frmGLBudget", "frmGLBudgetFilter",
                                       criteria, locateAccountId);
}

}  // namespace vorlix::ledger
