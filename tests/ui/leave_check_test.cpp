// An edit's check on leaving: at once when the keyboard moves the focus; when
// the mouse gives it to a button, as that button is pressed and before it
// clicks, or from the event loop should no press follow; once each time.
#include "ui/windows/LeaveCheck.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace vorlix::ui {
namespace {

class LeaveCheckWindow : public QWidget {
  public:
    LeaveCheckWindow() {
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{edit, other, button})
            layout->addWidget(w);
        edit->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this] { log << "clicked"; });
    }
    void mouseButton(QEvent::Type type) {
        const QPointF at = button->rect().center();
        QMouseEvent event(type, at, button->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &event);
    }

    QLineEdit* edit = new QLineEdit(this);
    QLineEdit* other = new QLineEdit(this);
    QPushButton* button = new QPushButton("OK", this);
    QStringList log;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == edit && event->type() == QEvent::FocusOut)
            checkOnLeaving(*event, [this] { log << "checked"; });
        return false;
    }
};

TEST(LeaveCheck, RunsAtOnceForTheKeyboardAndAtThePressForAButtonTheMouseFocused) {
    LeaveCheckWindow w;
    w.show();
    QApplication::setActiveWindow(&w);
    w.edit->setFocus();
    ASSERT_TRUE(w.edit->hasFocus());
    w.other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w.log, QStringList{"checked"});

    w.log.clear();
    w.edit->setFocus();
    w.button->setFocus(Qt::MouseFocusReason);  // the press gives the focus first
    EXPECT_TRUE(w.log.isEmpty());
    w.mouseButton(QEvent::MouseButtonPress);
    EXPECT_EQ(w.log, QStringList{"checked"});
    w.mouseButton(QEvent::MouseButtonRelease);
    QApplication::processEvents();
    EXPECT_EQ(w.log, (QStringList{"checked", "clicked"}));

    w.log.clear();
    w.edit->setFocus();
    w.button->setFocus(Qt::MouseFocusReason);  // and no press follows
    QApplication::processEvents();
    EXPECT_EQ(w.log, QStringList{"checked"});
    w.mouseButton(QEvent::MouseButtonPress);
    w.mouseButton(QEvent::MouseButtonRelease);
    EXPECT_EQ(w.log, (QStringList{"checked", "clicked"}));
}

}  // namespace
}  // namespace vorlix::ui
