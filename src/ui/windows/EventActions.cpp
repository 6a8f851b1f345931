/*
 * Binds a callback to chosen events of one widget. Each public function creates an EventAction
 * from a test and an action; the filter runs the action when the test holds and then stops the
 * event, and lets other events go on to the widget.
 */
#include "ui/windows/EventActions.h"

#include <QEvent>
#include <QKeyEvent>

namespace vorlix::ui {

namespace {

class EventAction : public QObject {
public:
    // The target becomes the parent, so the filter lives as long as the widget and the callers
    // need not keep the pointer.
    EventAction(QWidget& target, std::function<bool(QEvent*)> matches, std::function<void(QEvent*)> action)
        : QObject(&target), matches_(std::move(matches)), action_(std::move(action)) {
        target.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!matches_(event))
            return false;
        action_(event);
        // True stops the event here, so the widget's own handling of that key or click does not
        // run.
        return true;
    }

private:
    std::function<bool(QEvent*)> matches_;
    std::function<void(QEvent*)> action_;
};

// The printable character a key press types, null for any other event or key.
QChar typedCharacter(QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return {};
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Several characters at once, codes up to 27 (Return, Tab, Esc) and Ctrl or Alt combinations
    // do not count as typing. Delete is tested by key because its text can be a character above
    // that limit. Shift is allowed, so capitals pass.
    if (text.size() != 1 || text[0].unicode() <= 27 || key->key() == Qt::Key_Delete ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return {};
    return text[0];
}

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
        [action = std::move(action)](QEvent*) { action(); });
}

void onTypedCharacter(QWidget& target, std::function<void(QChar)> action) {
    // typedCharacter() runs twice for a match: once as the test and once to get the character for
    // the action, which therefore never receives a null one.
    new EventAction(
        target, [](QEvent* event) { return !typedCharacter(event).isNull(); },
        [action = std::move(action)](QEvent* event) { action(typedCharacter(event)); });
}

void onDoubleClick(QWidget& target, std::function<void()> action) {
    // Matches any mouse button, as only the event type is tested.
    new EventAction(
        target, [](QEvent* event) { return event->type() == QEvent::MouseButtonDblClick; },
        [action = std::move(action)](QEvent*) { action(); });
}

}  // namespace vorlix::ui
