// Dialogs swallow Alt pressed alone: it would only flash the accelerators.
#pragma once

#include <QKeyEvent>

namespace vorlix::shell {

// True (and the event accepted) when `event` is Alt alone; the caller then returns.
inline bool swallowAlt(QKeyEvent* event) {
    if (event->key() != Qt::Key_Alt)
        return false;
    event->accept();
    return true;
}

}  // namespace vorlix::shell
