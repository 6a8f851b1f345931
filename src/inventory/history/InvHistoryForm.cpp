/*
 * Shows the history rows in a grid and keeps the window, its query and the filter dialog in step.
 * A filter arrives as text through applyFilter(), is kept in filter_, and reopen() turns it into
 * the query's condition line and reads again. The print command passes on the query's current
 * text, so the report has the same filter. Other windows come in through showOnItem(), which
 * presets the dialog and then takes the same path.
 */
#include "inventory/history/InvHistoryForm.h"

#include "inventory/history/InvHistoryExport.h"
#include "inventory/history/InvHistoryFilterForm.h"
#include "inventory/history/InvHistoryReport.h"
#include "inventory/history/InvHistoryRows.h"
#include "inventory/history/InvHistorySource.h"
#include "ledger/vouchers/list/JVListSource.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/PrintPreview.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QMenuBar>

namespace vorlix::inventory {

namespace {

constexpr int kHelpContext = 750;
constexpr int kRowsShown = 12;

}  // namespace

// The base class receives references to the query and data source before these members are
// constructed, so its constructor may keep them but not use them.
TfrmInvHistory::TfrmInvHistory(QWidget* parent)
    : QueryListWindow("frmInvHistory", qryIHist, dsIHist, parent), qryIHist(shell::shell().database()) {
    qryIHist.name = "qryIHist";
    // Calculated fields and the after-open step must be in place before the query opens below.
    prepareInvHistoryQuery(qryIHist, ledger::listDateFormat(shell::ShortDateFormat));
    dsIHist.guarded([this] { qryIHist.open(); });
    dsIHist.setDataset(&qryIHist);
    buildWindow({.captions = {_("Inventory History"), _("Inventory History (Filtered)")},
                 .rowsShown = kRowsShown,
                 .row = {"Source", _("&Source"), _("Source"), [this] { mnuSourceClick(); }},
                 .csv = invHistoryCsvExport});
}

TfrmInvHistory::~TfrmInvHistory() {
    // Detaches the query while both members still exist; they are destroyed before the base class
    // part of the window.
    dsIHist.setDataset(nullptr);
}

void TfrmInvHistory::setupGrid() {
    const auto w = [](int designPixels) { return ui::scaled(designPixels, shell::ScreenScale); };
    DBGrid1->setColumns({
        {"Periodppyyyy", _("Period"), w(50)},
        {"TransDate", _("Date"), w(80)},
        {"ItemNo", _("Item no."), w(80)},
        {"ItemDescription", _("Description"), w(160)},
        {"TypeText", _("Type"), w(110)},
        {"Quantity", _("Quantity"), w(60)},
        {"UnitCost", _("Unit Cost"), w(70)},
        {"WarehouseName", _("Warehouse"), w(90)},
        {.fieldName = "TransDescription",
         .title = _("Transaction Description"),
         .width = w(200),
         .stretch = true},
    });
}

void TfrmInvHistory::buildMenus(QMenuBar& bar) {
    addFileMenu(bar);
    QMenu* view = addViewMenu(bar);
    addRowItem(view);
    addRefreshItem(view);
    addHelpMenu(bar, "mnuInvHistoryHelp", _("Inventory History &Help"), kHelpContext);
}

void TfrmInvHistory::resetFilterDialog() {
    TfrmInvHistoryFilter::resetQuietly("frmInvHistoryFilter");
}

// Only the condition line is rebuilt, from filter_, so callers must set filter_ first. An empty
// filter gives an empty line and with it every row.
void TfrmInvHistory::reopen() {
    reopenWith(kInvHistConditionLine, invHistoryConditionLine(filter_));
}

void TfrmInvHistory::resetFromMenu(bool) {
    resetFilterDialog();
    mnuFilter->setChecked(false);
    filter_.clear();
    reopen();  // re-read in every case
}

// The menu's check mark follows the text: "(ItemID = 7)" sets it and an empty text clears it.
void TfrmInvHistory::applyFilter(const QString& filter) {
    mnuFilter->setChecked(!filter.isEmpty());
    filter_ = filter;
    reopen();
    FormShow();
}

void TfrmInvHistory::showOnItem(qint64 itemId, qint64 warehouseId) {
    if (!shell::shell().HasAccess("InvHistory", _("Inventory History")))
        return;
    ui::WaitCursor hourglass;
    auto* history = qobject_cast<TfrmInvHistory*>(ui::windowRegistry().findOrCreate("frmInvHistory"));
    // Resetting comes before presetting, or a type, year or period from earlier use would stay in
    // the dialog although the window does not filter on it.
    resetFilterDialog();
    auto& filter = ui::singleInstance<TfrmInvHistoryFilter>("frmInvHistoryFilter");
    filter.setItemId(itemId);
    if (warehouseId != 0)
        filter.SetWarehouseID(warehouseId);
    if (history == nullptr)
        return;
    InvHistoryCriteria criteria;
    criteria.itemId = itemId;
    // Read back from the dialog rather than taken from the argument, so window and dialog agree on
    // the warehouse. With warehouseId 0 the list was just reset and this gives 0, no warehouse
    // condition.
    criteria.warehouseId = filter.SelectedWarehouseID();
    history->applyFilter(invHistoryFilterText(criteria));
    if (history->isMinimized())
        history->showNormal();
    history->show();
    history->raise();
    history->activateWindow();
}

void TfrmInvHistory::mnuFilterClick() {
    runFilterDialog(ui::singleInstance<TfrmInvHistoryFilter>("frmInvHistoryFilter"));
}

// Empties the dialog as well as the window's filter; otherwise the next OK would bring the old
// conditions back.
void TfrmInvHistory::imgFilterOffClick() {
    resetFilterDialog();
    applyFilter({});
}

void TfrmInvHistory::mnuPrintClick() {
    // Hands over the whole query text, condition line included, so the report reads the database
    // again under the window's filter instead of sharing its cursor.
    shell::previewReport<TrptInvHistory>(dsIHist,
                                         [this](TrptInvHistory& report) { report.openWith(qryIHist.sql); });
}

void TfrmInvHistory::mnuSourceClick() {
    // Without a current row there is no document to look for, so a closed or empty query ends
    // here.
    if (qryIHist.active() && !qryIHist.isEmpty())
        dsIHist.guarded([this] { openInvHistorySource(qryIHist); });
}

}  // namespace vorlix::inventory
