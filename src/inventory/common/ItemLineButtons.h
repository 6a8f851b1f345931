// The line commands of the item documents' entry windows (adjustments,
// receipts): "New line" and "Delete line" beside the lines grid, and the grid's
// pop-up with New (Ctrl+Ins) and Delete (Ctrl+Del), offered while the
// document can still change.
#pragma once

#include <functional>

class QPushButton;
class QWidget;

namespace vorlix::ui {
class DBGrid;
}

namespace vorlix::inventory {

struct ItemLineButtons {
    QPushButton *btnNew, *btnDelete;
};

// Lays `grid` out in `panel` with the two buttons beside it; the buttons and
// the pop-up (a child of `window`) run `newLine` and `deleteLine`; the pop-up
// opens only while `editable()`.
ItemLineButtons placeItemLineButtons(QWidget& window, QWidget& panel, ui::DBGrid& grid,
                                     const std::function<void()>& newLine,
                                     const std::function<void()>& deleteLine,
                                     const std::function<bool()>& editable);

}  // namespace vorlix::inventory
