// Where a window opens when nothing else places it: centred over the window
// that opened it (the active window when it is shown), kept on the screen, as
// placedOver (PopupPlacement.h) places it.
// Windows that place themselves (move() or setGeometry() before their first
// show) keep their own position.
#pragma once

class QApplication;
class QWidget;

namespace vorlix::ui {

// Watches every window's first show for the whole run.
void installWindowPlacement(QApplication& app);

// Asks for `window` to open centred on its screen rather than over its opener.
void openCentredOnScreen(QWidget& window);

}  // namespace vorlix::ui
