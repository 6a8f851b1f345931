/*
 * Takes a base from Qt's standard locations or the temporary folder and appends the caller's
 * levels, creating what is missing. createFolderLevels reports failure through FolderError, and
 * the public functions built on it catch that and turn to the program folder instead.
 */
#include "Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace vorlix::platform {

QString createFolderLevels(const QString& base, const QStringList& levels) {
    // With an empty base the loop below would start at the root: "" and the level "x" would give
    // "/x".
    if (base.isEmpty())
        throw FolderError(levels.join('/'));
    QString path = QDir::cleanPath(QDir::fromNativeSeparators(base));
    // A fresh account may not have its XDG folders yet.
    if (!QDir(path).exists() && !QDir().mkpath(path))
        throw FolderError(path);
    for (const QString& level : levels) {
        // mkdir makes a single level, so the error can name the exact one that failed. Base "/b"
        // with levels "x" and "y" tries "/b/x", then "/b/x/y".
        path += '/' + level;
        if (!QDir(path).exists() && !QDir().mkdir(path))
            throw FolderError(path);
    }
    return path;
}

QString programFolder() { return QDir::cleanPath(QCoreApplication::applicationDirPath()); }

namespace {

// A special folder that cannot be named or created gives way to the program folder.
QString underOrProgramFolder(QStandardPaths::StandardLocation base, const QStringList& levels) {
    try {
        return createFolderLevels(QStandardPaths::writableLocation(base), levels);
    } catch (const FolderError&) {
        return programFolder();
    }
}

}  // namespace

QString settingsFolder(const QStringList& levels) {
    return underOrProgramFolder(QStandardPaths::GenericConfigLocation, levels);
}

QString sharedDataFolder(const QStringList& levels) {
    return underOrProgramFolder(QStandardPaths::GenericDataLocation, levels);
}

QString privateFolder(const QStringList& levels) {
    try {
        return createFolderLevels(QDir::tempPath(), QStringList(levels) << "Priv");
    } catch (const FolderError&) {
        return createFolderLevels(programFolder(), {"Priv"});
    }
}

}  // namespace vorlix::platform
