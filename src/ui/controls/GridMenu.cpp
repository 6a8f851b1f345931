/*
 * Filters the events of a grid and its viewport, turns a request for a menu into a screen
 * rectangle, and opens the menu according to the grid's context menu policy. Answering true ends
 * the event here; false lets it go on to the widget.
 */
#include "ui/controls/GridMenu.h"

#include "ui/dialogs/PopupPlacement.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QKeyEvent>

namespace vorlix::ui {

GridMenu::GridMenu(QAbstractItemView& grid) : QObject(&grid), grid_(grid) {
    grid.installEventFilter(this);
    grid.viewport()->installEventFilter(this);
}

namespace {

// Shift+F10, or the menu key (which the platform turns into a keyboard context menu event).
bool asksForGridMenuByKeys(const QEvent& event) {
    if (event.type() == QEvent::ContextMenu)
        return static_cast<const QContextMenuEvent&>(event).reason() == QContextMenuEvent::Keyboard;
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    // The modifiers are compared exactly: Ctrl+Shift+F10 does not count.
    return key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier;
}

}  // namespace

bool GridMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &grid_ && asksForGridMenuByKeys(*event)) {
        const QRect cell = currentCellRect(grid_);
        // The cell's rectangle is in screen coordinates, while the signal open() may send needs a
        // viewport position, hence the mapping.
        return open(cell, grid_.viewport()->mapFromGlobal(cell.bottomLeft()));
    }
    if (watched == grid_.viewport() && event->type() == QEvent::ContextMenu) {
        const auto* click = static_cast<QContextMenuEvent*>(event);
        // A one pixel rectangle stands for the mouse position, so both ways share open().
        return open(QRect(click->globalPos(), QSize(1, 1)), click->pos());
    }
    return false;
}

bool GridMenu::open(const QRect& anchor, QPoint inViewport) {
    // Kept before the signal goes out, because a slot showing its own menu reads anchor() during
    // that call.
    anchor_ = anchor;
    switch (grid_.contextMenuPolicy()) {
        case Qt::ActionsContextMenu:
            if (grid_.actions().isEmpty())
                return false;
            execMenuUnder(grid_.actions(), anchor, &grid_);
            return true;
        case Qt::CustomContextMenu:
            Q_EMIT grid_.customContextMenuRequested(inViewport);
            return true;
        default:
            return false;
    }
}

}  // namespace vorlix::ui
