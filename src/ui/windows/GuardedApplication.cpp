#include "ui/windows/GuardedApplication.h"

#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

namespace vorlix::ui {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    QString message;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        message = errorMessage(e);
    } catch (...) {
        message = _("An unexpected error occurred.");
    }
    // A handler that fails again while its message is up (a paint under the
    // box) would stack boxes without end: one message at a time.
    if (!showingError_) {
        showingError_ = true;
        try {
            dialogs().error(message);
        } catch (...) {
            // The error box itself failed: the program goes on without it.
        }
        showingError_ = false;
    }
    return false;
}

}  // namespace vorlix::ui
