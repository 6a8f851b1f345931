// The program's folders on Linux (XDG): per-user settings under
// $XDG_CONFIG_HOME, shared company data under $XDG_DATA_HOME, the engine's
// private folder under the temporary folder. Each is built level by level
// below its base; "/" separators, no trailing slash.
#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace vorlix::platform {

// A level of a folder that could not be created; `path` names it.
class FolderError : public std::runtime_error {
public:
    explicit FolderError(const QString& path)
        : std::runtime_error(path.toStdString()), path_(path) {}
    const QString& path() const { return path_; }

private:
    QString path_;
};

// Creates base/levels[0]/levels[1]/... one level at a time and answers the
// full path. Throws FolderError naming the first level that cannot be created.
QString createFolderLevels(const QString& base, const QStringList& levels);

// The folder of the program file.
QString programFolder();

// $XDG_CONFIG_HOME/<levels>; the program folder when it cannot be created.
QString settingsFolder(const QStringList& levels);
// $XDG_DATA_HOME/<levels>; the program folder when it cannot be created.
QString sharedDataFolder(const QStringList& levels);
// <temp>/<levels>/Priv; else <program folder>/Priv, created when missing.
// Throws FolderError when even that cannot be created.
QString privateFolder(const QStringList& levels);

}  // namespace vorlix::platform
