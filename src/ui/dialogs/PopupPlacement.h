// Where a window opens over or under what opened it: a picker, the calendar,
// a pop-up menu or a drill-down window right under the box, grid cell or row
// that opened it (its anchor, in screen coordinates), above it when the screen
// has no room below; a list's finder, filter, find or posting dialog centred
// over the list. Either way the window is then kept inside the available area
// of the screen that holds the anchor.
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

// The top-left corner for a window of frame size `window.size()` centred over
// `opener` (over `available` without an opener): top = opener top + (opener
// height - window height) / 2 truncated toward zero, left likewise with the
// widths; then moved inside `available` (its top-left corner kept visible when
// the window is larger than the area).
QPoint placedOver(const QRect& window, const QRect& opener, const QRect& available);

// Moves the window `window` (its frame) to placedOver `over`, on the screen
// that holds `over`.
void placeOver(QWidget& window, const QRect& over);
// The same over the frame of the window `list`.
void placeOver(QWidget& window, const QWidget& list);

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
