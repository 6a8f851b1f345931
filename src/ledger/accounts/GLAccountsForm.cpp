/*
 * Drives one grid over four lists: the main accounts and three sub-account lists. The combo box
 * index is the only record of which list is shown; currentList() and shownTable() work it out
 * afresh, and commands ask them before touching a table. A change of list swaps the dataset behind
 * the one data source, then columns, filter tick and sort order follow. Buttons, menus, the popup
 * menu and keys typed in the grid end in the same handlers. open() brings the window to a known
 * state, and entry windows report back through showSavedRow().
 */
#include "ledger/accounts/GLAccountsForm.h"

#include "ledger/accounts/AccountDelete.h"
#include "ledger/accounts/AccountTypes.h"
#include "ledger/accounts/GLAccountForm.h"
#include "ledger/accounts/GLAccountSearchForm.h"
#include "ledger/accounts/GLAccountSubForm.h"
#include "ledger/accounts/GLAccountsFilterForm.h"
#include "ledger/accounts/GLAccountsReport.h"
#include "ledger/inquiry/GLInquiry.h"
#include "ledger/accounts/ImportGLAccountsForm.h"
#include "shell/services/ReportPrinting.h"
#include "engine/Query.h"
#include "report/output/PreviewForm.h"
#include "shell/services/EditError.h"
#include "shell/ShellContext.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/windows/ListWindowFrame.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/windows/WindowRegistry.h"

#include <QActionGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix::ledger {
namespace {

constexpr int kAccountsHelpContext = 310;

}  // namespace

// The order of the steps matters. The frame must exist before buildButtonBar() adds to it, and the
// menus before the frame is given the filter and sort actions. cboSubaccountChange() comes near
// the end because it uses the combo box, the frame and the sort ticks.
TfrmGLAccounts::TfrmGLAccounts(QWidget* parent)
    : QMainWindow(parent), tblGLAccnt(shell::shell().database(), "GLAccnt"), tblGLAcSub(shell::shell().database()) {
    setObjectName("frmGLAccounts");
    tblGLAccnt.name = "tblGLAccnt";
    tblGLAcSub.name = "tblGLAcSub";
    shell::installEditError(tblGLAccnt);
    shell::installEditError(tblGLAcSub);
    tblGLAccnt.addCalculatedField({"AccountTypeName", engine::FieldType::String, 13});
    tblGLAccnt.onCalcFields = [](engine::Dataset& d) {
        d.fieldByName("AccountTypeName").setValue(accountTypeName(int(d.fieldByName("AccountType").asInteger())));
    };
    tblGLAccnt.setIndexName("GLAccount");
    tblGLAccnt.open();
    dsGLAccnt = new ui::DataSource(this);
    dsGLAccnt->setDataset(&tblGLAccnt);

    auto* central = new QWidget(this);
    DBGrid1 = new ui::DBGrid(central);
    DBGrid1->setObjectName("DBGrid1");
    frame_ = new ui::ListWindowFrame(*this, *DBGrid1, {_("GL Accounts"), _("GL Accounts (Filtered)")});
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    buildButtonBar();
    layout->addWidget(frame_->buttonBar());
    DBGrid1->setDataSource(dsGLAccnt);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->installEventFilter(this);
    layout->addWidget(DBGrid1);
    setCentralWidget(central);
    buildMenus();
    buildPopupMenu();
    frame_->setFilterItem(mnuFilter);
    // The type column has no order of its own: its title offers the orders there are.
    frame_->setSortColumns({{0, mnuSortAccountno}, {1, mnuSortName}}, mnuSortBy);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TfrmGLAccounts::mnuEditClick);

    // Setting the index from code does not emit activated, the signal connected to the handler, so
    // the handler is called by hand. This first call also gives the grid its columns.
    cboSubaccount->setCurrentIndex(0);
    cboSubaccountChange();
    // The first three terms are the column widths of the main list, 488 together; the other four
    // add 44, so the window opens 532 wide.
    resize(76 + 320 + 92 + 3 + 16 + 5 + 20, 420);
}

TfrmGLAccounts::~TfrmGLAccounts() {
    // The tables are members and are destroyed before the base class deletes the child widgets.
    // Detaching here keeps the data source from pointing at a table that is already gone.
    dsGLAccnt->setDataset(nullptr);
}

void TfrmGLAccounts::buildButtonBar() {
    const auto button = [this](const char* name, const QString& caption, void (TfrmGLAccounts::*handler)()) {
        return frame_->addButton(name, caption, [this, handler] { (this->*handler)(); });
    };
    btnNew = button("btnNew", _("New"), &TfrmGLAccounts::mnuNewClick);
    btnEdit = button("btnEdit", _("Edit"), &TfrmGLAccounts::mnuEditClick);
    btnDelete = button("btnDelete", _("Delete"), &TfrmGLAccounts::mnuDeleteClick);
    // btnFindClick takes a QChar, so it does not fit the handler type used by the helper above.
    // The lambda calls it with the default null character, which marks the Find command.
    btnFind = frame_->addButton("btnFind", _("Find"), [this] { btnFindClick(); });
    btnFilter = button("btnFilter", _("Filter"), &TfrmGLAccounts::mnuFilterClick);
    imgFilterOff = frame_->addFilterOffImage([this] { imgFilterOffClick(); });
    imgFilterOff->setToolTip(_("Filter off"));
    btnTotals = button("btnTotals", _("Totals"), &TfrmGLAccounts::mnuTotalsClick);
    btnHistory = button("btnHistory", _("History"), &TfrmGLAccounts::mnuHistoryClick);
    btnBudget = button("btnBudget", _("Budget"), &TfrmGLAccounts::mnuBudgetClick);
    frame_->addStretch();
    cboSubaccount = new QComboBox;
    cboSubaccount->setObjectName("cboSubaccount");
    cboSubaccount->addItems({_("Main"), _("Subaccount 1"), _("Subaccount 2"), _("Subaccount 3")});
    frame_->addWidget(cboSubaccount);
    // The activated signal comes from a choice by the user, even of the entry already shown, and
    // not from setCurrentIndex().
    connect(cboSubaccount, &QComboBox::activated, this, &TfrmGLAccounts::cboSubaccountChange);
}

void TfrmGLAccounts::buildMenus() {
    QMenu* file = menuBar()->addMenu(_("&File"));
    mnuPrint = file->addAction(_("&Print..."), this, &TfrmGLAccounts::mnuPrintClick);
    file->addSeparator();
    mnuExit = file->addAction(_("E&xit"), this, &QWidget::close);
    QMenu* records = menuBar()->addMenu(_("&Records"));
    mnuNew = records->addAction(_("&New"), this, &TfrmGLAccounts::mnuNewClick);
    mnuEdit = records->addAction(_("&Edit"), this, &TfrmGLAccounts::mnuEditClick);
    mnuDelete = records->addAction(_("&Delete"), this, &TfrmGLAccounts::mnuDeleteClick);
    mnuFind = records->addAction(_("&Find..."), this, [this] { btnFindClick(); });
    mnuFind->setShortcut(QKeySequence("Ctrl+F"));
    records->addSeparator();
    mnuImport = records->addAction(_("&Import..."), this, &TfrmGLAccounts::mnuImportClick);
    QMenu* view = menuBar()->addMenu(_("&View"));
    mnuFilter = view->addAction(_("&Filter..."), this, &TfrmGLAccounts::mnuFilterClick);
    mnuFilter->setCheckable(true);
    mnuSortBy = view->addMenu(_("&Sort by"));
    mnuSortAccountno = mnuSortBy->addAction(_("&Account no."), this, &TfrmGLAccounts::mnuSortAccountnoClick);
    mnuSortName = mnuSortBy->addAction(_("&Name"), this, &TfrmGLAccounts::mnuSortNameClick);
    // An action group is exclusive by default: ticking one order clears the other. applySort() can
    // therefore read the Name tick alone and take its absence to mean account number.
    auto* sortGroup = new QActionGroup(this);
    for (QAction* a : {mnuSortAccountno, mnuSortName}) {
        a->setCheckable(true);
        sortGroup->addAction(a);
    }
    mnuSortAccountno->setChecked(true);
    view->addSeparator();
    mnuTotals = view->addAction(_("&Totals"), this, &TfrmGLAccounts::mnuTotalsClick);
    mnuHistory = view->addAction(_("&History"), this, &TfrmGLAccounts::mnuHistoryClick);
    mnuBudget = view->addAction(_("&Budget"), this, &TfrmGLAccounts::mnuBudgetClick);
    view->addSeparator();
    mnuRefresh = view->addAction(_("&Refresh"), this, &TfrmGLAccounts::mnuRefreshClick);
    mnuRefresh->setShortcut(QKeySequence(Qt::Key_F5));
    QMenu* help = menuBar()->addMenu(_("&Help"));
    mnuHelp = help->addAction(_("GL Accounts &Help"), this, [] {
        ui::dialogs().information(_("Help is not available (context %1).").arg(kAccountsHelpContext));
    });
}

void TfrmGLAccounts::buildPopupMenu() {
    // With this policy Qt builds the popup from the grid's own actions, in the order they are
    // added below.
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto item = [this](const QString& text, void (TfrmGLAccounts::*handler)()) {
        auto* action = new QAction(text, DBGrid1);
        connect(action, &QAction::triggered, this, handler);
        DBGrid1->addAction(action);
    };
    item(_("New"), &TfrmGLAccounts::mnuNewClick);
    item(_("Edit"), &TfrmGLAccounts::mnuEditClick);
    item(_("Delete"), &TfrmGLAccounts::mnuDeleteClick);
    auto* separator = new QAction(DBGrid1);
    separator->setSeparator(true);
    DBGrid1->addAction(separator);
    item(_("Totals"), &TfrmGLAccounts::mnuTotalsClick);
    item(_("History"), &TfrmGLAccounts::mnuHistoryClick);
    item(_("Budget"), &TfrmGLAccounts::mnuBudgetClick);
}

int TfrmGLAccounts::currentMode() const {
    // A combo box without a selection reports -1; that counts as 0, the main accounts.
    return std::max(0, cboSubaccount->currentIndex());
}

TfrmGLAccounts* TfrmGLAccounts::open(std::optional<qint64> glAccountId, bool replace) {
    if (!shell::shell().HasAccess("GLAccounts", _("GL Accounts")))
        return nullptr;
    ui::WaitCursor wait;
    auto* window = qobject_cast<TfrmGLAccounts*>(ui::windowRegistry().find("frmGLAccounts"));
    if (window && replace) {
        // The position is read before the old window is destroyed, so that its replacement can
        // appear in the same place.
        const QPoint place = window->pos();
        window->close();
        delete window;
        window = qobject_cast<TfrmGLAccounts*>(ui::windowRegistry().findOrCreate("frmGLAccounts"));
        if (window)
            window->move(place);
    } else if (!window) {
        window = qobject_cast<TfrmGLAccounts*>(ui::windowRegistry().findOrCreate("frmGLAccounts"));
    }
    if (!window)
        return nullptr;
    // A window that is kept may still show a sub-account list. The handler has to be called as
    // well, since setting the index does not trigger it.
    if (window->currentMode() != 0) {
        window->cboSubaccount->setCurrentIndex(0);
        window->cboSubaccountChange();
    }
    window->resetFilter();
    if (window->isMinimized())
        window->showNormal();
    // show() sends no show event to a window that is already visible, so the work of showEvent()
    // is done here. A hidden window gets it through show() below.
    if (window->isVisible())
        window->FormShow();
    window->show();
    window->raise();
    // This must stay last: FormShow() moves to the first row and would undo the positioning.
    if (glAccountId)
        window->locateAccount(*glAccountId);
    return window;
}

// Switches the main accounts' filter off. The filter dialog is reset if it exists, but it may not
// have been created yet, so the table and the tick are always reset here too.
void TfrmGLAccounts::resetFilter() {
    if (TfrmGLAccountsFilter* filter = TfrmGLAccountsFilter::find())
        filter->btnResetClick();
    tblGLAccnt.setFiltered(false);
    setFilterTick(false);
}

void TfrmGLAccounts::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FormShow();
}

void TfrmGLAccounts::FormShow() {
    frame_->fitRowsOnFirstShow(12);
    DBGrid1->setFocus();
    shownTable().first();
    // Nothing is recalculated here: the tick of the menu item holds the state, and the rest of the
    // filter display is set to match it.
    setFilterTick(mnuFilter->isChecked());
}

void TfrmGLAccounts::setFilterTick(bool on) {
    frame_->showFiltered(on);
}

// Rebinds the grid to the list chosen in the combo box. The main table stays open while a
// sub-account list is shown, so its filter is still there on return; its row is not kept, because
// applySort() goes to the first one.
void TfrmGLAccounts::cboSubaccountChange() {
    const ChartList list = currentList();
    if (list.isMain()) {
        dsGLAccnt->setDataset(&tblGLAccnt);
        DBGrid1->setColumns({{"GLAccount", _("Account no."), 76},
                             {.fieldName = "AccountName", .title = _("Name"), .width = 320, .stretch = true},
                             {"AccountTypeName", _("Type"), 92}});
    } else {
        // One table object serves all three sub-account lists, so it is closed and given the other
        // table's name before it is opened again.
        tblGLAcSub.close();
        tblGLAcSub.setTableName(list.tableName());
        tblGLAcSub.open();
        dsGLAccnt->setDataset(&tblGLAcSub);
        DBGrid1->setColumns(
            {{"SubAccount", _("Sub") + QString::number(list.number) + _(" no."), 76},
             {.fieldName = "SubAccountName", .title = _("Name"), .width = 320, .stretch = true}});
    }
    // The tick is taken from the table now shown: it goes off for an unfiltered sub-account list
    // and comes back with a main list that is still filtered.
    setFilterTick(shownTable().filtered());
    applySort();
    // The constructor also comes through here, before the window is on screen; FormShow() sets the
    // focus in that case.
    if (isVisible())
        DBGrid1->setFocus();
}

void TfrmGLAccounts::applySort() {
    ui::WaitCursor wait;
    const ChartList list = currentList();
    const bool byName = mnuSortName->isChecked();
    // The number order uses an index that bears the name of the number field, while the name order
    // has an index name of its own.
    shownTable().setIndexName(byName ? list.nameIndex() : list.numberField());
    shownTable().first();
    // These are grid column positions and must agree with the pairs given to setSortColumns(): 0
    // is the number and 1 the name.
    frame_->showSortColumn(byName ? 1 : 0);
}

void TfrmGLAccounts::mnuSortAccountnoClick() {
    // Set explicitly because applySort() reads the ticks; a call that does not come from the menu
    // item would otherwise sort by the old choice.
    mnuSortAccountno->setChecked(true);
    applySort();
}

void TfrmGLAccounts::mnuSortNameClick() {
    mnuSortName->setChecked(true);
    applySort();
}

// Builds a fresh entry window on each call instead of reusing one. It gets its own numbered or
// otherwise distinct name from the registry before it is registered under that name.
void TfrmGLAccounts::mnuNewClick() {
    ui::WaitCursor wait;
    const ChartList list = currentList();
    // Both branches of the conditional need a common type, hence the cast of the first one to the
    // base class.
    ChartEntryWindow* window = list.isMain() ? static_cast<ChartEntryWindow*>(new TfrmGLAccount(this))
                                             : new TfrmGLAccountSub(list.number, this);
    window->setObjectName(ui::windowRegistry().nextEntryName(window->objectName()));
    ui::windowRegistry().add(window);
    window->startInsert();
    window->show();
}

void TfrmGLAccounts::mnuEditClick() {
    engine::Table& shown = shownTable();
    // With no row to edit, the command turns into New, so Enter or a double-click in an empty list
    // starts the first record.
    if (shown.isEmpty()) {
        mnuNewClick();
        return;
    }
    ui::WaitCursor wait;
    const ChartList list = currentList();
    // The entry window receives the row's id, not its position, so moving through the list
    // afterwards does not change what is being edited.
    const qint64 id = shown.fieldByName(list.idField()).asInteger();
    ChartEntryWindow* window = list.isMain() ? static_cast<ChartEntryWindow*>(new TfrmGLAccount(this))
                                             : new TfrmGLAccountSub(list.number, this);
    window->setObjectName(ui::windowRegistry().nextEntryName(window->objectName()));
    ui::windowRegistry().add(window);
    window->startEdit(id);
    window->show();
}

void TfrmGLAccounts::mnuDeleteClick() {
    engine::Table& shown = shownTable();
    if (shown.isEmpty())
        return;
    const ChartList list = currentList();
    // Id, number and name are copied before the delete, because the question, the delete and the
    // check afterwards all need them and the row may be gone by then.
    const qint64 id = shown.fieldByName(list.idField()).asInteger();
    const QString number = shown.fieldByName(list.numberField()).asString();
    const QString name = shown.fieldByName(list.nameField()).asString();
    if (ui::dialogs().okCancel(_("Delete ") + "'" + number + ": " + name + "'" + "?") != ui::Answer::Ok)
        return;
    // Repaints at once, so that the area under the closed question is redrawn before the delete
    // occupies the program.
    repaint();
    struct Abandoned {};  // the edit-error handler ended the delete without removing the row
    try {
        // The callback removes the row through the shown table and then asks the database whether
        // it is really gone, since deleteRecord() can return normally with the row still there. In
        // that case Abandoned leaves the callback as an exception, the flush is skipped and no
        // error box appears. Other exceptions are reported.
        AccountDelete(shell::shell().database(), list).run(id, number, name, [&] {
            shown.deleteRecord();
            engine::Query check(shell::shell().database());
            check.setSql(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = :id").arg(list.idField(), list.tableName()));
            check.setParam("id", id);
            check.open();
            if (!check.isEmpty())
                throw Abandoned{};
        });
        shown.flushBuffers();
    } catch (const Abandoned&) {
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    // Runs after success, abandonment and error alike, so the grid shows what the table really
    // holds.
    shown.refresh();
}

void TfrmGLAccounts::btnFindClick(QChar firstKey) {
    if (!currentList().isMain()) {
        // A typed character is ignored silently in a sub-account list; only the explicit command
        // gets an answer.
        if (firstKey.isNull())
            ui::dialogs().information("\"Subaccounts Find\"" + _(" may be added in a future version."));
        return;
    }
    // The finder is a single shared object, so title, filter, order, id and first key are all set
    // again on each use; otherwise the previous search would show through.
    TfrmGLAccountSearch& finder = TfrmGLAccountSearch::instance();
    finder.setWindowTitle(_("Find Account"));
    ui::placeOver(finder, *this);
    // The finder works under the list's active filter, so that it offers accounts the list can go
    // to. An inactive filter is passed as empty text.
    finder.setBaseFilter(tblGLAccnt.filtered() ? tblGLAccnt.filter() : QString());
    // A typed digit searches by number, anything else by name: "4" opens in number order, "c" in
    // name order, and the null character of the Find command in name order too.
    finder.setOrder(firstKey.isDigit() ? "GLAccount" : "AccountName1");
    finder.SetGLAccountID(0);
    finder.FirstKey = firstKey;
    if (ui::dialogs().runModal(finder) != QDialog::Accepted)
        return;
    const qint64 id = finder.GetGLAccountID();
    // The chosen account may still be absent from the list, for instance if the row has changed
    // since; the list then gives a message with the finder's current name, or an empty one if the
    // finder has no rows.
    if (!tblGLAccnt.locate({"GLAccountID"}, {id})) {
        const QString name = finder.tblGLAccnt.isEmpty() ? QString() : finder.tblGLAccnt.fieldByName("AccountName").asString();
        ui::dialogs().error("'" + name + "'" + _(" not found in list"));
    }
}

void TfrmGLAccounts::mnuImportClick() {
    if (!shell::shell().HasAccess("Import", _("Import")))
        return;
    TfrmImportGLAccounts dialog(this);
    if (ui::dialogs().runModal(dialog) == QDialog::Accepted)
        mnuRefreshClick();
}

void TfrmGLAccounts::mnuPrintClick() {
    if (!shell::printerReady())
        return;
    std::unique_ptr<TrptGLAccounts> report;
    {
        // The wait cursor covers the building of the report and ends with this block, before the
        // preview appears.
        ui::WaitCursor wait;
        report = std::make_unique<TrptGLAccounts>(currentList(), shownTable());
        report->pageSetup.paper = shell::paperIsA4() ? report::Paper::A4 : report::Paper::Letter;
    }
    // The preview has no parent and deletes itself on closing. It takes over the report, so the
    // local pointer is empty after the move.
    auto* preview = new report::TfrmPreview;
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setQuickReport(std::move(report));
    preview->show();
}

void TfrmGLAccounts::mnuFilterClick() {
    // Qt flips the tick of a checkable action before calling its handler, so both paths below have
    // to set it back to the true state.
    if (!currentList().isMain()) {
        ui::dialogs().information("\"Subaccounts Filter\"" + _(" may be added in a future version."));
        mnuFilter->setChecked(false);
        return;
    }
    mnuFilter->setChecked(tblGLAccnt.filtered());  // the tick follows the filter, not the click
    TfrmGLAccountsFilter& dialog = TfrmGLAccountsFilter::findOrCreate(*this);
    ui::placeOver(dialog, *this);
    ui::dialogs().runModal(dialog);
}

void TfrmGLAccounts::imgFilterOffClick() {
    resetFilter();
    FormShow();
}

void TfrmGLAccounts::mnuRefreshClick() {
    ui::WaitCursor wait;
    shownTable().refresh();
}

AccountRef TfrmGLAccounts::currentAccount() {
    // Reads the main table even while a sub-account list is shown. An empty list gives a default
    // AccountRef.
    if (tblGLAccnt.isEmpty())
        return {};
    return {tblGLAccnt.fieldByName("GLAccountID").asInteger(), tblGLAccnt.fieldByName("GLAccount").asString(),
            tblGLAccnt.fieldByName("AccountName").asString()};
}

GLAccountCriteria TfrmGLAccounts::currentRowCriteria() {
    GLAccountCriteria criteria;
    const ChartList list = currentList();
    if (list.isMain()) {
        criteria.account = currentAccount();
    } else if (!tblGLAcSub.isEmpty()) {
        // List numbers run from 1 to 3 and the array from 0 to 2: list 2 writes levels[1], which
        // is subAccount2Id. On an empty list nothing is set, which leaves the criteria open.
        qint64* const levels[] = {&criteria.subAccount1Id, &criteria.subAccount2Id, &criteria.subAccount3Id};
        *levels[list.number - 1] = tblGLAcSub.fieldByName("SubAccountID").asInteger();
    }
    return criteria;
}

void TfrmGLAccounts::mnuTotalsClick() {
    const GLAccountCriteria criteria = currentRowCriteria();
    openGLTotals(criteria, criteria.account.id);
}

void TfrmGLAccounts::mnuBudgetClick() {
    const GLAccountCriteria criteria = currentRowCriteria();
    openGLBudget(criteria, criteria.account.id);
}

void TfrmGLAccounts::mnuHistoryClick() {
    const ChartList list = currentList();
    if (list.isMain())
        openGLHistory(currentAccount());
    else
        openGLHistoryOnSubAccount(list.number,
                                  tblGLAcSub.isEmpty() ? 0 : tblGLAcSub.fieldByName("SubAccountID").asInteger());
}

void TfrmGLAccounts::showSavedRow(const ChartList& list, qint64 id) {
    // The main table is open whichever list is shown, so it is brought up to date even when it is
    // not in the grid.
    if (list.isMain()) {
        tblGLAccnt.refresh();
        tblGLAccnt.locate({"GLAccountID"}, {id});
        return;
    }
    // The entry window may belong to a list that is no longer shown. If Subaccount 1 was saved
    // while Subaccount 2 is in the grid, nothing is done here; choosing Subaccount 1 later opens
    // its table again.
    if (!currentList().isMain() && tblGLAcSub.tableName().compare(list.tableName(), Qt::CaseInsensitive) == 0) {
        tblGLAcSub.refresh();
        tblGLAcSub.locate({"SubAccountID"}, {id});
    }
}

void TfrmGLAccounts::locateAccount(qint64 id) {
    if (!tblGLAccnt.locate({"GLAccountID"}, {id}))
        tblGLAccnt.first();
}

// Enter edits the current row, and a printable character opens the finder with that character.
// Returning true keeps the grid from acting on the same key; other keys go on to it.
bool TfrmGLAccounts::eventFilter(QObject* watched, QEvent* event) {
    if (watched != DBGrid1 || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        mnuEditClick();
        return true;
    }
    const QString text = key->text();
    // Codes up to 27 are control characters, among them Backspace (8), Tab (9) and Escape (27),
    // and belong to the grid. Arrow keys carry no text and fail the size test. Delete can arrive
    // as character 127, so it is excluded by its key.
    if (currentList().isMain() && text.size() == 1 && text[0].unicode() > 27 && key->key() != Qt::Key_Delete) {
        btnFindClick(text[0]);
        return true;
    }
    return false;
}

}  // namespace vorlix::ledger
