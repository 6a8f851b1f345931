/*
 * Computes where pop-ups and dialogs open, in screen coordinates, and moves or shows them there.
 * The rectangle helpers turn a widget, cell or column title into an anchor; popupTopLeft and
 * placedOver turn an anchor into a corner, using plain arithmetic on the area passed in. Both end
 * in keptInside, which has the last word on the position.
 */
#include "ui/dialogs/PopupPlacement.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <algorithm>

namespace vorlix::ui {

namespace {

// The anchor's centre picks the screen; when it lies on none, the fallback widget's screen serves,
// then the primary one.
QRect availableAroundAnchor(const QRect& anchor, const QWidget* fallback) {
    const QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (screen == nullptr && fallback != nullptr)
        screen = fallback->screen();
    return (screen != nullptr ? screen : QGuiApplication::primaryScreen())->availableGeometry();
}

// The top-left corner of `placed` moved inside `available`.
QPoint keptInside(QRect placed, const QRect& available) {
    // Right and bottom edges first, so that the top-left corner wins when the window is too large.
    placed.moveRight(std::min(placed.right(), available.right()));
    placed.moveBottom(std::min(placed.bottom(), available.bottom()));
    placed.moveLeft(std::max(placed.left(), available.left()));
    placed.moveTop(std::max(placed.top(), available.top()));
    return placed.topLeft();
}

}  // namespace

// With rows 0 to 1039 available and an anchor on rows 1000 to 1019, a 200 high pop-up would end at
// row 1219, so it goes above, on rows 800 to 999. With room on neither side it stays below and
// keptInside pushes it up over the anchor.
QPoint popupTopLeft(const QRect& anchor, QSize size, const QRect& available) {
    QRect placed(QPoint(anchor.left(), anchor.bottom() + 1), size);
    const bool roomBelow = placed.bottom() <= available.bottom();
    const bool roomAbove = anchor.top() - size.height() >= available.top();
    if (!roomBelow && roomAbove)
        placed.moveBottom(anchor.top() - 1);
    return keptInside(placed, available);
}

QPoint placedOver(const QRect& window, const QRect& opener, const QRect& available) {
    const QRect over = opener.isValid() ? opener : available;
    // A window wider than its opener sticks out on both sides: 400 over 300 at left 100 gives 100
    // + (-100) / 2 = 50.
    const QPoint topLeft(over.left() + (over.width() - window.width()) / 2,
                         over.top() + (over.height() - window.height()) / 2);
    return keptInside(QRect(topLeft, window.size()), available);
}

void placeUnder(QWidget& popup, const QRect& anchor) {
    if (anchor.isNull())
        return;
    popup.move(popupTopLeft(anchor, popup.frameGeometry().size(), availableAroundAnchor(anchor, &popup)));
}

void placeOver(QWidget& window, const QRect& over) {
    window.move(placedOver(window.frameGeometry(), over, availableAroundAnchor(over, &window)));
}

void placeOver(QWidget& window, const QWidget& list) {
    placeOver(window, list.frameGeometry());
}

void popupUnder(QMenu& menu, const QRect& anchor) {
    // Uses the size hint, as a menu not shown yet has no final size.
    menu.popup(popupTopLeft(anchor, menu.sizeHint(), availableAroundAnchor(anchor, &menu)));
}

void execMenuUnder(const QList<QAction*>& actions, const QRect& anchor, QWidget* parent) {
    QMenu menu(parent);
    // The menu only borrows the actions; they stay with their owner when it is destroyed on
    // return.
    menu.addActions(actions);
    menu.exec(popupTopLeft(anchor, menu.sizeHint(), availableAroundAnchor(anchor, parent)));
}

QRect globalRect(const QWidget& widget) {
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

QRect cellRect(const QAbstractItemView& view, const QModelIndex& index) {
    const QWidget& rows = *view.viewport();
    QRect cell = index.isValid() ? view.visualRect(index) : QRect();
    // Also catches a valid index for which the view has no visible rectangle.
    if (!cell.isValid())
        cell = QRect(0, 0, rows.width(), view.fontMetrics().height());
    return QRect(rows.mapToGlobal(cell.topLeft()), cell.size());
}

QRect currentCellRect(const QAbstractItemView& view) {
    return cellRect(view, view.currentIndex());
}

QRect columnTitleRect(const QTableView& view, int column) {
    const QHeaderView& titles = *view.horizontalHeader();
    const QPoint topLeft(titles.sectionViewportPosition(column), 0);
    return QRect(titles.viewport()->mapToGlobal(topLeft), QSize(titles.sectionSize(column), titles.height()));
}

}  // namespace vorlix::ui
