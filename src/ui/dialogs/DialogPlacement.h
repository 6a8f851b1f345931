// Where a list window's dialogs (filter, find, copy, posting) appear: centred
// over the list, moved up or left when they would pass the screen's bottom or
// right edge.
#pragma once

class QPoint;
class QWidget;

namespace vorlix::ui {

// Moves `dialog` over `list`: top = list top + (list height - dialog height) / 2
// truncated toward zero, left likewise; then kept inside the screen's bottom and right edges.
void placeOver(QWidget& dialog, const QWidget& list);

// Moves `window` to `topLeft` (screen coordinates), then keeps it inside the
// screen's bottom and right edges as placeOver does.
void placeAt(QWidget& window, QPoint topLeft);

}  // namespace vorlix::ui
