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
#include "ui/controls/ReopenKeepingRow.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/EventActions.h"
#include "ui/windows/ListMenuItems.h"
#include "ui/windows/ListWindowFrame.h"
#include "ui/windows/WindowRegistry.h"

#include <QHeaderView>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix::inventory {

namespace {

constexpr int kHelpContext = 750;
constexpr int kRowsShown = 12;

}  // namespace

TfrmInvHistory::TfrmInvHistory(QWidget* parent) : QWidget(parent), qryIHist(shell::shell().database()) {
    setObjectName("frmInvHistory");
    FormCreate();
}

TfrmInvHistory::~TfrmInvHistory() {
    dsIHist.setDataset(nullptr);
}

void TfrmInvHistory::FormCreate() {
    qryIHist.name = "qryIHist";
    prepareInvHistoryQuery(qryIHist, ledger::listDateFormat(shell::ShortDateFormat));
    dsIHist.guarded([this] { qryIHist.open(); });
    dsIHist.setDataset(&qryIHist);

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    frame_ =
        new ui::ListWindowFrame(*this, *DBGrid1, {_("Inventory History"), _("Inventory History (Filtered)")});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildMenus();
    layout->setMenuBar(findChild<QMenuBar*>("MainMenu1"));
    frame_->setFilterItem(mnuFilter);
    buildButtonBar();
    layout->addWidget(frame_->buttonBar());
    layout->addWidget(DBGrid1);
    DBGrid1->setDataSource(&dsIHist);
    setupGrid();
    const int width =
        DBGrid1->columnCount() + ui::scaled(16, shell::ScreenScale) + 5 + DBGrid1->columnsWidth();
    resize(width, height());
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
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TfrmInvHistory::mnuSourceClick);
    ui::onEnterKey(*DBGrid1, [this] { mnuSourceClick(); });
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* source = new QAction(_("Source"), DBGrid1);
    source->setObjectName("popSource");
    connect(source, &QAction::triggered, this, &TfrmInvHistory::mnuSourceClick);
    DBGrid1->addAction(source);
}

void TfrmInvHistory::buildMenus() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MainMenu1");
    const ui::ListMenuItems<TfrmInvHistory> menus(*this);
    QMenu* file = bar->addMenu(_("&File"));
    menus.item(file, "mnuPrint", _("&Print..."), &TfrmInvHistory::mnuPrintClick);
    menus.item(file, "mnuExport", _("&Export..."), &TfrmInvHistory::mnuExportClick);
    file->addSeparator();
    menus.item(file, "mnuExit", _("E&xit"), &QWidget::close);
    QMenu* view = bar->addMenu(_("&View"));
    mnuFilter = menus.item(view, "mnuFilter", _("&Filter..."), &TfrmInvHistory::mnuFilterClick);
    mnuFilter->setCheckable(true);
    menus.item(view, "mnuSource", _("&Source"), &TfrmInvHistory::mnuSourceClick);
    menus.item(view, "mnuRefresh", _("&Refresh"), &TfrmInvHistory::mnuRefreshClick)
        ->setShortcut(QKeySequence(Qt::Key_F5));
    QMenu* help = bar->addMenu(_("&Help"));
    menus.item(help, "mnuInvHistoryHelp", _("Inventory History &Help"),
               [] { ui::dialogs().information(_("Help is not available (context %1).").arg(kHelpContext)); });
}

void TfrmInvHistory::buildButtonBar() {
    frame_->addButton("btnFilter", _("Filter"), [this] { mnuFilterClick(); });
    imgFilterOff = frame_->addFilterOffImage([this] { imgFilterOffClick(); });
    imgFilterOff->setToolTip(_("Filter off"));
    frame_->addButton("btnSource", _("Source"), [this] { mnuSourceClick(); });
    frame_->addStretch();
}

void TfrmInvHistory::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TfrmInvHistory::FormShow() {
    DBGrid1->setFocus();
    frame_->fitRowsOnFirstShow(kRowsShown);
    if (qryIHist.active())
        dsIHist.guarded([this] { qryIHist.first(); });
    frame_->showFiltered(mnuFilter->isChecked());
}

void TfrmInvHistory::resetFilterDialog() {
    if (auto* filter =
            qobject_cast<TfrmInvHistoryFilter*>(ui::windowRegistry().find("frmInvHistoryFilter"))) {
        try {
            filter->btnResetClick();
        } catch (const std::exception&) {
            // a reset that fails leaves the dialog as it was; the window goes on
        }
    }
}

void TfrmInvHistory::reopen() {
    qryIHist.close();
    qryIHist.sql[kInvHistConditionLine] = invHistoryConditionLine(filter_);
    dsIHist.guarded([this] { qryIHist.open(); });
}

void TfrmInvHistory::resetFromMenu(bool) {
    resetFilterDialog();
    mnuFilter->setChecked(false);
    filter_.clear();
    reopen();  // re-read in every case
}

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
    resetFilterDialog();
    auto& filter = ui::singleInstance<TfrmInvHistoryFilter>("frmInvHistoryFilter");
    filter.setItemId(itemId);
    if (warehouseId != 0)
        filter.SetWarehouseID(warehouseId);
    if (history == nullptr)
        return;
    InvHistoryCriteria criteria;
    criteria.itemId = itemId;
    criteria.warehouseId = filter.SelectedWarehouseID();
    history->applyFilter(invHistoryFilterText(criteria));
    if (history->isMinimized())
        history->showNormal();
    history->show();
    history->raise();
    history->activateWindow();
}

void TfrmInvHistory::mnuFilterClick() {
    auto& dialog = ui::singleInstance<TfrmInvHistoryFilter>("frmInvHistoryFilter");
    ui::placeOver(dialog, *this);
    ui::dialogs().runModal(dialog);
}

void TfrmInvHistory::imgFilterOffClick() {
    resetFilterDialog();
    applyFilter({});
}

void TfrmInvHistory::mnuRefreshClick() {
    ui::reopenKeepingRow(qryIHist, dsIHist);
}

void TfrmInvHistory::mnuPrintClick() {
    shell::previewReport<TrptInvHistory>(dsIHist,
                                         [this](TrptInvHistory& report) { report.openWith(qryIHist.sql); });
}

void TfrmInvHistory::mnuExportClick() {
    if (qryIHist.active())
        dsIHist.guarded([this] { report::exportCsv(qryIHist, invHistoryCsvExport()); });
}

void TfrmInvHistory::mnuSourceClick() {
    if (qryIHist.active() && !qryIHist.isEmpty())
        dsIHist.guarded([this] { openInvHistorySource(qryIHist); });
}

}  // namespace vorlix::inventory
