/*
 * Checks a typed backup folder by its text first and on disk last, stopping at the first reason to
 * refuse it.
 */
#include "BackupTarget.h"

#include "platform/Gettext.h"

#include <QDir>
#include <QFileInfo>

namespace vorlix::maintenance {

namespace {

bool sameFolder(const QString& target, const QString& databaseFolder) {
    if (QDir::cleanPath(target).compare(QDir::cleanPath(databaseFolder), Qt::CaseInsensitive) == 0)
        return true;
    const QString canonical = QFileInfo(target).canonicalFilePath();
    // The canonical path is empty for a folder that does not exist; without the test, two missing
    // folders would count as the same.
    return !canonical.isEmpty() && canonical == QFileInfo(databaseFolder).canonicalFilePath();
}

}  // namespace

QString BackupTarget::refusal(QString& text, const QString& databaseFolder) {
    if (text.isEmpty())
        return _("Backup to folder must be entered");
    // "C:\" has three characters and is refused, "C:\x" has four and passes.
    if (text.size() < 4)
        return _("Backup to folder invalid");
    if (text.endsWith('/') || text.endsWith('\\'))
        text.chop(1);
    if (sameFolder(text, databaseFolder))
        return _("Backup to folder must not be same as database folder");
    return {};
}

}  // namespace vorlix::maintenance
