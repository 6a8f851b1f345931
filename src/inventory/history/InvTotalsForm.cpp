#include "inventory/history/InvTotalsForm.h"

#include "engine/Table.h"
#include "inventory/history/InvHistoryForm.h"
#include "inventory/history/InvTotalsFilterForm.h"
#include "inventory/history/InvTotalsReport.h"
#include "inventory/history/ItemChoiceEdit.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/mainwindow/ModuleCommands.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/PrintPreview.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/ReopenKeepingRow.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/EventActions.h"
#include "ui/windows/ListMenuItems.h"
#include "ui/windows/ListWindowFrame.h"
#include "ui/windows/WindowRegistry.h"

#include <QActionGroup>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix::inventory {

namespace {

constexpr int kTotalsHelpContext = 740;
constexpr int kTotalsRowsShown = 13;
enum TotalsColumn { ColItemNo, ColDescription, ColWarehouse, ColQtyOnHand };

}  // namespace

TfrmInvTotals::TfrmInvTotals(QWidget* parent) : QWidget(parent), qryIBalance(shell::shell().database()) {
    setObjectName("frmInvTotals");
    FormCreate();
}

TfrmInvTotals::~TfrmInvTotals() {
    dsIBalance.setDataset(nullptr);
}

void TfrmInvTotals::FormCreate() {
    qryIBalance.name = "qryIBalance";
    qryIBalance.sql = invTotalsSql();
    qryIBalance.readOnly = true;
    dsIBalance.guarded([this] { qryIBalance.open(); });
    dsIBalance.setDataset(&qryIBalance);

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    // The plain caption is fixed Spanish text, kept whatever the language.
    frame_ = new ui::ListWindowFrame(
        *this, *DBGrid1, {QStringLiteral("Totales Inventario"), _("Inventory Totals (Filtered)")});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildMenus();
    layout->setMenuBar(findChild<QMenuBar*>("MainMenu1"));
    frame_->setFilterItem(mnuFilter);
    buildButtonBar();
    layout->addWidget(frame_->buttonBar());
    layout->addWidget(DBGrid1);
    auto* status = new QStatusBar(this);
    status->setObjectName("StatusBar1");
    status->setSizeGripEnabled(false);
    // Fixed text of the program, not translated.
    status->showMessage(QStringLiteral("Cantidad disponible no se reduce para las facturas no registradas."));
    layout->addWidget(status);
    DBGrid1->setDataSource(&dsIBalance);
    setupGrid();
    frame_->showSortColumn(ColItemNo);
    const int width =
        DBGrid1->columnCount() + ui::scaled(16, shell::ScreenScale) + 5 + DBGrid1->columnsWidth();
    resize(width, height());
}

void TfrmInvTotals::setupGrid() {
    const auto w = [](int designPixels) { return ui::scaled(designPixels, shell::ScreenScale); };
    DBGrid1->setColumns({
        {"ItemNo", _("Item no."), w(90)},
        {.fieldName = "ItemDescription", .title = _("Description"), .width = w(250), .stretch = true},
        {"WarehouseName", _("Warehouse"), w(120)},
        {"QtyOnHand", _("Qty On Hand"), w(80), {}, Qt::AlignHCenter},
    });
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->installEventFilter(this);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TfrmInvTotals::mnuHistoryClick);
    ui::onEnterKey(*DBGrid1, [this] { mnuHistoryClick(); });
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* history = new QAction(_("History"), DBGrid1);
    history->setObjectName("popHistory");
    connect(history, &QAction::triggered, this, &TfrmInvTotals::mnuHistoryClick);
    DBGrid1->addAction(history);
    frame_->setSortColumns(
        {{ColItemNo, sortItemNo_}, {ColDescription, sortDescription_}, {ColWarehouse, mnuFilter}},
        findChild<QMenu*>("mnuSortBy"));
}

void TfrmInvTotals::buildMenus() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MainMenu1");
    const ui::ListMenuItems<TfrmInvTotals> menus(*this);
    QMenu* file = bar->addMenu(_("&File"));
    menus.item(file, "mnuPrint", _("&Print..."), &TfrmInvTotals::mnuPrintClick);
    file->addSeparator();
    menus.item(file, "mnuExit", _("E&xit"), &QWidget::close);
    QMenu* records = bar->addMenu(_("&Records"));
    menus.item(records, "mnuFind", _("&Find..."), [this] { btnFindClick(); })
        ->setShortcut(QKeySequence("Ctrl+F"));
    QMenu* view = bar->addMenu(_("&View"));
    mnuFilter = menus.item(view, "mnuFilter", _("&Filter..."), &TfrmInvTotals::mnuFilterClick);
    mnuFilter->setCheckable(true);
    QMenu* sortMenu = view->addMenu(_("&Sort by"));
    sortMenu->setObjectName("mnuSortBy");
    auto* group = new QActionGroup(this);
    sortItemNo_ =
        menus.item(sortMenu, "mnuSortItemno", _("&Item no."), [this] { sortBy(InvTotalsSort::ItemNo); });
    sortDescription_ = menus.item(sortMenu, "mnuSortDescription", _("&Description"),
                                  [this] { sortBy(InvTotalsSort::Description); });
    for (QAction* a : {sortItemNo_, sortDescription_}) {
        a->setCheckable(true);
        group->addAction(a);
    }
    sortItemNo_->setChecked(true);
    menus.item(view, "mnuHistory", _("&History"), &TfrmInvTotals::mnuHistoryClick);
    menus.item(view, "mnuRefresh", _("&Refresh"), &TfrmInvTotals::mnuRefreshClick)
        ->setShortcut(QKeySequence(Qt::Key_F5));
    QMenu* help = bar->addMenu(_("&Help"));
    menus.item(help, "mnuInvTotalsHelp", _("Inventory Totals &Help"),
               [] { ui::dialogs().information(_("Help is not available (context %1).").arg(kTotalsHelpContext)); });
}

void TfrmInvTotals::buildButtonBar() {
    frame_->addButton("btnFilter", _("Filter"), [this] { mnuFilterClick(); });
    imgFilterOff = frame_->addFilterOffImage([this] { imgFilterOffClick(); });
    imgFilterOff->setToolTip(_("Filter off"));
    frame_->addButton("btnFind", _("Find"), [this] { btnFindClick(); });
    frame_->addButton("btnHistory", _("History"), [this] { mnuHistoryClick(); });
    frame_->addStretch();
}

void TfrmInvTotals::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TfrmInvTotals::FormShow() {
    DBGrid1->setFocus();
    frame_->fitRowsOnFirstShow(kTotalsRowsShown);
    if (qryIBalance.active())
        dsIBalance.guarded([this] { qryIBalance.first(); });
    frame_->showFiltered(mnuFilter->isChecked());
}

void TfrmInvTotals::reopenWith(int line, const QString& text) {
    qryIBalance.close();
    qryIBalance.sql[line] = text;
    dsIBalance.guarded([this] { qryIBalance.open(); });
}

void TfrmInvTotals::showFiltered(const QString& filterLine) {
    mnuFilter->setChecked(!filterLine.isEmpty());
    reopenWith(kInvTotalsFilterLine, filterLine);
    if (isMinimized())
        showNormal();
    if (isVisible())
        FormShow();
    show();
    raise();
    activateWindow();
}

void TfrmInvTotals::showOnItem(qint64 itemId) {
    if (itemId == 0) {
        if (const shell::ModuleCommand* command = shell::findModuleCommand("mnuInvTotalsClick"))
            shell::runModuleCommand(*command);
        return;
    }
    if (!shell::shell().HasAccess("InvTotals", _("Inventory Totals")))
        return;
    ui::WaitCursor hourglass;
    auto* totals = qobject_cast<TfrmInvTotals*>(ui::windowRegistry().findOrCreate("frmInvTotals"));
    auto& filter = ui::singleInstance<TfrmInvTotalsFilter>("frmInvTotalsFilter");
    try {
        filter.btnResetClick();
    } catch (const std::exception&) {
        // a reset that fails leaves the dialog as it was; the window goes on
    }
    filter.setItemId(itemId);
    if (totals)
        totals->showFiltered(invTotalsFilterLine({.itemId = itemId}));
}

void TfrmInvTotals::sortBy(InvTotalsSort sort) {
    ui::WaitCursor hourglass;
    sort_ = sort;
    (sort == InvTotalsSort::Description ? sortDescription_ : sortItemNo_)->setChecked(true);
    reopenWith(kInvTotalsSortLine, invTotalsSortLine(sort));
    frame_->showSortColumn(sort == InvTotalsSort::Description ? ColDescription : ColItemNo);
}

void TfrmInvTotals::mnuFilterClick() {
    mnuFilter->setChecked(
        !qryIBalance.sql[kInvTotalsFilterLine].isEmpty());  // the tick follows the filter line
    auto& dialog = ui::singleInstance<TfrmInvTotalsFilter>("frmInvTotalsFilter");
    ui::placeOver(dialog, *this);
    ui::dialogs().runModal(dialog);
}

void TfrmInvTotals::imgFilterOffClick() {
    if (auto* filter = qobject_cast<TfrmInvTotalsFilter*>(ui::windowRegistry().find("frmInvTotalsFilter"))) {
        try {
            filter->btnResetClick();
        } catch (const std::exception&) {
            // a reset that fails leaves the dialog as it was
        }
    }
    mnuFilter->setChecked(false);
    reopenWith(kInvTotalsFilterLine, {});
    frame_->showFiltered(false);
}

void TfrmInvTotals::mnuRefreshClick() {
    ui::reopenKeepingRow(qryIBalance, dsIBalance);
}

void TfrmInvTotals::mnuPrintClick() {
    shell::previewReport<TrptInvTotals>(dsIBalance,
                                        [this](TrptInvTotals& report) { report.openWith(qryIBalance.sql); });
}

void TfrmInvTotals::mnuHistoryClick() {
    if (!qryIBalance.active() || qryIBalance.isEmpty())
        return;
    const qint64 item = qryIBalance.fieldByName("ItemID").asInteger();
    const qint64 warehouse = qryIBalance.fieldByName("WarehouseID").asInteger();
    dsIBalance.guarded([&] { TfrmInvHistory::showOnItem(item, warehouse); });
}

bool TfrmInvTotals::locateItem(qint64 itemId) {
    const engine::Bookmark here = qryIBalance.bookmark();
    qryIBalance.disableControls();
    bool found = false;
    for (qryIBalance.first(); !qryIBalance.eof(); qryIBalance.next())
        if (qryIBalance.fieldByName("ItemID").asInteger() == itemId) {
            found = true;
            break;
        }
    if (!found && qryIBalance.bookmarkValid(here))
        qryIBalance.gotoBookmark(here);
    qryIBalance.enableControls();
    return found;
}

void TfrmInvTotals::btnFindClick(const QString& firstKey) {
    if (!qryIBalance.active())
        return;
    ui::PickRequest request;
    request.kind = "Item";
    request.firstKey = firstKey;
    request.caption = _("Find Item");
    if (mnuFilter->isChecked())
        if (auto* filter =
                qobject_cast<TfrmInvTotalsFilter*>(ui::windowRegistry().find("frmInvTotalsFilter"));
            filter && filter->SelectedItemID() != 0)
            request.baseFilter = QString("(ItemID = %1)").arg(filter->SelectedItemID());
    request.finder = true;
    const std::optional<QVariant> chosen = ui::pick(request, frameGeometry());
    if (!chosen || chosen->isNull())
        return;
    const qint64 itemId = chosen->toLongLong();
    dsIBalance.guarded([&] {
        bool found = false;
        {
            ui::WaitCursor hourglass;
            found = locateItem(itemId);
        }
        if (found)
            return;
        engine::Table& items = shell::TdmLookUps::ensureOpen(shell::lookUps().tblItem);
        const QString number = items.lookup({"ItemID"}, {itemId}, "ItemNo").toString();
        ui::dialogs().error("'" + number + ": " + itemDescriptionOf(itemId) + "'" + _(" not found in list"));
    });
}

bool TfrmInvTotals::eventFilter(QObject* watched, QEvent* event) {
    // A character typed in the grid starts Find with it.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (!text.isEmpty() && text.at(0).unicode() > 27 && text.at(0).isPrint() &&
            !key->modifiers().testFlag(Qt::ControlModifier)) {
            btnFindClick(text);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vorlix::inventory
