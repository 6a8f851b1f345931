/*
 * Centres a dialog over a list window, then hands the corner to placeAt, which pulls it back from
 * the screen's bottom and right edges before moving.
 */
#include "ui/dialogs/DialogPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vorlix::ui {

void placeOver(QWidget& dialog, const QWidget& list) {
    const QRect outer = list.frameGeometry();
    const int top = outer.top() + (outer.height() - dialog.frameGeometry().height()) / 2;
    const int left = outer.left() + (outer.width() - dialog.frameGeometry().width()) / 2;
    placeAt(dialog, QPoint(left, top));
}

void placeAt(QWidget& window, QPoint topLeft) {
    int top = topLeft.y(), left = topLeft.x();
    if (const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // QRect::bottom() is the last row inside, hence the + 1. On a screen of rows 0 to 1079, a
        // 300 high window asked to top 900 goes to 780.
        if (top + window.frameGeometry().height() > area.bottom() + 1)
            top = area.bottom() + 1 - window.frameGeometry().height();
        if (left + window.frameGeometry().width() > area.right() + 1)
            left = area.right() + 1 - window.frameGeometry().width();
    }
    window.move(left, top);
}

}  // namespace vorlix::ui
