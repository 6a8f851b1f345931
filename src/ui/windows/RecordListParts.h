// What the small record lists (a master's list, the users list) build alike:
// New, Edit and Delete in the Records menu, on the "Panel1" tool bar and in
// the grid's pop-up; a read-only grid that edits its row on Enter and a
// double click; and a first height that shows twelve rows.
#pragma once

#include <QList>
#include <functional>

class QAction;
class QMainWindow;

namespace vorlix::ui {

class DBGrid;

struct RecordCommands {
    std::function<void()> add, edit, remove;
};

// "&Records" with "&New", "&Edit" and "&Delete", next on `window`'s menu bar;
// returns the three items.
QList<QAction*> addRecordsMenu(QMainWindow& window, const RecordCommands& commands);

// The tool bar "Panel1" with New, Edit and Delete; a double click on it runs `restoreSize`.
void addRecordsPanel(QMainWindow& window, const RecordCommands& commands, std::function<void()> restoreSize);

// Read-only whole rows with `popUp` as the pop-up menu; Enter and a double click run `edit`.
void setUpRecordGrid(DBGrid& grid, const QList<QAction*>& popUp, std::function<void()> edit);

// Grows or shrinks `window` so that `grid` shows twelve rows.
void fitTwelveRecords(QMainWindow& window, const DBGrid& grid);

}  // namespace vorlix::ui
