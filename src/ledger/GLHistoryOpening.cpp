// Opening the GL history on a selection: see openGLHistory in GLInquiry.h.
#include "GLHistoryFilterForm.h"
#include "GLHistoryForm.h"
#include "GLInquiry.h"
#include "shell/ShellContext.h"
#include "ui/Translate.h"
#include "ui/WaitCursor.h"
#include "ui/WindowRegistry.h"

namespace vorlix::ledger {

// Without access rights this returns before anything is created or reset.
void openGLHistory(const std::optional<AccountRef>& account, std::optional<int> year) {
    if (!shell::shell().HasAccess("GLHistory", _("GL History")))
        return;
    ui::WaitCursor hourglass;
    auto* history = qobject_cast<TfrmGLHistory*>(ui::windowRegistry().findOrCreate("frmGLHistory"));
    // The reset comes before the dialog is fetched and filled, so that it cannot take away the
    // account and year set below.
    TfrmGLHistory::resetFilterDialog();
    auto& filter = ui::singleInstance<TfrmGLHistoryFilter>("frmGLHistoryFilter");
    QString condition;
    if (account && account->id > 0) {
        filter.setAccount(*account);
        // An account with id 1200 gives "WHERE (H.GLAccountID = 1200)"; with no account, or an id
        // of 0, the condition stays empty.
        condition = QString("WHERE (H.GLAccountID = %1)").arg(account->id);
    }
    if (year)
        filter.setYear(*year);
    if (history == nullptr)
        return;  // no history window registered: the dialog still holds the selection
    history->setConditionLine(condition);
    if (history->isMinimized())
        history->showNormal();
    // Calling show() on a window that is already visible sends no show event, so FormShow is
    // called directly.
    if (history->isVisible())
        history->FormShow();
    history->show();
    history->raise();
    history->activateWindow();
}

}  // namespace vorlix::ledger
