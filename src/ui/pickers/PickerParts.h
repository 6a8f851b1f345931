// What the pickers (accounts, sub-accounts, items, vendors) build alike: bold find boxes
// whose keys the picker filters, a list without header or editing that a click
// chooses from, OK and Cancel that are never seen (Enter chooses, Esc cancels),
// the keys of a pair of find boxes, and the find by typed text that beeps when
// nothing matches.
#pragma once

#include "engine/Table.h"
#include "ui/controls/DBGrid.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <vector>

namespace vorlix::ui {

// A bold find box named `objectName`; `picker` filters its events.
QLineEdit* makeFindBox(QDialog& picker, const char* objectName);

// The picker's list over `source`: no header, no editing, a click accepts.
DBGrid* makePickerGrid(QDialog& picker, DataSource* source, std::vector<GridColumn> columns);

// OK and Cancel, hidden, wired to accept and reject.
void makeHiddenOkCancel(QDialog& picker, QPushButton*& ok, QPushButton*& cancel);

// The keys of a picker's find boxes, a number box then a name box: Up and Down
// move in `list`; Right at the end of the number goes to the name, Left at the
// start of the name back; a printable key is handed to `find`. True when the
// key was taken.
bool findBoxKey(const QKeyEvent& key, QLineEdit& box, QLineEdit& numberBox, QLineEdit& nameBox, QWidget& list,
                const std::function<void(QLineEdit&, QChar)>& find);

// The picker's table on the row whose `keyField` holds `key`, or on its first
// row when the key is empty (0, "") or hidden by the filter.
void locateOrFirst(engine::Table& table, const char* keyField, const QVariant& key);

// The picker table's current row's `keyField`: `none` when the list is empty.
QVariant currentKey(engine::Table& table, const char* keyField, const QVariant& none);

// The picker's table filtered by `filter`; an empty one shows every row.
void filterTable(engine::Table& table, const QString& filter);

// The picker's table read in `indexName`, switched only when it differs.
void orderTable(engine::Table& table, const QString& indexName);

// Moves `table` to the first row whose `field` starts with `text` (any case for
// names); beeps and answers false when none does.
bool locateTyped(engine::Table& table, const QString& field, const QString& text, bool caseInsensitive);

}  // namespace vorlix::ui
