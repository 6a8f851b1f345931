/*
 * Works out a window size from the grid's current measures, changing neither the window nor the
 * grid.
 */
#include "ledger/common/DocumentWindowSize.h"

#include "shell/Globals.h"
#include "ui/controls/DBGrid.h"
#include "ui/language/Formats.h"

#include <QHeaderView>

namespace vorlix::ledger {

QSize sizeShowingGridLines(const QWidget& window, const ui::DBGrid& grid, int lines) {
    const int rowHeight = grid.verticalHeader()->defaultSectionSize();
    const int wanted = grid.horizontalHeader()->height() + rowHeight * lines + 2 * grid.frameWidth();
    // Taking the present rows and title off the window's height leaves what surrounds them. With a
    // window of 400, viewport 180, title 20, frame 2 and ten rows of 24: 400 + 264 - 180 - 20 =
    // 464.
    return QSize(qMax(window.width(), grid.columnsWidth() + ui::scaled(160, shell::ScreenScale)),
                 window.height() + wanted - grid.viewport()->height() - grid.horizontalHeader()->height());
}

}  // namespace vorlix::ledger
