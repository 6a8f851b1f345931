#include "ui/windows/EventActions.h"

#include <QEvent>
#include <QKeyEvent>

namespace vorlix::ui {

namespace {

class EventAction : public QObject {
public:
    EventAction(QWidget& target, std::function<bool(QEvent*)> matches, std::function<void()> action)
        : QObject(&target), matches_(std::move(matches)), action_(std::move(action)) {
        target.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!matches_(event))
            return false;
        action_();
        return true;
    }

private:
    std::function<bool(QEvent*)> matches_;
    std::function<void()> action_;
};

}  // namespace

void onEnterKey(QWidget& target, std::function<void()> action) {
    new EventAction(
        target,
        [](QEvent* event) {
            if (event->type() != QEvent::KeyPress)
                return false;
            const int key = static_cast<QKeyEvent*>(event)->key();
            return key == Qt::Key_Return || key == Qt::Key_Enter;
        },
        std::move(action));
}

void onDoubleClick(QWidget& target, std::function<void()> action) {
    new EventAction(
        target, [](QEvent* event) { return event->type() == QEvent::MouseButtonDblClick; }, std::move(action));
}

}  // namespace vorlix::ui
