// The grid of GL totals and the budget list: a first column of width 0, then
// account no., name and year, which stay in view while the opening balance and
// period columns scroll under them (scrolling right hides them one by one,
// scrolling left brings them back). The frozen cells are painted in the light
// 3D colour unless selected.
#pragma once

#include "ui/DBGrid.h"

namespace vorlix::ledger {

class TmyDBGrid : public ui::DBGrid {
    Q_OBJECT
public:
    explicit TmyDBGrid(QWidget* parent = nullptr);

    // Takes the design columns (account no., name, year, opening balance, the
    // periods, total change) and puts the zero-width column before them.
    void setDesignColumns(std::vector<ui::GridColumn> columns);
};

}  // namespace vorlix::ledger
