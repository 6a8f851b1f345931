// The lines' part the AR and AP payment windows build alike: the grid of
// invoice lines, its menu's common items, the New / Delete / Show Invoice
// buttons beside it, and the grid's current column by field.
#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <initializer_list>

class QAction;
class QMenu;
class QObject;
class QPushButton;
class QWidget;

namespace vorlix::ui {
class DataSource;
class DBGrid;
struct GridColumn;
}  // namespace vorlix::ui

namespace vorlix::ledger {

// The lines grid "DBGrid1" on `lines`, cell by cell, its keys seen by `keys` first.
ui::DBGrid* makeLinesGrid(QWidget& panel, ui::DataSource& lines, QObject& keys);
// A grid column `width` wide at the screen's scale.
ui::GridColumn linesColumn(const char* field, const QString& title, int width);

// The menu's first items: "Outstanding" (ticked, answered), New, Delete, AutoCreate.
QAction* addLinesMenuHead(QMenu& menu, QObject& owner, const std::function<void()>& newLine,
                          const std::function<void()>& deleteLine, const std::function<void()>& autoCreate);
// The menu's last item "Invoice", its shortcuts given to `grid`, and shown there
// on a right click unless `posted`.
void finishLinesMenu(QMenu& menu, ui::DBGrid& grid, QObject& owner, const std::function<void()>& showInvoice,
                     const std::function<bool()>& posted);

// `grid` with `buttons` stacked at its right.
void layOutLines(QWidget& panel, ui::DBGrid& grid, std::initializer_list<QPushButton*> buttons);

// The field of `grid`'s current column; empty when none.
QString currentLinesField(const ui::DBGrid& grid);
// A window now `window` big resized so that `grid` shows every column and `rows` rows.
QSize sizeShowingLines(const QSize& window, const ui::DBGrid& grid, int rows);
// Whether `focus` is `grid` or inside it (its cell editor).
bool inLinesGrid(const ui::DBGrid& grid, const QWidget* focus);
// A key typed in the read-only column of `field` (the invoice's date, due
// date, amount, owing or discount): the message saying why it is not taken,
// and true; false for any other column.
bool explainReadOnlyLineCell(const QString& field);

// Focuses `grid` on the column of `field` in the current row (the first when none).
void focusLinesColumn(ui::DBGrid& grid, const QString& field);

}  // namespace vorlix::ledger
