// What the two chart pickers (accounts and sub-accounts) build alike: bold find
// boxes whose keys the picker filters, a list without header or editing that a
// click chooses from, OK and Cancel that are never seen (Enter chooses, Esc
// cancels), and the find by typed text that beeps when nothing matches.
#pragma once

#include "engine/Table.h"
#include "ui/DBGrid.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

namespace vorlix::ledger {

// A bold find box named `objectName`; `picker` filters its events.
QLineEdit* makeFindBox(QDialog& picker, const char* objectName);

// The picker's list over `source`: no header, no editing, a click accepts.
ui::DBGrid* makePickerGrid(QDialog& picker, ui::DataSource* source, std::vector<ui::GridColumn> columns);

// OK and Cancel, hidden, wired to accept and reject.
void makeHiddenOkCancel(QDialog& picker, QPushButton*& ok, QPushButton*& cancel);

// Moves `table` to the first row whose `field` starts with `text` (any case for
// names); beeps and answers false when none does.
bool locateTyped(engine::Table& table, const QString& field, const QString& text, bool caseInsensitive);

}  // namespace vorlix::ledger
