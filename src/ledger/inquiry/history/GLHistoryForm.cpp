#include "ledger/inquiry/history/GLHistoryForm.h"

#include "ledger/inquiry/history/GLHistoryDrillDown.h"
#include "ledger/inquiry/history/GLHistoryExport.h"
#include "ledger/inquiry/history/GLHistoryFilterForm.h"
#include "ledger/inquiry/history/GLHistoryReport.h"
#include "ledger/vouchers/list/JVListSource.h"
#include "shell/services/ReportPrinting.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "ui/controls/DBGrid.h"
#include "ui/windows/EventActions.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/language/Formats.h"
#include "ui/windows/ListWindowFrame.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/windows/WindowRegistry.h"

#include <QActionGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix::ledger {

namespace {

constexpr int kHelpContext = 350;
constexpr int kRowsShown = 12;
// Credits marked "CR"; the blanks keep debits and credits lined up on the digits.
constexpr const char* kGridAmountFormat = "#,###,##0.00# ;#,###,##0.00#CR ";

}  // namespace

TfrmGLHistory::TfrmGLHistory(QWidget* parent) : QWidget(parent), qryGLHist(shell::shell().database()) {
    setObjectName("frmGLHistory");
    FormCreate();
}

// The query is a member and is destroyed before the QWidget base deletes its children, dsGLHist
// among them. Detaching it here keeps the data source from pointing at a destroyed query.
TfrmGLHistory::~TfrmGLHistory() {
    dsGLHist->setDataset(nullptr);
}

// Looks the dialog up with find() and not singleInstance, so a reset never creates a dialog that
// nobody has opened.
void TfrmGLHistory::resetFilterDialog() {
    if (auto* filter = qobject_cast<TfrmGLHistoryFilter*>(ui::windowRegistry().find("frmGLHistoryFilter"))) {
        try {
            filter->btnResetClick();
        } catch (const std::exception&) {
            // a reset that fails leaves the dialog as it was; the window goes on
        }
    }
}

// The order of the steps matters: the frame needs the grid, setFilterItem needs the mnuFilter that
// buildMenus creates, and buildButtonBar needs the frame and creates the cboMax used further down.
// The findChild calls rely on the object names given by those builders.
void TfrmGLHistory::FormCreate() {
    qryGLHist.name = "qryGLHist";
    qryGLHist.sql = glHistorySql();
    prepareGLHistoryQuery(qryGLHist, listDateFormat(shell::ShortDateFormat), kGridAmountFormat);
    dsGLHist = new ui::DataSource(this);
    dsGLHist->setObjectName("dsGLHist");

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    frame_ = new ui::ListWindowFrame(*this, *DBGrid1, {_("GL History"), _("GL History (Filtered)")});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(buildMenus());
    frame_->setFilterItem(mnuFilter);
    buildButtonBar();
    layout->addWidget(frame_->buttonBar());
    layout->addWidget(DBGrid1);
    setupGrid();

    // Fixed Spanish captions of the program, kept whatever the language (the
    // grid's JV no. title is set with the columns).
    findChild<QPushButton*>("btnJV")->setText(QStringLiteral("Asiento"));
    findChild<QMenu*>("mnuSortJVNumber")->setTitle(QStringLiteral("Asiento no."));

    // Setting the index from code does not emit activated, so cboMaxChange does not run and the
    // limit line is written by hand. Entry 0 gives "TOP 100", which keeps the first open short.
    cboMax->setCurrentIndex(0);
    qryGLHist.sql[kGLHistLimitLine] = glHistoryLimitLine(0);
    dsGLHist->guarded([this] { qryGLHist.open(); });
    dsGLHist->setDataset(&qryGLHist);
    DBGrid1->setDataSource(dsGLHist);
    showSortOrder(sortOrder_);

    // Room beyond the columns themselves: one pixel for each of the eight columns, 16 scaled
    // pixels and 5 fixed ones.
    const int width =
        DBGrid1->columnCount() + ui::scaled(16, shell::ScreenScale) + 5 + DBGrid1->columnsWidth();
    resize(width, height());
}

void TfrmGLHistory::setupGrid() {
    const auto w = [](int designPixels) { return ui::scaled(designPixels, shell::ScreenScale); };
    // The columns must stand in the order of the GLHistoryColumn enum: a title click passes on
    // only its index, and the bold title is chosen by the same number. A column moved here alone
    // would sort by its neighbour's field.
    DBGrid1->setColumns({
        {"Periodppyyyy", _("Period"), w(47)},
        {"TransDate", _("Date"), w(74)},
        {"JVNumber", QStringLiteral("Asiento"), w(47), Qt::AlignLeft},
        {"SourceType", _("Source"), w(45)},
        {.fieldName = "TransDescription", .title = _("Description"), .width = w(340), .stretch = true},
        {"Amount", _("Amount"), w(80), {}, Qt::AlignHCenter},
        {"GLAccountwSubs", _("Account no."), w(122)},
        {"AccountNamewSubs", _("Name"), w(360)},
    });
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmGLHistory::DBGrid1TitleClick);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TfrmGLHistory::mnuSourceClick);
    ui::onEnterKey(*DBGrid1, [this] { mnuSourceClick(); });
    // With this policy Qt builds the context menu from the grid's own actions, so adding them to
    // the grid is all that is needed.
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto popup = [this](const QString& text, void (TfrmGLHistory::*handler)()) {
        auto* a = new QAction(text, DBGrid1);
        connect(a, &QAction::triggered, this, handler);
        DBGrid1->addAction(a);
    };
    popup(_("Copy JV"), &TfrmGLHistory::mnuCopyJVClick);
    popup(_("Source"), &TfrmGLHistory::mnuSourceClick);
    popup(_("JV"), &TfrmGLHistory::mnuJVClick);
}

QMenuBar* TfrmGLHistory::buildMenus() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MainMenu1");
    // The handler may be a member function or a lambda; connect takes both with `this` as the
    // context, so the connection ends with the window.
    const auto item = [this](QMenu* menu, const char* name, const QString& text, auto handler) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu* file = bar->addMenu(_("&File"));
    item(file, "mnuPrint", _("&Print..."), &TfrmGLHistory::mnuPrintClick);
    item(file, "mnuExport", _("&Export..."), &TfrmGLHistory::mnuExportClick);
    item(file, "mnuCopyJV", _("&Copy JV"), &TfrmGLHistory::mnuCopyJVClick);
    file->addSeparator();
    item(file, "mnuExit", _("E&xit"), &QWidget::close);

    QMenu* view = bar->addMenu(_("&View"));
    mnuFilter = item(view, "mnuFilter", _("&Filter..."), &TfrmGLHistory::mnuFilterClick);
    // Qt flips the tick of a checkable item on every click, before the handler runs;
    // mnuFilterClick therefore sets it again from the condition line.
    mnuFilter->setCheckable(true);
    QMenu* sortMenu = view->addMenu(_("&Sort by"));
    sortMenu->setObjectName("mnuSortBy");
    // The group is exclusive and spans the submenus, so ticking Amount descending unticks Period
    // ascending although they sit in different menus.
    auto* group = new QActionGroup(this);
    const auto sortItem = [&](QMenu* menu, GLHistorySort sort, const char* name, const QString& text) {
        QAction* a = item(menu, name, text, [this, sort] { sortBy(sort); });
        a->setCheckable(true);
        group->addAction(a);
        // Stored under the enum value, which is how showSortOrder finds the action. An order
        // without a menu entry would leave a null pointer there.
        sortActions_[int(sort)] = a;
    };
    const auto twoWay = [&](const char* name, const QString& text, GLHistorySort asc, GLHistorySort desc) {
        QMenu* entry = sortMenu->addMenu(text);
        entry->setObjectName(name);
        // The submenu's own entry is outside the action group, so its tick is kept by
        // showSortOrder.
        entry->menuAction()->setCheckable(true);
        // "mnuSortPeriod" becomes "mnuSortPeriodAscending". The temporary byte array lives until
        // the call returns, long enough for the object name to be made from it.
        sortItem(entry, asc, QByteArray(name).append("Ascending").constData(), _("&Ascending"));
        sortItem(entry, desc, QByteArray(name).append("Descending").constData(), _("&Descending"));
    };
    using S = GLHistorySort;
    twoWay("mnuSortPeriod", _("&Period"), S::PeriodAsc, S::PeriodDesc);
    twoWay("mnuSortDate", _("&Date"), S::DateAsc, S::DateDesc);
    twoWay("mnuSortJVNumber", _("&JV no."), S::JVNumberAsc, S::JVNumberDesc);
    sortItem(sortMenu, S::Source, "mnuSortSource", _("&Source"));
    sortItem(sortMenu, S::Description, "mnuSortDescription", _("D&escription"));
    twoWay("mnuSortAmount", _("A&mount"), S::AmountAsc, S::AmountDesc);
    sortItem(sortMenu, S::AccountNo, "mnuSortAccountNo", _("&Account no."));
    sortItem(sortMenu, S::AccountName, "mnuSortAccountName", _("Account &Name"));
    view->addSeparator();
    item(view, "mnuSource", _("&Source"), &TfrmGLHistory::mnuSourceClick);
    item(view, "mnuJV", _("&JV"), &TfrmGLHistory::mnuJVClick);
    view->addSeparator();
    item(view, "mnuRefresh", _("&Refresh"), &TfrmGLHistory::mnuRefreshClick)
        ->setShortcut(QKeySequence(Qt::Key_F5));

    QMenu* help = bar->addMenu(_("&Help"));
    item(help, "mnuGLHistoryHelp", _("GL History &Help"),
         [] { ui::dialogs().information(_("Help is not available (context %1).").arg(kHelpContext)); });
    return bar;
}

void TfrmGLHistory::buildButtonBar() {
    const auto button = [this](const char* name, const QString& text, void (TfrmGLHistory::*handler)()) {
        frame_->addButton(name, text, [this, handler] { (this->*handler)(); });
    };
    button("btnCopy", _("Copy"), &TfrmGLHistory::mnuCopyJVClick);
    button("btnFilter", _("Filter"), &TfrmGLHistory::mnuFilterClick);
    imgFilterOff = frame_->addFilterOffImage([this] { imgFilterOffClick(); });
    imgFilterOff->setToolTip(_("Filter off"));
    button("btnSource", _("Source"), &TfrmGLHistory::mnuSourceClick);
    button("btnJV", _("JV"), &TfrmGLHistory::mnuJVClick);
    frame_->addStretch();
    frame_->addWidget(new QLabel(_("Max:")));
    cboMax = new QComboBox;
    cboMax->setObjectName("cboMax");
    cboMax->addItems(glHistoryLimitItems());
    // The activated signal comes only from the user's choice, and also when the same entry is
    // chosen again, which runs the query once more.
    connect(cboMax, &QComboBox::activated, this, &TfrmGLHistory::cboMaxChange);
    frame_->addWidget(cboMax);
}

// Calling show() on a window that is already visible sends no show event; openGLHistoryWith
// therefore calls FormShow itself in that case.
void TfrmGLHistory::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TfrmGLHistory::FormShow() {
    DBGrid1->setFocus();
    frame_->fitRowsOnFirstShow(kRowsShown);
    // After a failed open the query is closed and there is no first row to go to; the caption is
    // still brought up to date.
    if (qryGLHist.active())
        dsGLHist->guarded([this] { qryGLHist.first(); });
    frame_->showFiltered(mnuFilter->isChecked());
}

void TfrmGLHistory::reopenWith(int line, const QString& text) {
    qryGLHist.close();
    qryGLHist.sql[line] = text;
    dsGLHist->guarded([this] { qryGLHist.open(); });
}

// Leaves the caption and the filter-off image alone: the caller runs FormShow afterwards or sets
// them itself, as imgFilterOffClick does.
void TfrmGLHistory::setConditionLine(const QString& conditionLine) {
    mnuFilter->setChecked(!conditionLine.isEmpty());
    reopenWith(kGLHistConditionLine, conditionLine);
}

void TfrmGLHistory::showWholeHistory() {
    mnuFilter->setChecked(false);
    if (sortOrder_ == GLHistorySort::PeriodDesc) {
        reopenWith(kGLHistConditionLine, {});
        return;
    }
    // With another order in force the condition is cleared on the closed query and the sort does
    // the only open. Using reopenWith here would read the history once in the old order and again
    // in the new one.
    qryGLHist.close();
    qryGLHist.sql[kGLHistConditionLine].clear();
    mnuSortPeriodDescendingClick();
}

// Only an empty condition touches the order: a list sorted by amount stays so under a new filter,
// but returns to period descending when the filter is emptied.
void TfrmGLHistory::applyFilter(const QString& conditionLine) {
    if (conditionLine.isEmpty())
        showWholeHistory();
    else
        setConditionLine(conditionLine);
    FormShow();
}

// The flag is not used: a window that was just created is reset in the same way as one that was
// already there.
void TfrmGLHistory::resetFromMenu(bool) {
    resetFilterDialog();
    showWholeHistory();
}

void TfrmGLHistory::sortBy(GLHistorySort sort) {
    ui::WaitCursor hourglass;
    sortOrder_ = sort;
    reopenWith(kGLHistOrderLine, glHistoryOrderLine(sort));
    showSortOrder(sort);
}

void TfrmGLHistory::showSortOrder(GLHistorySort sort) {
    // Relies on each action having the menu it was added to as parent. For date descending the
    // Date entry is ticked and Period, JV no. and Amount are unticked; for Source the parent is
    // the Sort by menu itself, so all four lose their tick.
    QAction* chosen = sortActions_[int(sort)];
    chosen->setChecked(true);
    // A two-way entry is ticked along with its direction.
    for (QAction* direction : sortActions_)
        if (auto* entry = qobject_cast<QMenu*>(direction->parent());
            entry && entry->menuAction()->isCheckable())
            entry->menuAction()->setChecked(entry == chosen->parent());
    frame_->showSortColumn(glHistorySortColumn(sort));
}

void TfrmGLHistory::DBGrid1TitleClick(int column) {
    // The new order is worked out from the order in force at the click. With the window as the
    // timer's context, a pending sort is dropped if the window is destroyed first.
    if (const auto sort = glHistoryTitleClick(column, sortOrder_))
        // The order changes once the click has been handled.
        QTimer::singleShot(0, this, [this, sort] { sortBy(*sort); });
}

void TfrmGLHistory::cboMaxChange(int index) {
    ui::WaitCursor hourglass;
    // Keeps the bound controls still while the query closes and opens. An engine error is handled
    // inside reopenWith, so the matching enableControls is still reached.
    qryGLHist.disableControls();
    reopenWith(kGLHistLimitLine, glHistoryLimitLine(index));
    qryGLHist.enableControls();
}

void TfrmGLHistory::mnuRefreshClick() {
    ui::WaitCursor hourglass;
    // The bookmark has to be taken before the close, while there is a current row. Afterwards the
    // row may be missing, for instance because it no longer falls within the row limit, hence the
    // validity test.
    const engine::Bookmark here = qryGLHist.bookmark();
    qryGLHist.close();
    if (!dsGLHist->guarded([this] { qryGLHist.open(); }))
        return;
    try {
        if (qryGLHist.bookmarkValid(here))
            qryGLHist.gotoBookmark(here);
    } catch (const std::exception&) {
        // the row went away meanwhile: the first row stays current
    }
}

void TfrmGLHistory::mnuFilterClick() {
    mnuFilter->setChecked(!qryGLHist.sql[kGLHistConditionLine].isEmpty());  // the tick follows the condition
    // The dialog's result is not needed here: its OK calls applyFilter on this window, and the
    // other ways out leave the query as it was.
    auto& dialog = ui::singleInstance<TfrmGLHistoryFilter>("frmGLHistoryFilter");
    ui::placeOver(dialog, *this);
    ui::dialogs().runModal(dialog);
}

// Unlike applyFilter with an empty condition, this keeps the order in force. FormShow is not run,
// so the caption and the image are set here.
void TfrmGLHistory::imgFilterOffClick() {
    resetFilterDialog();
    setConditionLine({});
    setWindowTitle(_("GL History"));
    imgFilterOff->setVisible(false);
}

void TfrmGLHistory::mnuPrintClick() {
    if (!shell::printerReady())
        return;
    // Declared outside the lambda so that the report outlives the guarded call. It gets a copy of
    // the SQL lines and runs its own query, so it follows the filter, order and limit while the
    // grid keeps its current row. The wait cursor ends before the preview opens.
    std::unique_ptr<TrptGLHistory> report;
    const bool opened = dsGLHist->guarded([&] {
        ui::WaitCursor hourglass;
        report = std::make_unique<TrptGLHistory>(shell::shell().database(), shell::paperIsA4());
        report->openWith(qryGLHist.sql);
    });
    if (opened)
        TrptGLHistory::QuickReportPreview(std::move(report));
}

void TfrmGLHistory::mnuExportClick() {
    // Exports from the grid's own query, whereas printing opens a second one.
    if (qryGLHist.active())
        dsGLHist->guarded([this] { report::exportCsv(qryGLHist, glHistoryCsvExport()); });
}

// The order of the tests matters: emptiness is asked only of an open query.
bool TfrmGLHistory::hasRow() {
    return qryGLHist.active() && !qryGLHist.isEmpty();
}

void TfrmGLHistory::mnuSourceClick() {
    // A double click and the Enter key arrive here as well, also on an empty grid, so the row test
    // comes before fromCurrent. The row is read inside guarded, so that an error in reading it is
    // shown like one in opening the document; the JV and copy commands work the same way.
    if (hasRow())
        dsGLHist->guarded([this] { openLineSource(LedgerLine::fromCurrent(qryGLHist)); });
}

void TfrmGLHistory::mnuJVClick() {
    if (hasRow())
        dsGLHist->guarded([this] { openLineVoucher(LedgerLine::fromCurrent(qryGLHist)); });
}

void TfrmGLHistory::mnuCopyJVClick() {
    if (hasRow())
        dsGLHist->guarded([this] { copyHistoryJV(LedgerLine::fromCurrent(qryGLHist)); });
}

}  // namespace vorlix::ledger
