/*
 * Gives small record lists their menu, tool bar, grid behaviour and first height. The same
 * RecordCommands feed the menu and the tool bar, and the actions addRecordsMenu() returns can be
 * passed to setUpRecordGrid() as the pop-up.
 */
#include "ui/windows/RecordListParts.h"

#include "ui/controls/DBGrid.h"
#include "ui/windows/EventActions.h"

#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace vorlix::ui {

QList<QAction*> addRecordsMenu(QMainWindow& window, const RecordCommands& commands) {
    QMenu* records = window.menuBar()->addMenu("&Records");
    return {records->addAction("&New", &window, commands.add), records->addAction("&Edit", &window, commands.edit),
            records->addAction("&Delete", &window, commands.remove)};
}

void addRecordsPanel(QMainWindow& window, const RecordCommands& commands, std::function<void()> restoreSize) {
    QToolBar* panel = window.addToolBar("Panel1");
    panel->setObjectName("Panel1");
    panel->setMovable(false);
    panel->addAction("New", &window, commands.add);
    panel->addAction("Edit", &window, commands.edit);
    panel->addAction("Delete", &window, commands.remove);
    onDoubleClick(*panel, std::move(restoreSize));
}

void setUpRecordGrid(DBGrid& grid, const QList<QAction*>& popUp, std::function<void()> edit) {
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    // With this policy the grid's own actions form its pop-up menu, which is why popUp is added to
    // the grid itself.
    grid.setContextMenuPolicy(Qt::ActionsContextMenu);
    grid.addActions(popUp);
    // This connection copies edit, so it has to come before the move into onEnterKey() below.
    QObject::connect(&grid, &QAbstractItemView::doubleClicked, &grid, [edit] { edit(); });
    onEnterKey(grid, std::move(edit));
}

void fitTwelveRecords(QMainWindow& window, const DBGrid& grid) {
    const int rowHeight = grid.verticalHeader()->defaultSectionSize();
    // A window 400 high with a 200 high viewport and rows of 24 becomes 400 + 288 - 200 = 488
    // high. The viewport needs its laid-out height by then, or the difference is wrong.
    window.resize(window.width(), window.height() + 12 * rowHeight - grid.viewport()->height());
}

}  // namespace vorlix::ui
