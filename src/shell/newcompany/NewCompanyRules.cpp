/*
 * Answers the new company dialog's questions about names and folders without changing anything on
 * disk. The checks return the message of the first rule broken, so the order of the tests decides
 * which message the user sees. Folder questions read the file system at each call; server names
 * are compared in the list the caller passes.
 */
#include "shell/newcompany/NewCompanyRules.h"

#include "shell/Globals.h"
#include "ui/language/Translate.h"

#include <QDir>
#include <QFileInfo>

namespace vorlix::shell {

QString NewCompanyRules::proposedFolder(const QString& sharedDataFolder, const QString& current) {
    for (int n = 1; n <= 999; ++n) {
        const QString folder = sharedDataFolder + "/Data" + QString::number(n);
        // Takes the first gap, not the number after the highest: with Data1 and Data3 present it
        // answers Data2.
        if (!QFileInfo(folder).isDir())
            return folder;
    }
    return current;
}

std::optional<QString> NewCompanyRules::checkCompanyName(const QString& name, bool nameEditable) {
    // Must come first, since front() and back() below need at least one character.
    if (name.isEmpty())
        return _("Company Name must be entered");
    if (name.contains('&'))
        return _("Company Name must not contain character '&'.");
    // The profile format reads these as section brackets, the key's end or a comment.
    for (const QChar c : {QChar('='), QChar('['), QChar(']'), QChar(';')})
        if (name.contains(c))
            return _("Company Name must not contain character '%1'.").arg(c);
    // Catches tabs and line breaks inside the name as well, which the blank test below sees only
    // at its ends.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return _("Company Name must not contain control characters.");
    // The file loses blanks around a key, so the entry would not be found again.
    if (name.front().isSpace() || name.back().isSpace())
        return _("Company Name must not begin or end with a blank.");
    if (nameEditable && name.compare(kSampleCompanyName, Qt::CaseInsensitive) == 0)
        return _("Company Name ") + "'" + kSampleCompanyName + "'" +
               _(" is reserved for system generated sample data");
    return std::nullopt;
}

std::optional<QString> NewCompanyRules::checkFolderText(const QString& folder, bool remote) {
    if (folder.isEmpty())
        return remote ? _("Database Name must be entered") : _("Database Folder must be entered");
    // Counts characters only: "C:/" has 3 and is refused. A database name just has to be
    // non-empty.
    if (!remote && folder.length() < 4)
        return _("Database Folder invalid");
    return std::nullopt;
}

bool NewCompanyRules::holdsCompany(const QString& folder) {
    // A folder that does not exist lists no files, so the answer is false.
    return !QDir(folder).entryList({"company.DAT"}, QDir::Files).isEmpty();  // name filters ignore case
}

std::optional<QString> NewCompanyRules::serverDatabaseName(const QStringList& serverDatabases, const QString& name) {
    for (const QString& database : serverDatabases)
        if (database.compare(name, Qt::CaseInsensitive) == 0)
            return database;
    return std::nullopt;
}

QString NewCompanyRules::alreadyExists(const QString& name) {
    return _("Company Name ") + "'" + name + "'" + _(" already exists");
}

}  // namespace vorlix::shell
