/*
 * Fills in the shared period list window for ledger totals: its captions, filter dialog, Data
 * menu, and the Budget, History and Print commands. The constructor hands the base its design and
 * then runs FormCreate, which calls back into the hooks here and opens the query. While rows are
 * calculated, calcAmounts turns the amounts into period columns according to dataMode_, so a mode
 * change takes effect through a refresh. The commands pass the current row's account, the filter
 * criteria or the query's text to the history, the budget list or a report.
 */
#include "ledger/inquiry/periods/GLBalancesForm.h"

#include "ledger/inquiry/GLCriteriaFilterForm.h"
#include "ledger/inquiry/periods/GLPeriodReports.h"
#include "shell/services/ReportPrinting.h"
#include "shell/ShellContext.h"
#include "ui/controls/DataSource.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/windows/WindowRegistry.h"

#include <QActionGroup>
#include <QMenu>

namespace vorlix::ledger {

TfrmGLBalances::TfrmGLBalances()
    : GLPeriodListForm({"frmGLBalances", "frmGLBalancesFilter", {"GLActual", "a"}, "Period", true, 340}) {
    FormCreate();
}

QString TfrmGLBalances::caption() const {
    return _("GL Totals");
}

QString TfrmGLBalances::filteredCaption() const {
    return _("GL Totals (Filtered)");
}

QString TfrmGLBalances::helpCaption() const {
    return _("GL Totals &Help");
}

QString TfrmGLBalances::exportName() const {
    return _("GLTotals");
}

GLCriteriaFilterForm& TfrmGLBalances::filterDialog() {
    return ui::singleInstance<TfrmGLBalancesFilter>("frmGLBalancesFilter");
}

void TfrmGLBalances::calcAmounts(engine::Dataset& row) {
    setPeriodColumns(row, dataMode_);
}

void TfrmGLBalances::addViewItems(QMenu* view) {
    QMenu* data = view->addMenu(_("&Data"));
    data->setObjectName("mnuData");
    mnuDataAuto = addItem(data, "mnuDataAuto", _("&Auto (Balance or Net Change)"),
                          [this] { setDataMode(GLDataMode::Auto); });
    mnuDataBalance =
        addItem(data, "mnuDataBalance", _("&Balance"), [this] { setDataMode(GLDataMode::Balance); });
    mnuDataNetChange =
        addItem(data, "mnuDataNetChange", _("&Net Change"), [this] { setDataMode(GLDataMode::NetChange); });
    auto* group = new QActionGroup(this);
    for (QAction* a : {mnuDataAuto, mnuDataBalance, mnuDataNetChange}) {
        a->setCheckable(true);
        group->addAction(a);
    }
    // Ticking by code emits toggled, not triggered, so this sets the starting tick without calling
    // setDataMode, whose refresh would run while the window is still being built.
    mnuDataAuto->setChecked(true);
    view->addSeparator();
    addItem(view, "mnuBudget", _("&Budget"), [this] { mnuBudgetClick(); });
    addItem(view, "mnuHistory", _("&History"), [this] { mnuHistoryClick(); });
}

void TfrmGLBalances::addPopupItems() {
    addPopupItem("popBudget", _("Budget"), [this] { mnuBudgetClick(); });
    addPopupItem("popHistory", _("History"), [this] { mnuHistoryClick(); });
}

void TfrmGLBalances::addTrailingButtons() {
    addButton("btnBudget", _("Budget"), [this] { mnuBudgetClick(); });
    addButton("btnHistory", _("History"), [this] { mnuHistoryClick(); });
}

void TfrmGLBalances::setDataMode(GLDataMode mode) {
    dataMode_ = mode;
    QAction* entry = mode == GLDataMode::Balance     ? mnuDataBalance
                     : mode == GLDataMode::NetChange ? mnuDataNetChange
                                                     : mnuDataAuto;
    entry->setChecked(true);
    mnuRefreshClick();
}

void TfrmGLBalances::mnuHistoryClick() {
    const std::optional<AccountRef> account = currentAccount();
    if (!account)
        return;
    // A null GLYear goes on as nullopt, so the history opens on the account without a year.
    const engine::Field& year = qryGLAccnt.fieldByName("GLYear");
    openGLHistory(account, year.isNull() ? std::nullopt : std::optional<int>(int(year.asInteger())));
}

void TfrmGLBalances::mnuBudgetClick() {
    // The lookup does not create the dialog; if it does not exist yet, default criteria go to the
    // budget list.
    const GLCriteriaFilterForm* filter = existingFilter();
    openGLBudget(filter ? filter->criteria() : GLAccountCriteria(), currentAccountId());
}

void TfrmGLBalances::mnuPrintClick() {
    if (!shell::printerReady())
        return;
    std::unique_ptr<TrptGLBalances> report;
    // The report is built inside guarded, so an error while building leaves made false and no
    // preview opens. The hourglass ends with this block, before the preview takes ownership of the
    // report.
    const bool made = dsGLAccnt->guarded([&] {
        ui::WaitCursor hourglass;
        report = std::make_unique<TrptGLBalances>(shell::shell().database(), qryGLAccnt.sql, dataMode_,
                                                  shell::paperIsA4());
    });
    if (made)
        TrptGLBalances::QuickReportPreview(std::move(report));
}

}  // namespace vorlix::ledger
