// The hourglass cursor for the lifetime of a scope, restored also when an
// exception leaves it.
#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace vorlix::ui {

class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace vorlix::ui
