// Where a pop-up opens: a picker, the calendar, a pop-up menu or a drill-down
// window appears right under the box, grid cell or row that opened it (its
// anchor, in screen coordinates), above it when the screen has no room below,
// and always inside the available area of the screen that holds the anchor.
#pragma once

#include <QList>
#include <QRect>

class QAbstractItemView;
class QAction;
class QMenu;
class QModelIndex;
class QTableView;
class QWidget;

namespace vorlix::ui {

// The top-left corner of a pop-up of `size` opened from `anchor`: at the
// anchor's left edge, right under it; right above it when it would pass the
// bottom of `available` there and fits above; then moved inside `available`
// (its top-left corner kept visible when the pop-up is larger than the area).
QPoint popupTopLeft(const QRect& anchor, QSize size, const QRect& available);

// Moves the window `popup` (its frame) to popupTopLeft on the screen that
// holds the anchor. A null anchor leaves the window where it is.
void placeUnder(QWidget& popup, const QRect& anchor);

// Moves the window `popup` centred over `over` (a finder over its list
// window), inside the screen that holds it (see WindowPlacement.h).
void placeCentredOver(QWidget& popup, const QRect& over);

// Shows `menu` at popupTopLeft and returns at once.
void popupUnder(QMenu& menu, const QRect& anchor);

// Shows a menu of `actions` at popupTopLeft and waits until it closes.
void execMenuUnder(const QList<QAction*>& actions, const QRect& anchor, QWidget* parent);

// Anchors. The whole of `widget`, in screen coordinates.
QRect globalRect(const QWidget& widget);
// The cell `index` of `view`; without a valid index, a line-high strip along
// the top of the view's rows.
QRect cellRect(const QAbstractItemView& view, const QModelIndex& index);
// The current cell of `view`, as cellRect.
QRect currentCellRect(const QAbstractItemView& view);
// The title of `column` in `view`'s column header.
QRect columnTitleRect(const QTableView& view, int column);

}  // namespace vorlix::ui
