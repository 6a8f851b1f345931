// The rules of the new company dialog that need no window: which folder a new
// company is proposed in, and which company names and folder texts are
// accepted. A company name becomes a key of [Companies] in "Vorlix.ini", so
// characters that the profile format reads as structure are refused as well.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vorlix::shell {

class NewCompanyRules {
public:
    // The first `sharedDataFolder`/DataN, N = 1..999, that does not exist as a
    // folder; `current` when all 999 exist.
    static QString proposedFolder(const QString& sharedDataFolder, const QString& current);

    // The message refusing `name`, or nullopt when it is acceptable. An empty
    // name, a character the settings file would misread, blanks around the name
    // and, while the name is editable, "Sample Data" in any letter case.
    static std::optional<QString> checkCompanyName(const QString& name, bool nameEditable);

    // The message refusing the folder text (local mode) or server database
    // name (remote mode), or nullopt. Local folders need at least 4 characters.
    static std::optional<QString> checkFolderText(const QString& folder, bool remote);

    // True when `folder` holds "company.DAT" (in any letter case).
    static bool holdsCompany(const QString& folder);

    // The server's spelling of database `name` among `serverDatabases`, compared
    // without regard to case; nullopt when the server has no such database.
    static std::optional<QString> serverDatabaseName(const QStringList& serverDatabases, const QString& name);

    // "Company Name 'X' already exists".
    static QString alreadyExists(const QString& name);
};

}  // namespace vorlix::shell
