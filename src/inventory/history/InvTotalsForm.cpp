/*
 * Shows one query, qryIBalance, in a grid and changes what it shows by replacing single lines of
 * the query's text and running it again through reopenWith. The filter lives in three places that
 * must move together: the filter line of the SQL, the tick of mnuFilter and the contents of the
 * dialog frmInvTotalsFilter. Sorting likewise ties the sort line to sort_, a menu tick and the
 * marked column. Printing hands the same query text to the report, so the paper follows the
 * screen.
 */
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
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/ListMenuItems.h"
#include "ui/windows/WindowRegistry.h"

#include <QActionGroup>
#include <QKeyEvent>
#include <QMenuBar>
#include <QLayout>
#include <QStatusBar>

namespace vorlix::inventory {

namespace {

constexpr int kTotalsHelpContext = 740;
constexpr int kTotalsRowsShown = 13;
// Positions in the list given to setColumns in setupGrid. The sort marks address columns by these
// values, so both must keep the same order.
enum TotalsColumn { ColItemNo, ColDescription, ColWarehouse, ColQtyOnHand };

}  // namespace

// The base class receives references to members that are constructed only after it, so it can keep
// them but must not use them before this body runs.
TfrmInvTotals::TfrmInvTotals(QWidget* parent)
    : QueryListWindow("frmInvTotals", qryIBalance, dsIBalance, parent),
      qryIBalance(shell::shell().database()) {
    qryIBalance.name = "qryIBalance";
    // The text is a list of lines, and the filter and the sort are replaced by index: the order of
    // lines in invTotalsSql() has to match kInvTotalsFilterLine and kInvTotalsSortLine.
    qryIBalance.sql = invTotalsSql();
    qryIBalance.readOnly = true;
    dsIBalance.guarded([this] { qryIBalance.open(); });
    dsIBalance.setDataset(&qryIBalance);
    // The plain caption is fixed Spanish text, kept whatever the language.
    buildWindow({.captions = {QStringLiteral("Totales Inventario"), _("Inventory Totals (Filtered)")},
                 .rowsShown = kTotalsRowsShown,
                 .row = {"History", _("&History"), _("History"), [this] { mnuHistoryClick(); }}});
    auto* status = new QStatusBar(this);
    status->setObjectName("StatusBar1");
    status->setSizeGripEnabled(false);
    // Fixed text of the program, not translated.
    status->showMessage(QStringLiteral("Cantidad disponible no se reduce para las facturas no registradas."));
    layout()->addWidget(status);
    // Agrees with the initial value of sort_ and with the tick set in buildMenus; sortBy, which
    // otherwise keeps them in step, has not run yet.
    frame_->showSortColumn(ColItemNo);
}

TfrmInvTotals::~TfrmInvTotals() {
    // Members are destroyed before the base class deletes the child widgets, so the query is
    // detached while the grid, the source and the query all still exist.
    dsIBalance.setDataset(nullptr);
}

void TfrmInvTotals::setupGrid() {
    const auto w = [](int designPixels) { return ui::scaled(designPixels, shell::ScreenScale); };
    DBGrid1->setColumns({
        {"ItemNo", _("Item no."), w(90)},
        {.fieldName = "ItemDescription", .title = _("Description"), .width = w(250), .stretch = true},
        {"WarehouseName", _("Warehouse"), w(120)},
        {"QtyOnHand", _("Qty On Hand"), w(80), {}, Qt::AlignHCenter},
    });
    // Lets eventFilter see the grid's keys before the grid handles them.
    DBGrid1->installEventFilter(this);
    // Uses the actions and the menu made in buildMenus, so the menus must be built before the grid
    // is set up; otherwise sortItemNo_ and sortDescription_ would still be null.
    frame_->setSortColumns(
        {{ColItemNo, sortItemNo_}, {ColDescription, sortDescription_}, {ColWarehouse, mnuFilter}},
        findChild<QMenu*>("mnuSortBy"));
}

void TfrmInvTotals::buildMenus(QMenuBar& bar) {
    const ui::ListMenuItems<TfrmInvTotals> menus(*this);
    addFileMenu(bar);
    QMenu* records = bar.addMenu(_("&Records"));
    menus.item(records, "mnuFind", _("&Find..."), [this] { btnFindClick(); })
        ->setShortcut(QKeySequence("Ctrl+F"));
    QMenu* view = addViewMenu(bar);
    QMenu* sortMenu = view->addMenu(_("&Sort by"));
    sortMenu->setObjectName("mnuSortBy");
    // An action group is exclusive by default: ticking one sort command unticks the other, so
    // sortBy only sets the chosen one.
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
    addRowItem(view);
    addRefreshItem(view);
    addHelpMenu(bar, "mnuInvTotalsHelp", _("Inventory Totals &Help"), kTotalsHelpContext);
}

void TfrmInvTotals::buildButtons() {
    addFilterButtons();
    frame_->addButton("btnFind", _("Find"), [this] { btnFindClick(); });
    addRowButton();
    frame_->addStretch();
}

void TfrmInvTotals::showFiltered(const QString& filterLine) {
    // The tick must match the line, because btnFindClick reads it to decide whether the dialog's
    // item limits the picker.
    mnuFilter->setChecked(!filterLine.isEmpty());
    reopenWith(kInvTotalsFilterLine, filterLine);
    bringUp();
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
    // Reset before the item is set: the filter line built below names the item alone, so a
    // warehouse or type left from earlier use would make the dialog disagree with the list.
    TfrmInvTotalsFilter::resetQuietly("frmInvTotalsFilter");
    filter.setItemId(itemId);
    if (totals)
        totals->showFiltered(invTotalsFilterLine({.itemId = itemId}));
}

void TfrmInvTotals::sortBy(InvTotalsSort sort) {
    ui::WaitCursor hourglass;
    // sort_, the menu tick, the sort line and the marked column change together here. The tick is
    // set explicitly because a caller other than the menu would not have moved it.
    sort_ = sort;
    (sort == InvTotalsSort::Description ? sortDescription_ : sortItemNo_)->setChecked(true);
    reopenWith(kInvTotalsSortLine, invTotalsSortLine(sort));
    frame_->showSortColumn(sort == InvTotalsSort::Description ? ColDescription : ColItemNo);
}

void TfrmInvTotals::mnuFilterClick() {
    // Choosing a checkable entry flips its tick before this runs, and the dialog may yet be
    // cancelled, so the tick is first put back to what the query really does.
    mnuFilter->setChecked(
        !qryIBalance.sql[kInvTotalsFilterLine].isEmpty());  // the tick follows the filter line
    runFilterDialog(ui::singleInstance<TfrmInvTotalsFilter>("frmInvTotalsFilter"));
}

void TfrmInvTotals::imgFilterOffClick() {
    TfrmInvTotalsFilter::resetQuietly("frmInvTotalsFilter");
    mnuFilter->setChecked(false);
    // The line is emptied, not removed, so the line numbers of the query text stay valid.
    reopenWith(kInvTotalsFilterLine, {});
    frame_->showFiltered(false);
}

void TfrmInvTotals::mnuPrintClick() {
    shell::previewReport<TrptInvTotals>(dsIBalance,
                                        [this](TrptInvTotals& report) { report.openWith(qryIBalance.sql); });
}

void TfrmInvTotals::mnuHistoryClick() {
    // Without a current row there is no item or warehouse to pass on.
    if (!qryIBalance.active() || qryIBalance.isEmpty())
        return;
    const qint64 item = qryIBalance.fieldByName("ItemID").asInteger();
    const qint64 warehouse = qryIBalance.fieldByName("WarehouseID").asInteger();
    dsIBalance.guarded([&] { TfrmInvHistory::showOnItem(item, warehouse); });
}

// Walks the rows from the top in the current sort order. An item has a row for each warehouse, so
// with item 7 on rows 4 and 5 the cursor stops on row 4. An absent item costs a full pass and a
// return to the bookmark.
bool TfrmInvTotals::locateItem(qint64 itemId) {
    const engine::Bookmark here = qryIBalance.bookmark();
    // Keeps the grid from following each step of the scan; every way out of the loop must reach
    // enableControls below.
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
    // The dialog's item counts only while the list is filtered, since the dialog can hold choices
    // that are not applied. With item 12 in the filter the picker gets "(ItemID = 12)".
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
            // The inner block ends the wait cursor before an error message can open.
            ui::WaitCursor hourglass;
            found = locateItem(itemId);
        }
        if (found)
            return;
        // The number comes from the item table, because an item that was not found has no row here
        // to read it from.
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
        // Codes up to 27 drop Backspace (8), Tab (9), Enter (13) and Esc (27); Delete (127) passes
        // that test but is not printable. Ctrl combinations are left alone so that shortcuts such
        // as Ctrl+F still work.
        if (!text.isEmpty() && text.at(0).unicode() > 27 && text.at(0).isPrint() &&
            !key->modifiers().testFlag(Qt::ControlModifier)) {
            btnFindClick(text);
            // The key is used up here, so the grid does not act on it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vorlix::inventory
