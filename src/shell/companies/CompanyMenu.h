// The company list of "Vorlix.ini" [Companies] (company name = folder or server
// database) as File > Companies and the company dialogs use it.
#pragma once

#include <QString>
#include <QStringList>

namespace vorlix::shell {

// Maximum company items in File > Companies: five names, then "&More...".
inline constexpr int kCompanyMenuItems = 6;

// One item of File > Companies. The item carries the entry's name itself, so
// a name holding "&" or reading "More..." opens its own entry.
struct CompanyMenuItem {
    QString caption;  // the name with each "&" doubled, shown as written; "&More..." translated
    QString
        companyName;  // the [Companies] entry it opens; empty for "More...", which opens the select dialog

    bool operator==(const CompanyMenuItem&) const = default;
};

// The company items for these company names: sorted without regard to case,
// at most five names, and "More..." in sixth place when there are six or more.
QList<CompanyMenuItem> CompanyMenuItems(QStringList companyNames);

// [Companies] of the settings file: the names in file order, and one name's folder.
QStringList CompanyNames();
QString CompanyFolder(const QString& companyName);

// True when the company can be opened as it is; false only for a sample company
// that has not been created yet (its folder empty or without "company.DAT").
// With `remoteSession` every entry names a server database and counts as existing.
bool CompanyExists(const QString& companyName, const QString& folder, bool remoteSession);

}  // namespace vorlix::shell
