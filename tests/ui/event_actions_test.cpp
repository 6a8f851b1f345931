// The gestures bound to one widget: Enter runs the list's row command and is
// taken, other keys go on as usual; a double click runs the panel's action.
#include "ui/windows/EventActions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace vorlix::ui {
namespace {

TEST(EventActions, EnterRunsTheActionAndOtherKeysGoOn) {
    QLineEdit box;
    int runs = 0;
    onEnterKey(box, [&] { ++runs; });
    const struct {
        int key;
        QString text;
        int runsAfter;
    } cases[] = {{Qt::Key_Return, "\r", 1}, {Qt::Key_Enter, "\r", 2}, {Qt::Key_A, "a", 2}};
    for (const auto& c : cases) {
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
        QApplication::sendEvent(&box, &press);
        EXPECT_EQ(runs, c.runsAfter) << c.key;
    }
    EXPECT_EQ(box.text(), "a");  // the Enters were taken, the letter typed
}

TEST(EventActions, DoubleClickRunsTheActionAndASingleClickDoesNot) {
    QWidget panel;
    int runs = 0;
    onDoubleClick(panel, [&] { ++runs; });
    const QPointF at(1, 1);
    QMouseEvent click(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &click);
    EXPECT_EQ(runs, 0);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &twice);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace vorlix::ui
