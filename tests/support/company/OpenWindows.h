// Deletes the windows a test left open. Only parentless windows are deleted:
// a popup that belongs to a widget (a combo box's list, a menu) is a window
// too, and deleting it first would leave its owner pointing at freed memory.
#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace vorlix::test {

inline void deleteOpenWindows(const QWidget* keep = nullptr) {
    QList<QPointer<QWidget>> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != keep && w->parentWidget() == nullptr)
            open << w;
    for (const QPointer<QWidget>& w : open)
        delete w.data();
}

}  // namespace vorlix::test
