// Opening the GL history on a selection: see openGLHistory in GLInquiry.h.
#include "ledger/inquiry/history/GLHistoryFilterForm.h"
#include "ledger/inquiry/history/GLHistoryForm.h"
#include "ledger/inquiry/GLInquiry.h"
#include "shell/ShellContext.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/windows/WindowRegistry.h"

#include <functional>

namespace vorlix::ledger {

namespace {

// Resets the filter dialog and lets `preset` fill it; then shows the window
// with the condition line that `preset` answers.
void openGLHistoryWith(const std::function<QString(TfrmGLHistoryFilter&)>& preset) {
    if (!shell::shell().HasAccess("GLHistory", _("GL History")))
        return;
    ui::WaitCursor hourglass;
    auto* history = qobject_cast<TfrmGLHistory*>(ui::windowRegistry().findOrCreate("frmGLHistory"));
    TfrmGLHistory::resetFilterDialog();
    const QString condition = preset(ui::singleInstance<TfrmGLHistoryFilter>("frmGLHistoryFilter"));
    if (history == nullptr)
        return;  // no history window registered: the dialog still holds the selection
    history->setConditionLine(condition);
    if (history->isMinimized())
        history->showNormal();
    if (history->isVisible())
        history->FormShow();
    history->show();
    history->raise();
    history->activateWindow();
}

}  // namespace

void openGLHistory(const std::optional<AccountRef>& account, std::optional<int> year) {
    openGLHistoryWith([&](TfrmGLHistoryFilter& filter) {
        QString condition;
        if (account && account->id > 0) {
            filter.setAccount(*account);
            condition = QString("WHERE (H.GLAccountID = %1)").arg(account->id);
        }
        if (year)
            filter.setYear(*year);
        return condition;
    });
}

void openGLHistoryOnSubAccount(int level, qint64 subAccountId) {
    openGLHistoryWith([&](TfrmGLHistoryFilter& filter) {
        if (subAccountId <= 0)
            return QString();
        filter.setSubAccount(level, subAccountId);
        return QString("WHERE (H.SubAccount%1ID = %2)").arg(level).arg(subAccountId);
    });
}

}  // namespace vorlix::ledger
