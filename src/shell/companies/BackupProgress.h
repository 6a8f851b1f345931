// The window a company backup shows while it copies: titled "Backing up
// database", a bar (busy until the engine knows the size) and Cancel, which
// stops the copy at its next step.
#pragma once

#include "engine/Connection.h"

#include <memory>

class QProgressDialog;
class QWidget;

namespace vorlix::shell {

class BackupProgress {
public:
    explicit BackupProgress(QWidget* parent);
    ~BackupProgress();

    // What the engine's copy reports to; answers false once Cancel was pressed.
    engine::CopyProgress callback();

private:
    bool step(qint64 done, qint64 total);

    std::unique_ptr<QProgressDialog> window_;
};

}  // namespace vorlix::shell
