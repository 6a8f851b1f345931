/*
 * Reads the company list from the settings file anew on each call, caching nothing, and shapes
 * names passed in by the caller into sorted, capped menu items.
 */
#include "shell/companies/CompanyMenu.h"

#include "shell/Globals.h"
#include "engine/Database.h"
#include "platform/ProfileFile.h"
#include "ui/language/Translate.h"

#include <algorithm>

namespace vorlix::shell {

QList<CompanyMenuItem> CompanyMenuItems(QStringList companyNames) {
    std::stable_sort(companyNames.begin(), companyNames.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QList<CompanyMenuItem> items;
    for (int i = 0; i < companyNames.size() && i < kCompanyMenuItems; ++i) {
        // The last slot never shows a name, even when exactly six exist: with 8 names, indexes 0
        // to 4 are listed and 5 to 7 are reached through the select dialog.
        if (i == kCompanyMenuItems - 1)
            items.append({_("&More..."), QString()});
        else
            items.append({QString(companyNames.at(i)).replace('&', "&&"), companyNames.at(i)});
    }
    return items;
}

QStringList CompanyNames() { return platform::ProfileFile(settingsFile()).readSection("Companies"); }

QString CompanyFolder(const QString& companyName) {
    return platform::ProfileFile(settingsFile()).readString("Companies", companyName);
}

bool CompanyExists(const QString& companyName, const QString& folder, bool remoteSession) {
    return remoteSession || companyName != kSampleCompanyName ||
           (!folder.isEmpty() && engine::Database::isCompanyFolder(folder));
}

}  // namespace vorlix::shell
