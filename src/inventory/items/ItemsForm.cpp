/*
 * Shows the item table in a grid and leads menu, buttons, context menu and typed characters to one
 * set of handlers. They all share tblItem: its current row is the item a command works on, its
 * index is the sort order and its filter decides what is listed and what the finder may offer.
 * Filter changes go through applyFilter() so that the table and the window's display stay in step.
 * Showing the window moves to the first row, so code that wants a certain item must position after
 * showing.
 */
#include "inventory/items/ItemsForm.h"

#include "inventory/items/ImportItemsForm.h"
#include "inventory/items/ItemCopy.h"
#include "inventory/items/ItemDelete.h"
#include "inventory/items/ItemForm.h"
#include "inventory/items/ItemSearchForm.h"
#include "inventory/items/ItemsFilterForm.h"
#include "inventory/items/ItemsReport.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/lists/ListWindowCommands.h"
#include "shell/services/EditError.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/pickers/PickerParts.h"
#include "ui/windows/CommandGrid.h"
#include "ui/windows/EventActions.h"
#include "ui/windows/ListBringUp.h"
#include "ui/windows/ListMenuItems.h"
#include "ui/windows/ListWindowFrame.h"
#include "ui/windows/WindowRegistry.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <cmath>

namespace vorlix::inventory {
namespace {

constexpr int kItemsHelpContext = 710;
// Positions in the grid, used to tie the sort commands to their headings; they must follow the
// order of the columns set in buildGrid().
enum ItemsColumn { ColItemNo, ColDescription };
// The windows the item commands open, by document kind of the registry.
const QString kTotals = QStringLiteral("ItemTotals");
const QString kHistory = QStringLiteral("ItemHistory");
const QString kSalesHistory = QStringLiteral("ItemSalesHistory");

}  // namespace

TfrmItems::TfrmItems(QWidget* parent) : QMainWindow(parent), tblItem(shell::shell().database(), "Item") {
    setObjectName("frmItems");
    tblItem.name = "tblItem";
    shell::installEditError(tblItem);
    tblItem.setIndexName("ItemNo");
    tblItem.open();
    dsItem = new ui::DataSource(this);
    dsItem->setDataset(&tblItem);

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    frame_ = new ui::ListWindowFrame(*this, *DBGrid1, {_("Items"), _("Items (Filtered)")});
    // The order matters: the buttons are added to the frame made above, and buildGrid() and the
    // frame's filter and sort settings use the actions that buildMenus() creates.
    buildMenus();
    buildButtonBar();
    setCentralWidget(frame_->body());
    buildGrid();
    frame_->setFilterItem(mnuFilter);
    frame_->setSortColumns({{ColItemNo, mnuSortItemNo}, {ColDescription, mnuSortDescription}}, mnuSortBy);
    frame_->showSortColumn(ColItemNo);
    placeOnScreen();
}

// Detaches the table while it still exists: members are destroyed before the child objects, and
// dsItem is one of those.
TfrmItems::~TfrmItems() {
    dsItem->setDataset(nullptr);
}

TfrmItems* TfrmItems::find() {
    return qobject_cast<TfrmItems*>(ui::windowRegistry().find("frmItems"));
}

void TfrmItems::buildMenus() {
    const ui::ListMenuItems items(*this);
    QMenu* file = menuBar()->addMenu(_("&File"));
    mnuPrint = items.item(file, "mnuPrint", _("&Print..."), &TfrmItems::mnuPrintClick);
    file->addSeparator();
    mnuExit = items.item(file, "mnuExit", _("E&xit"), &QWidget::close);

    QMenu* records = menuBar()->addMenu(_("&Records"));
    mnuNew = items.item(records, "mnuNew", _("&New"), &TfrmItems::mnuNewClick);
    mnuEdit = items.item(records, "mnuEdit", _("&Edit"), &TfrmItems::mnuEditClick);
    mnuDelete = items.item(records, "mnuDelete", _("&Delete"), &TfrmItems::mnuDeleteClick);
    mnuCopy = items.item(records, "mnuCopy", _("&Copy"), &TfrmItems::mnuCopyClick);
    records->addSeparator();
    // Wrapped in a lambda because btnFindClick() has a parameter; called this way it gets the null
    // character, meaning that nothing was typed.
    mnuFind = items.item(records, "mnuFind", _("&Find..."), [this] { btnFindClick(); });
    mnuFind->setShortcut(QKeySequence("Ctrl+F"));
    mnuImport = items.item(records, "mnuImport", _("&Import..."), &TfrmItems::mnuImportClick);

    QMenu* view = menuBar()->addMenu(_("&View"));
    mnuFilter = items.item(view, "mnuFilter", _("&Filter..."), &TfrmItems::mnuFilterClick);
    mnuFilter->setCheckable(true);
    mnuSortBy = view->addMenu(_("&Sort by"));
    mnuSortBy->setObjectName("mnuSortBy");
    mnuSortItemNo = items.item(mnuSortBy, "mnuSortItemNo", _("&Item no."), &TfrmItems::mnuSortItemNoClick);
    mnuSortDescription =
        items.item(mnuSortBy, "mnuSortDescription", _("&Description"), &TfrmItems::mnuSortDescriptionClick);
    items.exclusive({mnuSortItemNo, mnuSortDescription});
    mnuSortItemNo->setChecked(true);
    view->addSeparator();
    mnuTotals = items.item(view, "mnuTotals", _("&Totals"), &TfrmItems::mnuTotalsClick);
    mnuHistory = items.item(view, "mnuHistory", _("&History"), &TfrmItems::mnuHistoryClick);
    mnuSalesHistory = items.item(view, "mnuSalesHistory", _("S&ales History"), &TfrmItems::mnuSalesHistoryClick);
    view->addSeparator();
    mnuRefresh = items.item(view, "mnuRefresh", _("&Refresh"), &TfrmItems::mnuRefreshClick);
    mnuRefresh->setShortcut(QKeySequence(Qt::Key_F5));
    // Checked again each time the menu opens, so an opener registered after the list was shown is
    // picked up.
    connect(view, &QMenu::aboutToShow, this, &TfrmItems::enableOpeners);

    QMenu* help = menuBar()->addMenu(_("&Help"));
    mnuHelp = items.item(help, "mnuHelp", _("Items &Help"), [] {
        ui::dialogs().information(_("Help is not available (context %1).").arg(kItemsHelpContext));
    });
}

void TfrmItems::buildButtonBar() {
    // Fits handlers without parameters; Find and the filter-off image get lambdas of their own.
    const auto button = [this](const char* name, const QString& text, void (TfrmItems::*handler)()) {
        return frame_->addButton(name, text, [this, handler] { (this->*handler)(); });
    };
    btnNew = button("btnNew", _("New"), &TfrmItems::mnuNewClick);
    btnEdit = button("btnEdit", _("Edit"), &TfrmItems::mnuEditClick);
    btnDelete = button("btnDelete", _("Delete"), &TfrmItems::mnuDeleteClick);
    btnCopy = button("btnCopy", _("Copy"), &TfrmItems::mnuCopyClick);
    btnFilter = button("btnFilter", _("Filter"), &TfrmItems::mnuFilterClick);
    frame_->addFilterOffImage([this] { imgFilterOffClick(); })->setToolTip(_("Filter off"));
    btnFind = frame_->addButton("btnFind", _("Find"), [this] { btnFindClick(); });
    btnTotals = button("btnTotals", _("Totals"), &TfrmItems::mnuTotalsClick);
    btnHistory = button("btnHistory", _("History"), &TfrmItems::mnuHistoryClick);
    btnSales = button("btnSales", _("Sales"), &TfrmItems::mnuSalesHistoryClick);
    frame_->addStretch();
}

void TfrmItems::buildGrid() {
    const auto w = [](int designPixels) { return ui::scaled(designPixels, shell::ScreenScale); };
    // Two decimals are shown and a third where there is one: 1234.5 appears as 1,234.50 and 0.125
    // as 0.125. The part after the semicolon puts negative amounts in parentheses.
    tblItem.fieldByName("UnitPrice").displayFormat = "#,###,##0.00# ;(#,###,##0.00#) ";
    for (const char* cost : {"WgtAvgCost", "StandardCost"})
        tblItem.fieldByName(cost).displayFormat = "#,###,##0.00#;(#,###,##0.00#)";
    DBGrid1->setDataSource(dsItem);
    DBGrid1->setColumns({
        {"ItemNo", _("Item no."), w(100)},
        {.fieldName = "ItemDescription", .title = _("Description"), .width = w(240), .stretch = true},
        {"UnitPrice", _("Unit Price"), w(80)},
        {"TaxCodes", _("Taxes"), w(40)},
        {"WgtAvgCost", _("Wgt Avg Cost"), w(82)},
        {"StandardCost", _("Standard Cost"), w(82)},
    });
    ui::setUpRowCommandGrid(*DBGrid1, *this, [this] { mnuEditClick(); });
    // Typing in the grid starts a search: the character travels as FirstKey to the finder, which
    // enters it in its find box when shown.
    ui::onTypedCharacter(*DBGrid1, [this](QChar typed) { btnFindClick(typed); });
    // The context menu consists of the grid's own actions. They are the same objects as in the
    // menu bar, so disabling a command there disables it here too.
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* separator = new QAction(DBGrid1);
    separator->setSeparator(true);
    DBGrid1->addActions(
        {mnuNew, mnuEdit, mnuDelete, mnuCopy, separator, mnuTotals, mnuHistory, mnuSalesHistory});
}

// Only the width is set here; FormShow() fits the rows on the first showing. The list goes to the
// right of a main window that stands at the left edge: with one 300 wide it starts at x = 300.
// Without a main window the position is left to the system.
void TfrmItems::placeOnScreen() {
    resize(DBGrid1->fittingWidth(shell::ScreenScale), height());
    const QWidget* main = ui::windowRegistry().find("frmVorlix");
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (main && screen)
        move(main->width(), screen->availableGeometry().top());
}

void TfrmItems::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FormShow();
}

// Runs on showing and again after OK in the filter dialog. The Filter tick decides the caption, so
// it must be right before this is called.
void TfrmItems::FormShow() {
    frame_->fitRowsOnFirstShow(12);
    tblItem.first();
    frame_->showFiltered(mnuFilter->isChecked());
    enableOpeners();
}

// Switches the menu item and the button of each command together, by the same document kind that
// the command later passes to openDocument().
void TfrmItems::enableOpeners() {
    const struct {
        const QString& kind;
        QAction* item;
        QPushButton* button;
    } commands[] = {
        {kTotals, mnuTotals, btnTotals},
        {kHistory, mnuHistory, btnHistory},
        {kSalesHistory, mnuSalesHistory, btnSales},
    };
    for (const auto& c : commands) {
        const bool available = ui::windowRegistry().hasOpener(c.kind);
        c.item->setEnabled(available);
        c.button->setEnabled(available);
    }
}

// A window made just now has read its rows in the constructor, so only one that existed before is
// read again.
void TfrmItems::resetFromMenu(bool existed) {
    if (existed)
        tblItem.refresh();
    resetFilter();
}

// Resetting the dialog changes just its controls, and the filter is switched off separately.
// Without the reset the dialog would later offer choices that are no longer in force. It may not
// exist yet, as it is created by the first Filter command.
void TfrmItems::resetFilter() {
    if (frmItemsFilter)
        frmItemsFilter->btnResetClick();
    applyFilter(QString());
}

// Use this instead of filtering the table directly, or the caption and the tick would no longer
// match the rows.
void TfrmItems::applyFilter(const QString& expression) {
    ui::filterTable(tblItem, expression);
    frame_->showFiltered(!expression.isEmpty());
}

TfrmItems* TfrmItems::open(qint64 itemId) {
    // Asked before anything is created, so a refusal leaves no window behind.
    if (!shell::shell().HasAccess("Items", _("Items")))
        return nullptr;
    ui::WaitCursor wait;
    auto* window = qobject_cast<TfrmItems*>(ui::windowRegistry().findOrCreate("frmItems"));
    if (!window)
        return nullptr;
    // The filter goes first, since it could hide the wanted item. The search comes after the
    // window is brought up, because showing it runs FormShow(), which moves to the first row.
    window->resetFilter();
    ui::bringUpList(*window);
    if (!window->tblItem.locate({"ItemID"}, {itemId}))
        window->tblItem.first();
    return window;
}

// The handlers treat 0 as an empty list: Edit becomes New, Copy and Delete do nothing, and the
// totals and history commands pass it on.
qint64 TfrmItems::currentItemId() {
    return tblItem.isEmpty() ? 0 : tblItem.fieldByName("ItemID").asInteger();
}

// Ticks the item itself, so that the menu is also right when the sort does not come from it;
// setChecked() does not trigger the command again. The current item is not kept: the list starts
// at the first row of the new order.
void TfrmItems::sortBy(const char* indexName, int column, QAction* item) {
    ui::WaitCursor wait;
    item->setChecked(true);
    tblItem.setIndexName(indexName);
    tblItem.first();
    frame_->showSortColumn(column);
}

void TfrmItems::mnuSortItemNoClick() {
    sortBy("ItemNo", ColItemNo, mnuSortItemNo);
}

void TfrmItems::mnuSortDescriptionClick() {
    sortBy("ItemDescription1", ColDescription, mnuSortDescription);
}

void TfrmItems::mnuRefreshClick() {
    ui::WaitCursor wait;
    tblItem.refresh();
}

void TfrmItems::mnuNewClick() {
    ui::WaitCursor wait;
    auto* window = new TfrmItem;
    // startNew() can refuse, in which case no window appears.
    if (window->startNew())
        window->show();
}

void TfrmItems::mnuEditClick() {
    const qint64 id = currentItemId();
    if (id == 0) {
        mnuNewClick();
        return;
    }
    ui::WaitCursor wait;
    auto* window = new TfrmItem;
    window->startEdit(id);
    window->show();
}

void TfrmItems::mnuCopyClick() {
    if (currentItemId() == 0)
        return;
    ui::WaitCursor wait;
    // The copy gets the table itself and no id, so an empty list has to be turned away above.
    openItemCopy(tblItem);
}

void TfrmItems::mnuDeleteClick() {
    const qint64 id = currentItemId();
    if (id == 0)
        return;
    // Read before the deletion, because the question needs them and the row may be gone
    // afterwards.
    const QString number = tblItem.fieldByName("ItemNo").asString();
    const QString description = tblItem.fieldByName("ItemDescription").asString();
    if (ui::dialogs().okCancel(ItemDelete::question(number, description)) != ui::Answer::Ok)
        return;
    // Clears the traces of the closed question before the deletion keeps the window busy.
    repaint();
    try {
        // The row is deleted through the callback, so ItemDelete decides whether and when that
        // happens; the table is flushed when it reports success.
        if (ItemDelete(tblItem.database()).run(id, number, description, [this] { tblItem.deleteRecord(); }))
            tblItem.flushBuffers();
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    // Reached after a success, a refusal and an error alike, so the list shows what is really
    // stored.
    tblItem.refresh();
}

void TfrmItems::btnFindClick(QChar firstKey) {
    TfrmItemSearch* finder = nullptr;
    {
        // The block ends the wait cursor before the dialog runs; otherwise it would stay on while
        // the user searches.
        ui::WaitCursor wait;
        finder = &TfrmItemSearch::instance();
        finder->setWindowTitle(_("Find Item"));
        ui::placeOver(*finder, *this);
        // The finder starts from the rows the list shows. The filter's text counts only while
        // filtering is on.
        finder->setBaseFilter(tblItem.filtered() ? tblItem.filter() : QString());
        finder->setOrder("ItemDescription1");
        finder->FirstKey = firstKey;
        // Comes last because filter and order decide which row is the first; 0 stands for no
        // particular item.
        finder->SetItemID(0);
    }
    if (ui::dialogs().runModal(*finder) != QDialog::Accepted)
        return;
    const qint64 id = finder->GetItemID();
    // A successful search has already moved the list to the item, so nothing is left to do.
    if (id == 0 || tblItem.locate({"ItemID"}, {id}))
        return;
    // Taken from the finder's table, which keeps the chosen row after closing; the list has no
    // such row to read from.
    const QString number = finder->tblItem.fieldByName("ItemNo").asString();
    const QString description = finder->tblItem.fieldByName("ItemDescription").asString();
    ui::dialogs().error("'" + number + ": " + description + "'" + _(" not found in list"));
}

void TfrmItems::mnuImportClick() {
    // Reads the list again after an accepted import, so that new items appear.
    if (shell::importAccepted([this] { return std::make_unique<TfrmImportItems>(this); }))
        mnuRefreshClick();
}

void TfrmItems::mnuPrintClick() {
    shell::previewListReport([this] { return std::make_unique<TrptItems>(tblItem); });
}

void TfrmItems::mnuFilterClick() {
    // Created on first use and kept, so it remembers its choices; as a child of this window it is
    // deleted with it.
    if (!frmItemsFilter)
        frmItemsFilter = new TfrmItemsFilter(*this);
    // Clicking a checkable item has already flipped its tick, so the table's real filter state is
    // passed along.
    shell::runFilterDialog(*mnuFilter, tblItem.filtered(), *frmItemsFilter, *this);
}

// Unlike resetFilter(), this ignores an error while resetting the dialog, so the list's filter is
// switched off in any case.
void TfrmItems::imgFilterOffClick() {
    try {
        if (frmItemsFilter)
            frmItemsFilter->btnResetClick();
    } catch (const std::exception&) {
    }
    applyFilter(QString());
}

void TfrmItems::mnuTotalsClick() {
    ui::windowRegistry().openDocument(kTotals, currentItemId());
}

void TfrmItems::mnuHistoryClick() {
    ui::windowRegistry().openDocument(kHistory, currentItemId());
}

void TfrmItems::mnuSalesHistoryClick() {
    ui::windowRegistry().openDocument(kSalesHistory, currentItemId());
}

void TfrmItems::showSavedItem(qint64 itemId) {
    try {
        tblItem.refresh();
        // The result is not checked: an item that the current filter hides causes no message.
        tblItem.locate({"ItemID"}, {itemId});
    } catch (const std::exception&) {
    }
}

}  // namespace vorlix::inventory
