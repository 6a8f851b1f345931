// Where a window opens when nothing else places it: centred over the window
// that opened it (the active window when it is shown), kept on the screen.
// Windows that place themselves (move() or setGeometry() before their first
// show) keep their own position.
#pragma once

#include <QRect>

class QApplication;
class QWidget;

namespace vorlix::ui {

// Watches every window's first show for the whole run.
void installWindowPlacement(QApplication& app);

// Asks for `window` to open centred on its screen rather than over its opener.
void openCentredOnScreen(QWidget& window);

// The top-left corner for a window of frame size `window.size()`: centred over
// `opener` (or over `available` without an opener), then moved into `available`.
QPoint placedOver(const QRect& window, const QRect& opener, const QRect& available);

}  // namespace vorlix::ui
