/*
 * Walks the registered windows newest first and tests each for exemption, then visibility, then
 * long life. Because of that order, a visible calendar refuses the job too, unless it is exempt.
 */
#include "shell/companies/WindowRelease.h"

#include "ui/windows/WindowRegistry.h"

#include <QWidget>
#include <stdexcept>

namespace vorlix::shell {

bool isLongLivedWindow(const QString& windowName) {
    return windowName.compare("frmCalendar", Qt::CaseInsensitive) == 0 ||
           windowName.compare("frmDialer", Qt::CaseInsensitive) == 0 ||
           windowName.startsWith("frmPreview", Qt::CaseInsensitive);
}

void releaseHiddenWindows(const std::function<bool(const QString&)>& exempt, const QString& refusal) {
    // The walk uses its own copy of the list, so deleting windows cannot disturb the iteration.
    const QList<QWidget*> open = ui::windowRegistry().windows();
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        QWidget* window = *it;
        const QString name = window->objectName();
        if (exempt(name))
            continue;
        if (window->isVisible())
            throw std::runtime_error(refusal.toStdString());
        if (!isLongLivedWindow(name))
            delete window;
    }
}

}  // namespace vorlix::shell
