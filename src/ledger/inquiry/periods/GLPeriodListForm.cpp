/*
 * Runs a list window of account rows by year: it builds the menus, grid and button bar, then shows
 * what qryGLAccnt returns. Filtering and sorting both replace one line of the query's text and go
 * through reopenQuery, which closes, edits and opens the query under the data source's guard; a
 * refresh reopens it with the text unchanged. The subclass must call FormCreate from its own
 * constructor, since building calls its hooks. A failed open can leave the query closed, so code
 * such as FormShow and locateAccount checks active() before moving in it.
 */
#include "ledger/inquiry/periods/GLPeriodListForm.h"

#include "ledger/accounts/GLAccountCaptions.h"
#include "ledger/accounts/GLAccountSearchForm.h"
#include "ledger/inquiry/GLCriteriaFilterForm.h"
#include "report/output/CsvExport.h"
#include "ledger/inquiry/MyDBGrid.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/windows/EventActions.h"
#include "ui/language/Formats.h"
#include "ui/windows/ListWindowFrame.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/windows/WindowRegistry.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace vorlix::ledger {

namespace {

// Grid columns after the zero-width one (MyDBGrid.h).
constexpr int kAccountColumn = 1;
constexpr int kNameColumn = 2;
// The client width that shows every column at 96 dots per inch.
constexpr int kFullClientWidth = 1633;

// Falls back to the primary screen; with no screen at all the empty rectangle is invalid, and
// FormCreate then skips both the width limit and the centring.
QRect screenArea(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

}  // namespace

GLPeriodListForm::GLPeriodListForm(const Design& design)
    : qryGLAccnt(shell::shell().database()), design_(design) {
    setObjectName(design.componentName);
    qryGLAccnt.name = "qryGLAccnt";
    qryGLAccnt.sql = glPeriodListSql(design.rows);
    prepareGLPeriodListQuery(qryGLAccnt, design.periodColumns);
    // The query is not opened in this constructor, because calcAmounts is virtual and the subclass
    // that implements it does not exist yet.
    qryGLAccnt.onCalcFields = [this](engine::Dataset& row) {
        setAccountCaptions(row);
        calcAmounts(row);
    };
    dsGLAccnt = new ui::DataSource(this);
    dsGLAccnt->setObjectName("dsGLAccnt");
}

GLPeriodListForm::~GLPeriodListForm() {
    // The data source is a child object, which QObject deletes after this class's members, so it
    // would outlive qryGLAccnt and keep pointing at a destroyed query unless detached here.
    dsGLAccnt->setDataset(nullptr);
}

// The order matters: the frame takes the grid and the menu actions, so buildMenus and buildGrid
// run before it, and buildButtonBar needs frame_ to exist. The query is attached and opened once
// the widgets are in place.
void GLPeriodListForm::FormCreate() {
    buildMenus();
    auto* central = new QWidget(this);
    buildGrid();
    frame_ = new ui::ListWindowFrame(*this, *TotalsGrid, {caption(), filteredCaption()});
    frame_->setFilterItem(mnuFilter);
    // The other columns have no order of their own: their titles offer the orders there are.
    frame_->setSortColumns({{kAccountColumn, mnuSortAccountno}, {kNameColumn, mnuSortName}}, mnuSortBy);
    buildButtonBar();
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(frame_->buttonBar());
    layout->addWidget(TotalsGrid);
    setCentralWidget(central);

    dsGLAccnt->setDataset(&qryGLAccnt);
    dsGLAccnt->guarded([this] { qryGLAccnt.open(); });

    // With unscaled design widths the columns add up to 1594; 18 grid columns give 17, and 17 + 16
    // + 6 + 1594 is 1633, the kFullClientWidth that FormShow compares with.
    int width = TotalsGrid->columnCount() - 1 + int(std::lround(16 * shell::ScreenScale)) + 6 +
                TotalsGrid->columnsWidth();
    const QRect screen = screenArea(*this);
    if (screen.isValid())
        width = std::min(width, screen.width());
    resize(width, height());
    if (screen.isValid())
        move(screen.center() - rect().center());
}

void GLPeriodListForm::buildMenus() {
    QMenu* file = menuBar()->addMenu(_("&File"));
    addItem(file, "mnuPrint", _("&Print..."), [this] { mnuPrintClick(); });
    addItem(file, "mnuExport", _("&Export..."), [this] { mnuExportClick(); });
    addFileItems(file);
    file->addSeparator();
    addItem(file, "mnuExit", _("E&xit"), [this] { close(); });

    QMenu* records = menuBar()->addMenu(_("&Records"));
    addRecordItems(records);
    addItem(records, "mnuFind", _("&Find..."), [this] {
        btnFindClick();
    })->setShortcut(QKeySequence("Ctrl+F"));

    QMenu* view = menuBar()->addMenu(_("&View"));
    mnuFilter = addItem(view, "mnuFilter", _("&Filter..."), [this] {
        mnuFilter->setChecked(filterOn_);  // the tick shows the filter in force, not the click
        mnuFilterClick();
    });
    mnuFilter->setCheckable(true);
    mnuSortBy = view->addMenu(_("&Sort by"));
    mnuSortBy->setObjectName("mnuSortBy");
    mnuSortAccountno =
        addItem(mnuSortBy, "mnuSortAccountno", _("&Account no."), [this] { sortBy(GLListOrder::AccountNo); });
    mnuSortName = addItem(mnuSortBy, "mnuSortName", _("&Name"), [this] { sortBy(GLListOrder::Name); });
    // An action group is exclusive by default, so ticking one order clears the other; sortBy
    // relies on this.
    auto* sortGroup = new QActionGroup(this);
    for (QAction* a : {mnuSortAccountno, mnuSortName}) {
        a->setCheckable(true);
        sortGroup->addAction(a);
    }
    mnuSortAccountno->setChecked(true);
    addViewItems(view);
    view->addSeparator();
    addItem(view, "mnuRefresh", _("&Refresh"), [this] {
        mnuRefreshClick();
    })->setShortcut(QKeySequence(Qt::Key_F5));

    QMenu* help = menuBar()->addMenu(_("&Help"));
    addItem(help, "mnuHelp", helpCaption(), [this] {
        ui::dialogs().information(_("Help is not available (context %1).").arg(design_.helpContext));
    });
}

void GLPeriodListForm::buildButtonBar() {
    addLeadingButtons();
    addButton("btnFind", _("Find"), [this] { btnFindClick(); });
    addButton("btnFilter", _("Filter"), [this] { mnuFilterClick(); });
    imgFilterOff = frame_->addFilterOffImage([this] { imgFilterOffClick(); });
    imgFilterOff->setToolTip(_("Filter off"));
    addTrailingButtons();
    frame_->addStretch();
}

void GLPeriodListForm::buildGrid() {
    TotalsGrid = new TmyDBGrid(this);
    TotalsGrid->setObjectName("TotalsGrid");
    TotalsGrid->setDataSource(dsGLAccnt);
    const auto w = [](int designPixels) { return ui::scaled(designPixels, shell::ScreenScale); };
    const Qt::Alignment centre = Qt::AlignHCenter;
    std::vector<ui::GridColumn> columns{
        {"GLAccountwSubs", _("Account no."), w(122)},
        {.fieldName = "AccountNamewSubs", .title = _("Name"), .width = w(331), .stretch = true},
        {.fieldName = "GLYear",
         .title = _("Year"),
         .width = w(30),
         .titleAlignment = centre,
         .widest = "9999"},
        {"OpeningBal", _("Opening Balance"), w(93), {}, centre},
    };
    for (int k = 1; k <= 12; ++k)
        columns.push_back(
            {design_.periodField + QString::number(k), _("Period %1").arg(k), w(78), {}, centre});
    columns.push_back({"AmountTot", _("Total Change"), w(82), {}, centre});
    columns.front().boldTitle = true;  // the design order is by account number
    TotalsGrid->setDesignColumns(std::move(columns));
    TotalsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TotalsGrid->verticalHeader()->hide();
    connect(TotalsGrid, &QAbstractItemView::doubleClicked, this, [this] { rowCommand(); });
    TotalsGrid->installEventFilter(this);
    // With this policy Qt builds the context menu from the grid's own actions, so addPopupItem
    // needs no menu, but the grid must exist before addPopupItems runs.
    TotalsGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    addPopupItems();
}

QAction* GLPeriodListForm::addItem(QMenu* menu, const char* name, const QString& text,
                                   std::function<void()> handler) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    return a;
}

QAction* GLPeriodListForm::addPopupItem(const char* name, const QString& text,
                                        std::function<void()> handler) {
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    TotalsGrid->addAction(a);
    return a;
}

QPushButton* GLPeriodListForm::addButton(const char* name, const QString& text,
                                         std::function<void()> handler) {
    return frame_->addButton(name, text, std::move(handler));
}

void GLPeriodListForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FormShow();
}

void GLPeriodListForm::FormShow() {
    frame_->fitRowsOnFirstShow(width() == kFullClientWidth ? 12 : 11);
    if (qryGLAccnt.active())
        qryGLAccnt.first();
    frame_->showFiltered(filterOn_);
}

// Takes over keys meant for the grid: Enter runs the row command and a typed character opens the
// finder with it. Returning true keeps the key from the grid; false lets arrows and other keys
// reach it.
bool GLPeriodListForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TotalsGrid && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            rowCommand();
            return true;
        }
        const QString text = key->text();
        // Codes up to 27 are control characters such as Backspace (8), Tab (9) and Escape (27).
        // Delete can carry the text 127, which passes that test, so it is excluded by key; Ctrl
        // and Alt combinations do not start a search either.
        if (text.size() == 1 && text[0].unicode() > 27 && key->key() != Qt::Key_Delete &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            btnFindClick(text[0]);
            return true;
        }
        return false;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool GLPeriodListForm::reopenQuery(const std::function<void()>& change) {
    // The change runs while the query is closed. It stays in the text even if the open then fails,
    // so a later refresh tries the same text again.
    qryGLAccnt.close();
    if (change)
        change();
    return dsGLAccnt->guarded([this] { qryGLAccnt.open(); });
}

void GLPeriodListForm::applyFilter(const QString& conditionLine) {
    filterOn_ = !conditionLine.isEmpty();
    mnuFilter->setChecked(filterOn_);
    {
        ui::WaitCursor hourglass;
        // The condition has a fixed line of its own, so an empty string takes the filter out
        // without moving the lines after it.
        reopenQuery([&] { qryGLAccnt.sql[kFilterLine] = conditionLine; });
    }
    FormShow();
}

void GLPeriodListForm::resetFromMenu(bool) {
    resetFilterDialog();
    applyFilter(QString());
}

GLCriteriaFilterForm* GLPeriodListForm::existingFilter() const {
    return qobject_cast<GLCriteriaFilterForm*>(ui::windowRegistry().find(design_.filterName));
}

void GLPeriodListForm::resetFilterDialog() {
    if (GLCriteriaFilterForm* filter = existingFilter()) {
        try {
            filter->btnResetClick();
        } catch (const std::exception&) {
            // a reset that fails leaves the dialog as it was; the list is unfiltered all the same
        }
    }
}

void GLPeriodListForm::mnuFilterClick() {
    GLCriteriaFilterForm& dialog = filterDialog();
    ui::placeOver(dialog, *this);
    ui::dialogs().runModal(dialog);
}

void GLPeriodListForm::imgFilterOffClick() {
    resetFilterDialog();
    applyFilter(QString());
}

// The sort menu calls this, and setChecked does not call it again because ticking by code emits no
// triggered signal. Unlike a refresh, it does not look up the former row afterwards.
void GLPeriodListForm::sortBy(GLListOrder order) {
    ui::WaitCursor hourglass;
    (order == GLListOrder::AccountNo ? mnuSortAccountno : mnuSortName)->setChecked(true);
    reopenQuery([&] { qryGLAccnt.sql[kOrderLine] = glPeriodListOrderLine(order, design_.rows.alias); });
    frame_->showSortColumn(order == GLListOrder::AccountNo ? kAccountColumn : kNameColumn);
}

// Narrows the finder by account type alone, so it can offer accounts that the filtered list leaves
// out; btnFindClick reports those as not found.
QString GLPeriodListForm::findBaseFilter() const {
    if (!filterOn_)
        return {};
    const GLCriteriaFilterForm* filter = existingFilter();
    return filter ? accountTypeCondition(filter->accountTypeChoice()) : QString();
}

void GLPeriodListForm::btnFindClick(QChar firstKey) {
    TfrmGLAccountSearch* finder = nullptr;
    {
        ui::WaitCursor hourglass;
        finder = &TfrmGLAccountSearch::instance();
        finder->setWindowTitle(_("Find Account"));
        ui::placeOver(*finder, *this);
        finder->setBaseFilter(findBaseFilter());
        // Typing 4 orders the finder by GLAccount and typing C by AccountName1. Find passes a null
        // character, which is no digit, so it gets the name order too.
        finder->setOrder(firstKey.isDigit() ? "GLAccount" : "AccountName1");
        finder->FirstKey = firstKey;
        finder->SetGLAccountID(0);
    }
    if (ui::dialogs().runModal(*finder) != QDialog::Accepted)
        return;
    const qint64 id = finder->GetGLAccountID();
    // Success needs a positive id and a matching row in the list; otherwise the error below names
    // the account from the finder's own table, or shows an empty name when there is no id.
    if (id > 0 && locateRow(qryGLAccnt, {"GLAccountID"}, {id}))
        return;
    const QString name = id > 0 ? finder->tblGLAccnt.fieldByName("AccountName").asString() : QString();
    ui::dialogs().error("'" + name + "'" + _(" not found in list"));
}

void GLPeriodListForm::mnuRefreshClick() {
    ui::WaitCursor hourglass;
    // Key and place are taken before the reopen, because closing gives up the current row. The
    // place is the fallback for a row that has gone, capped at the last row: place 9 in a list now
    // 9 rows long becomes 8.
    const bool hadRow = qryGLAccnt.active() && !qryGLAccnt.isEmpty();
    const QVariantList key = hadRow ? glPeriodRowKey(qryGLAccnt) : QVariantList();
    const qint64 place = hadRow ? qryGLAccnt.recNo() : 0;
    if (!reopenQuery() || !hadRow || qryGLAccnt.isEmpty())
        return;
    // A row that went away leaves the one now in its place current.
    if (!locateRow(qryGLAccnt, glPeriodRowKeyFields(), key))
        qryGLAccnt.setRecNo(std::min(place, qryGLAccnt.recordCount() - 1));
}

void GLPeriodListForm::mnuExportClick() {
    if (!qryGLAccnt.active())
        return;
    report::exportCsv(qryGLAccnt, {exportName(), glPeriodListExportHeader(), glPeriodListExportLine});
}

void GLPeriodListForm::locateAccount(qint64 glAccountId) {
    if (!qryGLAccnt.active())
        return;
    if (glAccountId <= 0 || !locateRow(qryGLAccnt, {"GLAccountID"}, {glAccountId}))
        qryGLAccnt.first();
}

qint64 GLPeriodListForm::currentAccountId() {
    return qryGLAccnt.active() && !qryGLAccnt.isEmpty() ? qryGLAccnt.fieldByName("GLAccountID").asInteger()
                                                        : 0;
}

std::optional<AccountRef> GLPeriodListForm::currentAccount() {
    const qint64 id = currentAccountId();
    // currentAccountId returns 0 for a closed query as well as an empty one, so past this test
    // there is a row to read.
    if (id == 0)
        return std::nullopt;
    return AccountRef{id, qryGLAccnt.fieldByName("GLAccount").asString(),
                      qryGLAccnt.fieldByName("AccountName").asString()};
}

}  // namespace vorlix::ledger
