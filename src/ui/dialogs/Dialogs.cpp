/*
 * Keeps the one dialogs service in a function-local static, created on first use.
 */
#include "ui/dialogs/Dialogs.h"

#include "ui/dialogs/QtDialogs.h"

namespace vorlix::ui {

namespace {

std::unique_ptr<Dialogs>& current() {
    static std::unique_ptr<Dialogs> service;
    return service;
}

}  // namespace

Dialogs& dialogs() {
    if (!current())
        current() = std::make_unique<QtDialogs>();
    return *current();
}

// The swap leaves the old service in `d`, null if there was none yet; references taken from
// dialogs() last only as long as their service.
std::unique_ptr<Dialogs> installDialogs(std::unique_ptr<Dialogs> d) {
    std::swap(current(), d);
    return d;
}

QString applicationTitle() {
    return QStringLiteral("Vorlix Contable");
}

}  // namespace vorlix::ui
