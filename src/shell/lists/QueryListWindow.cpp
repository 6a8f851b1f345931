/*
 * Builds a list window over a query and runs its common commands. The constructor only takes the
 * query and its source; buildWindow creates the grid, frame, menus and buttons from the Layout,
 * and must run before the first show because FormShow uses them. The row command in the Layout
 * feeds the menu, button, pop-up, double click and Enter alike. The tick of mnuFilter is what
 * FormShow reads to show the list as filtered.
 */
#include "shell/lists/QueryListWindow.h"

#include "engine/Query.h"
#include "report/output/CsvExport.h"
#include "shell/Globals.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DataSource.h"
#include "ui/controls/ReopenKeepingRow.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/language/Translate.h"
#include "ui/windows/EventActions.h"
#include "ui/windows/ListBringUp.h"
#include "ui/windows/ListMenuItems.h"

#include <QHeaderView>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix::shell {

namespace {

// Builds one object name per place a command appears: a row command named Edit gives mnuEdit,
// btnEdit and popEdit.
QByteArray queryListItemName(const char* prefix, const char* name) {
    return QByteArray(prefix) + name;
}

}  // namespace

QueryListWindow::QueryListWindow(const char* name, engine::Query& query, ui::DataSource& source,
                                 QWidget* parent)
    : QWidget(parent), query_(query), source_(source) {
    setObjectName(name);
}

void QueryListWindow::buildWindow(Layout layout) {
    // Stored first, since the frame, menus and buttons made below read their texts and commands
    // from layout_.
    layout_ = std::move(layout);
    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    frame_ = new ui::ListWindowFrame(*this, *DBGrid1, layout_.captions);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MainMenu1");
    // Must come before setFilterItem, because mnuFilter is only assigned when addViewMenu runs.
    buildMenus(*bar);
    box->setMenuBar(bar);
    frame_->setFilterItem(mnuFilter);
    buildButtons();
    box->addWidget(frame_->buttonBar());
    box->addWidget(DBGrid1);
    DBGrid1->setDataSource(&source_);
    setupGrid();
    // Set after setupGrid, so it overrides any edit triggers chosen there; a double click then
    // runs the row command instead of opening a cell editor.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    // run is a reference, but capturing it with [run] copies the function, so each handler keeps
    // its own command whatever later happens to layout_.
    const std::function<void()>& run = layout_.row.run;
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [run] { run(); });
    ui::onEnterKey(*DBGrid1, run);
    // With this policy Qt builds the pop-up from the grid's own actions, so addAction below is all
    // it takes to fill it.
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* popUp = new QAction(layout_.row.text, DBGrid1);
    popUp->setObjectName(queryListItemName("pop", layout_.row.name));
    connect(popUp, &QAction::triggered, this, [run] { run(); });
    DBGrid1->addAction(popUp);
    resize(DBGrid1->fittingWidth(ScreenScale), height());
}

void QueryListWindow::buildButtons() {
    addFilterButtons();
    addRowButton();
    frame_->addStretch();
}

void QueryListWindow::addFileMenu(QMenuBar& bar) {
    const ui::ListMenuItems<QueryListWindow> menus(*this);
    QMenu* file = bar.addMenu(_("&File"));
    menus.item(file, "mnuPrint", _("&Print..."), [this] { mnuPrintClick(); });
    // mnuExportClick calls csv without testing it, so the item exists only for a list that sets
    // one.
    if (layout_.csv)
        menus.item(file, "mnuExport", _("&Export..."), &QueryListWindow::mnuExportClick);
    file->addSeparator();
    menus.item(file, "mnuExit", _("E&xit"), &QWidget::close);
}

QMenu* QueryListWindow::addViewMenu(QMenuBar& bar) {
    QMenu* view = bar.addMenu(_("&View"));
    mnuFilter = ui::ListMenuItems<QueryListWindow>(*this).item(view, "mnuFilter", _("&Filter..."),
                                                               [this] { mnuFilterClick(); });
    // Qt flips the tick of a checkable action before it emits triggered, so from the menu
    // mnuFilterClick starts with the tick already changed, while the Filter button calls it with
    // the tick untouched.
    mnuFilter->setCheckable(true);
    return view;
}

void QueryListWindow::addRowItem(QMenu* view) {
    ui::ListMenuItems<QueryListWindow>(*this).item(view, queryListItemName("mnu", layout_.row.name).constData(),
                                                   layout_.row.menuText, layout_.row.run);
}

void QueryListWindow::addRefreshItem(QMenu* view) {
    ui::ListMenuItems<QueryListWindow>(*this)
        .item(view, "mnuRefresh", _("&Refresh"), [this] { mnuRefreshClick(); })
        ->setShortcut(QKeySequence(Qt::Key_F5));
}

void QueryListWindow::addHelpMenu(QMenuBar& bar, const char* name, const QString& text, int context) {
    ui::ListMenuItems<QueryListWindow>(*this).item(bar.addMenu(_("&Help")), name, text, [context] {
        ui::dialogs().information(_("Help is not available (context %1).").arg(context));
    });
}

void QueryListWindow::addFilterButtons() {
    frame_->addButton("btnFilter", _("Filter"), [this] { mnuFilterClick(); });
    imgFilterOff = frame_->addFilterOffImage([this] { imgFilterOffClick(); });
    imgFilterOff->setToolTip(_("Filter off"));
}

void QueryListWindow::addRowButton() {
    frame_->addButton(queryListItemName("btn", layout_.row.name).constData(), layout_.row.text, layout_.row.run);
}

// Runs at each show event, including those Qt sends when a minimized window is restored; only the
// row fitting in FormShow is limited to the first showing.
void QueryListWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void QueryListWindow::FormShow() {
    DBGrid1->setFocus();
    frame_->fitRowsOnFirstShow(layout_.rowsShown);
    if (query_.active())
        source_.guarded([this] { query_.first(); });
    frame_->showFiltered(mnuFilter->isChecked());
}

void QueryListWindow::bringUp() {
    ui::bringUpList(*this);
    activateWindow();
}

void QueryListWindow::runFilterDialog(QDialog& dialog) {
    ui::placeOver(dialog, *this);
    ui::dialogs().runModal(dialog);
}

// Replaces a single line of the statement and leaves the others: reopenWith(3, text) changes only
// sql[3]. The query is closed before its text changes, and the current row is not restored, unlike
// in mnuRefreshClick.
void QueryListWindow::reopenWith(int line, const QString& text) {
    query_.close();
    query_.sql[line] = text;
    source_.guarded([this] { query_.open(); });
}

void QueryListWindow::mnuRefreshClick() {
    ui::reopenKeepingRow(query_, source_);
}

void QueryListWindow::mnuExportClick() {
    // A closed query has no rows to write, so the command then does nothing.
    if (query_.active())
        source_.guarded([this] { report::exportCsv(query_, layout_.csv()); });
}

}  // namespace vorlix::shell
