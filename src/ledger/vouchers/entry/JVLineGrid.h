// The voucher entry window's line grid seen by column and by field: where the
// focus and the current cell are, moving the current cell along the current
// line, the cell a picker opens under and the size that shows every column.
// Also which columns choose an account through a picker rather than by typing.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace vorlix::ui {
class DBGrid;
}

namespace vorlix::ledger {

class JVLineGrid {
public:
    // `grid` must outlive this object.
    explicit JVLineGrid(ui::DBGrid& grid) : grid_(grid) {}

    // `widget` is the grid or one of its children (a cell editor).
    bool holds(const QWidget* widget) const;
    // The application's focus is in the grid.
    bool hasFocus() const;
    // The current cell's column, -1 when none; its field, "" when none.
    int currentColumn() const;
    QString currentField() const;
    // The column showing `field`, -1 when none.
    int columnOf(const QString& field) const;
    // Makes `column` of the current line the current cell (nothing without a current line).
    void selectColumn(int column);
    // Makes the column of `field` (any case) current on the current cell's row.
    void selectField(const QString& field);
    // The cell of `column` on the current line, in the grid's viewport.
    QRect currentLineCell(int column) const;
    // The grid's outer size that shows every column and `rows` lines under the titles.
    QSize sizeShowing(int rows) const;

    // "GLAccount", "AccountNamewSubs" and "SubAccount1".."SubAccount3".
    static bool isAccountColumn(const QString& field);
    // 1..3 for "SubAccount1".."SubAccount3", 0 otherwise.
    static int subAccountListOf(const QString& field);

private:
    ui::DBGrid& grid_;
};

}  // namespace vorlix::ledger
