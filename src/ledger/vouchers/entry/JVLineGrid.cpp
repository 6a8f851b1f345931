// The voucher line grid by column and field: see JVLineGrid.h.
#include "ledger/vouchers/entry/JVLineGrid.h"

#include "ui/controls/DBGrid.h"
#include "ui/dialogs/PopupPlacement.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

namespace vorlix::ledger {

// Lets the window address the line grid by field name, since column numbers shift with the
// sub-account columns present. Lookups go through the grid's column list each time and nothing is
// cached. The row comes from the dataset in selectColumn and currentLineCell, but from the view's
// current index in selectField.
bool JVLineGrid::holds(const QWidget* widget) const {
    return widget != nullptr && (widget == &grid_ || grid_.isAncestorOf(widget));
}

bool JVLineGrid::hasFocus() const {
    return holds(QApplication::focusWidget());
}

int JVLineGrid::currentColumn() const {
    return grid_.currentIndex().column();
}

QString JVLineGrid::currentField() const {
    const int column = currentColumn();
    // Without a current cell the column is -1, and the answer is an empty name.
    return column >= 0 && column < grid_.columnCount() ? grid_.columns()[column].fieldName : QString();
}

int JVLineGrid::columnOf(const QString& field) const {
    for (int c = 0; c < grid_.columnCount(); ++c)
        if (grid_.columns()[c].fieldName == field)
            return c;
    // Callers must check for -1; the match is case-sensitive, unlike selectField's.
    return -1;
}

void JVLineGrid::selectColumn(int column) {
    const int row = grid_.datasetModel().currentRow();
    // With no current row the selection stays as it is.
    if (row >= 0)
        grid_.setCurrentIndex(grid_.model()->index(row, column));
}

void JVLineGrid::selectField(const QString& field) {
    for (int c = 0; c < grid_.columnCount(); ++c)
        if (grid_.columns()[c].fieldName.compare(field, Qt::CaseInsensitive) == 0)
            grid_.setCurrentIndex(grid_.model()->index(grid_.currentIndex().row(), c));
}

QRect JVLineGrid::currentLineCell(int column) const {
    return ui::cellRect(grid_, grid_.model()->index(grid_.datasetModel().currentRow(), column));
}

QSize JVLineGrid::sizeShowing(int rows) const {
    // The scroll bar's width is always counted, so the columns still fit when it appears.
    int width = 2 * grid_.frameWidth() + grid_.verticalScrollBar()->sizeHint().width() +
                (grid_.verticalHeader()->isVisible() ? grid_.verticalHeader()->width() : 0);
    for (int c = 0; c < grid_.columnCount(); ++c)
        width += grid_.columnWidth(c);
    // A drawn grid line adds a pixel: 10 rows of 20 pixels need 210, plus header and frame.
    const int rowHeight = grid_.verticalHeader()->defaultSectionSize() + (grid_.showGrid() ? 1 : 0);
    return {width, 2 * grid_.frameWidth() + grid_.horizontalHeader()->sizeHint().height() + rows * rowHeight};
}

bool JVLineGrid::isAccountColumn(const QString& field) {
    return field == "GLAccount" || field == "AccountNamewSubs" || field.startsWith("SubAccount");
}

int JVLineGrid::subAccountListOf(const QString& field) {
    // The list number is the last character: "SubAccount2" gives 2, and any other column gives 0,
    // meaning no list.
    return field.startsWith("SubAccount") ? field.right(1).toInt() : 0;
}

}  // namespace vorlix::ledger
