/*
 * Binds the chart window and its two pickers to names, so that a caller's request ends up in a
 * pick function here. Both pickers are obtained from instance(), so each request sets its choices
 * again before the picker runs modally. Accepting returns the chosen identifier, and any other
 * outcome returns nullopt.
 */
#include "ledger/accounts/AccountsRegistration.h"

#include "ledger/accounts/GLAccountSearchForm.h"
#include "ledger/accounts/GLAccountSubSearchForm.h"
#include "ledger/accounts/GLAccountsForm.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/pickers/Pickers.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>

namespace vorlix::ledger {
namespace {

QChar firstKeyOf(const ui::PickRequest& request) {
    return request.firstKey.isEmpty() ? QChar() : request.firstKey.at(0);
}

std::optional<QVariant> pickAccount(const ui::PickRequest& request, const QRect& anchor) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TfrmGLAccountSearch& picker = TfrmGLAccountSearch::instance();
    picker.setWindowTitle(_("GL Account"));
    picker.setBaseFilter(request.baseFilter);
    // The box the caller asked from decides, whatever key was typed there.
    picker.setOrder(request.order == "GLAccount" ? "GLAccount" : "AccountName1");
    picker.SetGLAccountID(request.currentId.toLongLong());
    picker.FirstKey = firstKeyOf(request);
    ui::placePicker(picker, request, anchor);
    // The wait cursor covers only the preparation; it has to be gone before the user starts
    // choosing in the modal picker.
    QApplication::restoreOverrideCursor();
    if (ui::dialogs().runModal(picker) != QDialog::Accepted)
        return std::nullopt;
    return QVariant(picker.GetGLAccountID());
}

std::optional<QVariant> pickSubAccount(const ui::PickRequest& request, const QRect& anchor) {
    TfrmGLAccountSubSearch& picker = TfrmGLAccountSubSearch::instance();
    // The list number is the last character of the table name: GLAcSub2 gives 2, while a name
    // ending in a letter gives 0 and falls back to list 1.
    const int list = request.table.right(1).toInt();
    picker.showList(list >= 1 && list <= 3 ? list : 1);
    picker.SetSubAccountID(request.currentId);
    picker.FirstKey = firstKeyOf(request);
    ui::placePicker(picker, request, anchor);
    if (ui::dialogs().runModal(picker) != QDialog::Accepted)
        return std::nullopt;
    return picker.GetSubAccountID();
}

}  // namespace

void registerAccountWindows() {
    ui::windowRegistry().registerWindow("frmGLAccounts", [] { return new TfrmGLAccounts; });
    ui::registerPicker("GLAccount", pickAccount);
    ui::registerPicker("GLSubAccount", pickSubAccount);
}

}  // namespace vorlix::ledger
