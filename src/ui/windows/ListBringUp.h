// How a list window opened from elsewhere (a picker's "Add or edit", another
// window's button) comes up once it is reset: restored when minimized, its show
// handler run again when it is already visible (a hidden one runs it as it
// shows), then shown and raised.
#pragma once

namespace vorlix::ui {

// `Window`: a QWidget with a FormShow() show handler.
template <class Window>
void bringUpList(Window& window) {
    if (window.isMinimized())
        window.showNormal();
    if (window.isVisible())
        window.FormShow();
    window.show();
    window.raise();
}

}  // namespace vorlix::ui
