/*
 * Runs the budget list's commands on the current row of qryGLAccnt, the query behind the list. A
 * command first takes what it needs from that row, such as the account id or the full budget key,
 * and then works through an entry window, tblGLBudget, a dialog or a report. The list is never
 * patched in place: after a save, a delete or an accepted import the query is run again. Table and
 * window work goes through dsGLAccnt->guarded, whose result Edit and Print check before they go
 * on.
 */
#include "ledger/budget/GLBudgetForm.h"

#include "ledger/budget/GLBudgetAccountForm.h"
#include "ledger/inquiry/GLCriteriaFilterForm.h"
#include "ledger/inquiry/periods/GLPeriodReports.h"
#include "ledger/budget/ImportGLBudgetForm.h"
#include "shell/services/ReportPrinting.h"
#include "shell/services/EditError.h"
#include "shell/ShellContext.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/windows/WindowRegistry.h"

#include <QMenu>
#include <QPointer>

namespace vorlix::ledger {

namespace {

// An account without a budget still has a row in the list, so a current row proves nothing; only a
// filled GLYear marks a real budget.
bool hasBudget(engine::Dataset& row) {
    return row.active() && !row.isEmpty() && !row.fieldByName("GLYear").isNull();
}

// The sub-account ids stay QVariants so that a Null, meaning an unused level, is not turned into
// id 0.
GLBudgetKey budgetKeyOf(const engine::Dataset& row) {
    return {row.fieldByName("GLAccountID").asInteger(), row.fieldByName("SubAccount1ID").value(),
            row.fieldByName("SubAccount2ID").value(), row.fieldByName("SubAccount3ID").value(),
            int(row.fieldByName("GLYear").asInteger())};
}

}  // namespace

TfrmGLBudget::TfrmGLBudget()
    : GLPeriodListForm({"frmGLBudget", "frmGLBudgetFilter", {"GLBudget", "b"}, "Amount", false, 330}),
      tblGLBudget(shell::shell().database(), "GLBudget") {
    tblGLBudget.name = "tblGLBudget";
    shell::installEditError(tblGLBudget);
    // Called from this constructor's body, when tblGLBudget exists and virtual calls already reach
    // this class's overrides; from the base constructor they would not.
    FormCreate();
}

QString TfrmGLBudget::caption() const {
    return _("GL Budget");
}

QString TfrmGLBudget::filteredCaption() const {
    return _("GL Budget") + " (Filtrado)";  // the suffix is the program's own, in every language
}

QString TfrmGLBudget::helpCaption() const {
    return _("GL Budget &Help");
}

QString TfrmGLBudget::exportName() const {
    return _("GLBudget");
}

GLCriteriaFilterForm& TfrmGLBudget::filterDialog() {
    return ui::singleInstance<TfrmGLBudgetFilter>("frmGLBudgetFilter");
}

void TfrmGLBudget::addFileItems(QMenu* file) {
    addItem(file, "mnuImport", _("&Import..."), [this] { mnuImportClick(); });
}

// Menu, popup and buttons call the same mnu...Click methods, so a rule put into one of those
// methods holds for all three.
void TfrmGLBudget::addRecordItems(QMenu* records) {
    addItem(records, "mnuNew", _("&New"), [this] { mnuNewClick(); });
    addItem(records, "mnuEdit", _("&Edit"), [this] { mnuEditClick(); });
    addItem(records, "mnuDelete", _("&Delete"), [this] { mnuDeleteClick(); });
    records->addSeparator();
}

void TfrmGLBudget::addViewItems(QMenu* view) {
    view->addSeparator();
    addItem(view, "mnuTotals", _("&Totals"), [this] { mnuTotalsClick(); });
    addItem(view, "mnuHistory", _("&History"), [this] { mnuHistoryClick(); });
}

void TfrmGLBudget::addPopupItems() {
    addPopupItem("popNew", _("New"), [this] { mnuNewClick(); });
    addPopupItem("popEdit", _("Edit"), [this] { mnuEditClick(); });
    addPopupItem("popDelete", _("Delete"), [this] { mnuDeleteClick(); });
    addPopupItem("popTotals", _("Totals"), [this] { mnuTotalsClick(); });
    addPopupItem("popHistory", _("History"), [this] { mnuHistoryClick(); });
}

void TfrmGLBudget::addLeadingButtons() {
    addButton("btnNew", _("New"), [this] { mnuNewClick(); });
    addButton("btnEdit", _("Edit"), [this] { mnuEditClick(); });
    addButton("btnDelete", _("Delete"), [this] { mnuDeleteClick(); });
}

void TfrmGLBudget::addTrailingButtons() {
    addButton("btnTotals", _("Totals"), [this] { mnuTotalsClick(); });
    addButton("btnHistory", _("History"), [this] { mnuHistoryClick(); });
}

// The window is named and registered before it is shown. It is modeless and may outlive the list,
// so afterSave holds a QPointer and does nothing once the list is gone.
TfrmGLBudgetAccount* TfrmGLBudget::newEntryWindow() {
    auto* window = new TfrmGLBudgetAccount;
    window->setObjectName(ui::windowRegistry().nextEntryName("frmGLBudgetAccount"));
    ui::windowRegistry().add(window);
    window->afterSave = [list = QPointer<TfrmGLBudget>(this)](const GLBudgetKey& key) {
        if (list)
            list->showSavedBudget(key);
    };
    return window;
}

void TfrmGLBudget::mnuNewClick() {
    // Without a current account this is 0, and the window then opens with no account preset.
    const qint64 account = currentAccountId();
    dsGLAccnt->guarded([&] {
        ui::WaitCursor hourglass;
        newEntryWindow()->startNew(account);
    });
}

void TfrmGLBudget::mnuEditClick() {
    if (currentAccountId() == 0)
        return;
    if (!hasBudget(qryGLAccnt)) {
        mnuNewClick();
        return;
    }
    const GLBudgetKey key = budgetKeyOf(qryGLAccnt);
    // Declared outside the guarded block so that a window already created can still be deleted
    // when startEdit returns false or throws.
    TfrmGLBudgetAccount* window = nullptr;
    bool shown = false;
    const bool ran = dsGLAccnt->guarded([&] {
        ui::WaitCursor hourglass;
        window = newEntryWindow();
        shown = window->startEdit(key);
    });
    // From here a shown window looks after itself and is freed on close; one that was not shown
    // must be deleted below. Deleting a null pointer, when creation itself failed, does nothing.
    if (shown)
        return;
    delete window;
    // A guarded block that failed is not the same as a missing row, so the message about a deleted
    // budget is left out.
    if (!ran)
        return;
    // Opening the window anyway would show some other budget: the row is gone.
    ui::dialogs().error(_("This budget no longer exists: another user may have deleted it.") + "\n" +
                        _("The list will be refreshed."));
    mnuRefreshClick();
}

void TfrmGLBudget::mnuDeleteClick() {
    if (!hasBudget(qryGLAccnt))
        return;
    // The key and the text for the question come from the list row, while the deletion runs on
    // tblGLBudget, which is opened at the first Delete and located by that key.
    const QVariantList key = glPeriodRowKey(qryGLAccnt);
    const QString shownKey = qryGLAccnt.fieldByName("GLAccountwSubs").asString() + ": " +
                             qryGLAccnt.fieldByName("AccountNamewSubs").asString();
    bool cancelled = false;
    dsGLAccnt->guarded([&] {
        if (!tblGLBudget.active())
            tblGLBudget.open();
        // When the row is already gone there is nothing to ask. cancelled stays false, so the list
        // is read again and the stale row drops out.
        if (!tblGLBudget.locate(glPeriodRowKeyFields(), key))
            return;
        const QString question = _("Delete ") + tblGLBudget.fieldByName("GLYear").asString() +
                                 _(" budget for ") + "'" + shownKey + "'" + "?";
        if (ui::dialogs().okCancel(question) != ui::Answer::Ok) {
            cancelled = true;
            return;
        }
        tblGLBudget.deleteRecord();
        tblGLBudget.flushBuffers();
        repaint();
    });
    // Only an explicit Cancel keeps the list as it is; a deletion, a missing row and a failure all
    // end in a refresh.
    if (!cancelled)
        mnuRefreshClick();
}

void TfrmGLBudget::mnuImportClick() {
    if (!shell::shell().HasAccess("Import", _("Import")))
        return;
    QPointer<TfrmImportGLBudget> dialog;
    {
        ui::WaitCursor hourglass;
        dialog = new TfrmImportGLBudget;
    }
    const int result = ui::dialogs().runModal(*dialog);
    delete dialog.data();  // made for this run; already gone when it freed itself
    if (result == QDialog::Accepted)
        mnuRefreshClick();
}

void TfrmGLBudget::mnuTotalsClick() {
    const GLCriteriaFilterForm* filter = existingFilter();
    // Without an existing filter window the totals open with default criteria, still on the
    // current account.
    openGLTotals(filter ? filter->criteria() : GLAccountCriteria(), currentAccountId());
}

void TfrmGLBudget::mnuHistoryClick() {
    if (const std::optional<AccountRef> account = currentAccount())
        openGLHistory(account);
}

void TfrmGLBudget::mnuPrintClick() {
    if (!shell::printerReady())
        return;
    // The report is built from the list's own SQL, so it prints the same selection. It is created
    // inside the guard but handed over outside it, and the preview takes ownership.
    std::unique_ptr<TrptGLBudget> report;
    const bool made = dsGLAccnt->guarded([&] {
        ui::WaitCursor hourglass;
        report = std::make_unique<TrptGLBudget>(shell::shell().database(), qryGLAccnt.sql, shell::paperIsA4());
    });
    if (made)
        TrptGLBudget::QuickReportPreview(std::move(report));
}

// The values must stand in the order of glPeriodRowKeyFields(): account, three sub-accounts, year.
// If the query cannot be reopened there is no row to look for.
void TfrmGLBudget::showSavedBudget(const GLBudgetKey& key) {
    if (reopenQuery())
        locateRow(qryGLAccnt, glPeriodRowKeyFields(),
                  {key.glAccountId, key.subAccount1Id, key.subAccount2Id, key.subAccount3Id, key.glYear});
}

}  // namespace vorlix::ledger
