/*
 * Builds the backup in a ".new" folder beside the target, then swaps it in with two renames:
 * target to ".old", staging to target. An error while copying removes the staging folder and
 * passes on to the caller; a failed second rename moves the old backup back.
 */
#include "shell/companies/CompanyBackup.h"

#include "engine/Database.h"
#include "ui/language/Translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace vorlix::shell {

namespace {

// The company's own files besides the database, copied as they are.
void copyLooseFiles(const QString& from, const QString& to) {
    const QFileInfoList files = QDir(from).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        // Any file starting with "company." is skipped, in either letter case, so Company.DAT is
        // left to the engine's copy.
        if (name.startsWith("company.", Qt::CaseInsensitive))
            continue;  // the database, its journal and its lock file
        if (!QFile::copy(file.absoluteFilePath(), to + "/" + name))
            throw std::runtime_error(_("%1 could not be copied.").arg(name).toStdString());
    }
}

}  // namespace

CompanyBackup::CompanyBackup(engine::Database& database, QString companyFolder, CopyDatabase copyDatabase)
    : companyFolder_(std::move(companyFolder)), copyDatabase_(std::move(copyDatabase)) {
    // The default copier holds a reference to the database, which must then outlive this object.
    if (!copyDatabase_)
        copyDatabase_ = [&database](const QString& folder, const engine::CopyProgress& progress) {
            database.copyTo(folder, progress);
        };
}

void CompanyBackup::copyInto(const QString& target, const engine::CopyProgress& progress) {
    const QString staging = target + ".new";
    const QString previous = target + ".old";
    // Leftovers of an interrupted run go first, because QFile::copy does not overwrite an existing
    // file.
    QDir(staging).removeRecursively();
    QDir(previous).removeRecursively();
    try {
        copyDatabase_(staging, progress);
        copyLooseFiles(companyFolder_, staging);
    } catch (...) {
        QDir(staging).removeRecursively();
        throw;
    }
    QDir backupRoot;
    // The first backup into a folder has nothing to move aside and nothing to restore.
    const bool hadPrevious = QFileInfo::exists(target);
    if (hadPrevious && !backupRoot.rename(target, previous)) {
        QDir(staging).removeRecursively();
        throw std::runtime_error(_("%1 could not be replaced.").arg(target).toStdString());
    }
    if (!backupRoot.rename(staging, target)) {
        if (hadPrevious)
            backupRoot.rename(previous, target);
        QDir(staging).removeRecursively();
        throw std::runtime_error(_("%1 could not be replaced.").arg(target).toStdString());
    }
    QDir(previous).removeRecursively();
}

}  // namespace vorlix::shell
