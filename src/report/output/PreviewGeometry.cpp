/*
 * Works out the outer window rectangle first, then takes the frame off to get the client area.
 */
#include "report/output/PreviewGeometry.h"

#include <cmath>

namespace vorlix::report {

QRect previewGeometry(bool landscape, double screenScale, const QRect& screen, const QRect& workArea,
                      const QMargins& frame) {
    QSize size = landscape ? QSize(1150, 900) : QSize(900, 1250);
    if (screenScale != 1.0)
        size = QSize(int(std::lround(size.width() * screenScale)),
                     int(std::lround(size.height() * screenScale)));

    QRect outer(QPoint(), size);
    // On a 1920 x 1080 screen with a work area 1040 high, a portrait window is cut from 1250 to
    // 1040 and starts at left (1920 - 900) / 2 = 510.
    if (size.height() > workArea.height()) {
        outer.moveTop(workArea.top());
        outer.setHeight(workArea.height());
    } else {
        // Centred on the screen, yet never above the work area's top.
        outer.moveTop(std::max(workArea.top(), screen.top() + (screen.height() - size.height()) / 2));
    }
    if (size.width() > screen.width()) {
        outer.moveLeft(screen.left());
        outer.setWidth(screen.width());
    } else {
        outer.moveLeft(screen.left() + (screen.width() - size.width()) / 2);
    }
    return outer.marginsRemoved(frame);
}

}  // namespace vorlix::report
