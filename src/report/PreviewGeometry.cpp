/*
 * Fits the preview window to the screen one axis at a time: a side over its limit is cut to it, a
 * smaller one is centred.
 */
#include "PreviewGeometry.h"

#include <cmath>

namespace vorlix::report {

QRect previewGeometry(bool landscape, double screenScale, const QRect& screen, int workAreaBottom) {
    QSize size = landscape ? QSize(1150, 900) : QSize(900, 1250);
    if (screenScale != 1.0)
        size = QSize(int(std::lround(size.width() * screenScale)),
                     int(std::lround(size.height() * screenScale)));

    QRect rect(QPoint(), size);
    // With the screen from 0 to 1080 and workAreaBottom 1040, a height of 1250 becomes top 0 and
    // height 1040, while 900 stays and gets top 90.
    if (size.height() > workAreaBottom) {
        rect.moveTop(screen.top());
        rect.setHeight(workAreaBottom - screen.top());
    } else {
        rect.moveTop(screen.top() + (screen.height() - size.height()) / 2);
    }
    if (size.width() > screen.width()) {
        rect.moveLeft(screen.left());
        rect.setWidth(screen.width());
    } else {
        rect.moveLeft(screen.left() + (screen.width() - size.width()) / 2);
    }
    return rect;
}

}  // namespace vorlix::report
