// The first size of the entry windows of adjustments, receipts and AP invoices,
// whose lines grid has its line buttons beside it.
#pragma once

#include <QSize>

class QWidget;

namespace vorlix::ui {
class DBGrid;
}

namespace vorlix::ledger {

// `window` (shown, laid out) widened to see every column of `grid` with the
// buttons beside it, and made as high as shows `lines` lines under the
// grid's title row. The entry window keeps it for the panel's double-click.
QSize sizeShowingGridLines(const QWidget& window, const ui::DBGrid& grid, int lines);

}  // namespace vorlix::ledger
