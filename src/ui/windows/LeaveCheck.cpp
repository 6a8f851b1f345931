#include "ui/windows/LeaveCheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QTimer>
#include <utility>

namespace vorlix::ui {

namespace {

// The check of an edit left for a button, run once: by the button's press, or
// by the event loop when no press comes. Owned by the button.
class CheckHeldForPress : public QObject {
  public:
    CheckHeldForPress(QAbstractButton& button, std::function<void()> check)
        : QObject(&button), check_(std::move(check)) {
        connect(&button, &QAbstractButton::pressed, this, &CheckHeldForPress::run);
        QTimer::singleShot(0, this, &CheckHeldForPress::run);
    }

  private:
    void run() {
        if (!check_)
            return;
        const std::function<void()> check = std::exchange(check_, nullptr);
        deleteLater();  // before the check: a refusal's message box runs an event loop of its own
        check();
    }

    std::function<void()> check_;
};

}  // namespace

void checkOnLeaving(const QEvent& focusOut, std::function<void()> check) {
    const auto reason = static_cast<const QFocusEvent&>(focusOut).reason();
    auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (reason == Qt::MouseFocusReason && button != nullptr)
        new CheckHeldForPress(*button, std::move(check));
    else
        check();
}

}  // namespace vorlix::ui
