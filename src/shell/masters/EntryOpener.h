// The document opener of an entry window that begins a new record for id 0
// (startNew) and shows a stored one otherwise (startEdit), behind a right.
#pragma once

#include "shell/ShellContext.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::shell {

// W has bool startNew() (false: the user cancelled, W closed itself) and
// bool startEdit(qint64) (false: no such record).
template <class W>
ui::WindowRegistry::OpenResult openEntryWindow(const QString& right, const QString& rightCaption, qint64 id) {
    using Result = ui::WindowRegistry::OpenResult;
    if (!shell().HasAccess(right, rightCaption))
        return Result::Refused;
    auto* window = new W;
    const bool started = id == 0 ? window->startNew() : window->startEdit(id);
    if (!started) {
        if (id != 0)
            window->deleteLater();
        return id == 0 ? Result::Refused : Result::NotFound;
    }
    window->show();
    return Result::Shown;
}

}  // namespace vorlix::shell
