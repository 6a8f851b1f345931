// The grid of GL totals and the budget list: a first column of width 0, then
// account no., name and year, which stay in view while the opening balance and
// period columns scroll under them (scrolling right hides them one by one,
// scrolling left brings them back). The frozen cells are painted in the light
// 3D colour unless selected.
#pragma once

#include "ui/controls/DBGrid.h"

namespace vorlix::ledger {

class TmyDBGrid : public ui::DBGrid {
    Q_OBJECT
public:
    explicit TmyDBGrid(QWidget* parent = nullptr);

    // Takes the design columns (account no., name, year, opening balance, the
    // periods, total change) and puts the zero-width column before them.
    void setDesignColumns(std::vector<ui::GridColumn> columns);

private:
    // The horizontal scroll bar does not move the columns: its value is the
    // number of columns hidden from the opening balance on, and its range
    // reaches as far as hiding more columns is needed to show the rest.
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    // Moves to a row without scrolling the columns.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // Left and Right step the scroll bar.
    void keyPressEvent(QKeyEvent* event) override;

    // Takes the scroll bar's value as the number of hidden columns.
    void TopLeftChanged();
    // Hides the zero-width column and the first hiddenColumns_ scrolling ones
    // (again after a reopen, which shows every column).
    void applyHiddenColumns();
    // The scroll bar's range and value after the hidden columns and the width.
    void syncScrollBar();

    int hiddenColumns_ = 0;
    bool adjusting_ = false;  // the column changes made here are not the user's scrolling
};

}  // namespace vorlix::ledger
