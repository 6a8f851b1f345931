/*
 * Configures a grid so that a double-click and Enter run the same command, the first through a
 * signal and the second through an event filter. The fuller variant builds on the row variant and
 * adds the pop-up menu.
 */
#include "ui/windows/CommandGrid.h"

#include "ui/controls/DBGrid.h"
#include "ui/windows/EventActions.h"

#include <QAction>
#include <QHeaderView>

namespace vorlix::ui {

void setUpRowCommandGrid(DBGrid& grid, QWidget& window, std::function<void()> rowCommand) {
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.verticalHeader()->hide();
    // With the window as context, the connection ends when the window is destroyed.
    QObject::connect(&grid, &QAbstractItemView::doubleClicked, &window, [rowCommand] { rowCommand(); });
    onEnterKey(grid, rowCommand);
}

void setUpCommandGrid(DBGrid& grid, QWidget& window, std::function<void()> rowCommand,
                      std::initializer_list<const char*> popUpItems) {
    setUpRowCommandGrid(grid, window, std::move(rowCommand));
    grid.setContextMenuPolicy(Qt::ActionsContextMenu);
    // The named actions must already exist below the window, since findChild() answers null for a
    // name it does not find.
    for (const char* name : popUpItems)
        grid.addAction(window.findChild<QAction*>(name));
}

}  // namespace vorlix::ui
