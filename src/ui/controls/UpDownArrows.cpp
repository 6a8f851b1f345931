/*
 * Stacks two small tool buttons and sends their clicks, and the Up and Down keys of the edit, to
 * one callback as +1 or -1. The clicks arrive through signal connections, the keys through an
 * event filter installed on the edit. Connections and filter live no longer than the edit, so the
 * callback may safely refer to things that last as long as it does.
 */
#include "ui/controls/UpDownArrows.h"

#include "ui/language/Formats.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix::ui {

namespace {

QToolButton* arrowButton(Qt::ArrowType arrow, const char* name, double scale, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(scaled(16, scale), scaled(11, scale));
    return button;
}

// The Up and Down keys of the edit step like the arrows.
class ArrowKeys : public QObject {
public:
    // The edit is the parent, so it deletes the filter together with itself.
    ArrowKeys(QLineEdit* edit, std::function<void(int)> step) : QObject(edit), step_(std::move(step)) {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                step_(key == Qt::Key_Up ? 1 : -1);
                // Swallows the key, so that the edit does not handle it as well.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(int)> step_;
};

}  // namespace

UpDownArrows attachUpDownArrows(QLineEdit* edit, const QString& objectName, double screenScale,
                                std::function<void(int step)> step) {
    UpDownArrows arrows;
    // Created without a parent: the caller takes it over by placing it in a layout or under a
    // parent.
    arrows.widget = new QWidget;
    arrows.widget->setObjectName(objectName);
    arrows.up = arrowButton(Qt::UpArrow, "btnUp", screenScale, arrows.widget);
    arrows.down = arrowButton(Qt::DownArrow, "btnDown", screenScale, arrows.widget);
    auto* layout = new QVBoxLayout(arrows.widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(arrows.up);
    layout->addWidget(arrows.down);
    QObject::connect(arrows.up, &QToolButton::clicked, edit, [step] { step(1); });
    QObject::connect(arrows.down, &QToolButton::clicked, edit, [step] { step(-1); });
    // Moves `step` only now, because the two lambdas above each needed their own copy of it.
    new ArrowKeys(edit, std::move(step));
    return arrows;
}

}  // namespace vorlix::ui
