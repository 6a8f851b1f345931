/*
 * Expands the request's source into a list of files up front, makes the target folder, then copies
 * the files one after another. The first failure or a cancel ends the run. The progress window,
 * when wanted, counts files and not bytes.
 */
#include "FileCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <memory>

namespace vorlix::platform {

namespace {

// The files named by `source`: one file, or a folder's files matching a wildcard.
QFileInfoList sourceFiles(const QString& source) {
    const QFileInfo info(source);
    if (info.isFile())
        return {info};
    if (info.isDir())
        return QDir(source).entryInfoList(QDir::Files | QDir::Hidden);
    QString pattern = info.fileName();
    if (pattern == "*.*")
        pattern = "*";  // every file, also those without an extension
    const QDir folder = info.dir();
    if (!folder.exists())
        return {};
    return folder.entryInfoList({pattern}, QDir::Files | QDir::Hidden);
}

bool copyOne(const QFileInfo& file, const QDir& target) {
    const QString destination = target.filePath(file.fileName());
    // QFile::copy refuses to overwrite, so a file already at the destination has to go first.
    if (QFileInfo::exists(destination) && !QFile::remove(destination))
        return false;
    return QFile::copy(file.absoluteFilePath(), destination);
}

}  // namespace

bool copyFiles(const FileCopyRequest& request) {
    const QFileInfoList files = sourceFiles(request.source);
    // An existing folder without files counts as success with nothing to copy; a wildcard without
    // matches or a missing file is a failure.
    if (files.isEmpty() && !QFileInfo(request.source).isDir())
        return false;
    if (!QDir().mkpath(request.targetFolder))
        return false;
    const QDir target(request.targetFolder);

    std::unique_ptr<QProgressDialog> progress;
    if (request.showProgress) {
        progress = std::make_unique<QProgressDialog>(QString(), request.cancelText, 0, int(files.size()), request.parent);
        progress->setWindowTitle(request.progressTitle);
        progress->setWindowModality(Qt::WindowModal);
        progress->setMinimumDuration(0);
    }
    for (int i = 0; i < files.size(); ++i) {
        if (progress) {
            // The value is the number of files finished: with three files the bar shows 0, 1, 2
            // and reaches 3 after the loop. For a modal dialog setValue also processes events,
            // which lets a click on Cancel reach the test below.
            progress->setValue(i);
            if (progress->wasCanceled())
                return false;
        }
        if (!copyOne(files[i], target))
            return false;
    }
    if (progress)
        progress->setValue(int(files.size()));
    return true;
}

}  // namespace vorlix::platform
