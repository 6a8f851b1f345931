#include "ui/dialogs/DialogPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vorlix::ui {

void placeOver(QWidget& dialog, const QWidget& list) {
    const QRect outer = list.frameGeometry();
    int top = outer.top() + (outer.height() - dialog.frameGeometry().height()) / 2;
    int left = outer.left() + (outer.width() - dialog.frameGeometry().width()) / 2;
    if (const QScreen* screen = list.screen() ? list.screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        if (top + dialog.frameGeometry().height() > area.bottom() + 1)
            top = area.bottom() + 1 - dialog.frameGeometry().height();
        if (left + dialog.frameGeometry().width() > area.right() + 1)
            left = area.right() + 1 - dialog.frameGeometry().width();
    }
    dialog.move(left, top);
}

}  // namespace vorlix::ui
