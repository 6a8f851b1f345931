// A consistent copy of the open local company into a backup folder: the
// engine's copy of the database plus the company folder's other files, never
// its subfolders (earlier backups live there). The copy is built in a staging
// folder beside the target and swapped in only when complete, so a failed
// copy leaves the previous backup in that folder intact.
#pragma once

#include "engine/Connection.h"

#include <QString>
#include <functional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::shell {

class CompanyBackup {
public:
    // Writes the copy of the database into a folder (engine Database::copyTo by
    // default); tests put a failing one in its place.
    using CopyDatabase = std::function<void(const QString& folder, const engine::CopyProgress& progress)>;

    CompanyBackup(engine::Database& database, QString companyFolder, CopyDatabase copyDatabase = {});

    // Throws (engine errors, EngineError Cancelled when `progress` stopped the
    // copy, or std::runtime_error saying which file or folder failed) with
    // `target` as it was before.
    void copyInto(const QString& target, const engine::CopyProgress& progress = {});

private:
    QString companyFolder_;
    CopyDatabase copyDatabase_;
};

}  // namespace vorlix::shell
