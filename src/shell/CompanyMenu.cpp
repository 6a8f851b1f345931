/*
 * Turns the company list in the settings file into menu captions, and a chosen caption back into a
 * company name and folder. CompanyNameOfCaption() strips the mnemonic mark first, and IsMoreItem()
 * expects its result, not the raw caption.
 */
#include "CompanyMenu.h"

#include "Globals.h"
#include "engine/Database.h"
#include "platform/ProfileFile.h"
#include "ui/Translate.h"

#include <algorithm>

namespace vorlix::shell {

QStringList CompanyMenuCaptions(QStringList companyNames) {
    std::stable_sort(companyNames.begin(), companyNames.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringList captions;
    // The last slot becomes the "More" item as soon as there are kCompanyMenuItems names, even if
    // they would just fit.
    for (int i = 0; i < companyNames.size() && i < kCompanyMenuItems; ++i)
        captions << (i == kCompanyMenuItems - 1 ? _("&More...") : companyNames.at(i));
    return captions;
}

QString CompanyNameOfCaption(const QString& caption) {
    QString name = caption;
    if (const int at = name.indexOf('&'); at >= 0)
        name.remove(at, 1);
    return name;
}

bool IsMoreItem(const QString& companyName) { return companyName == _("More..."); }

QStringList CompanyNames() { return platform::ProfileFile(settingsFile()).readSection("Companies"); }

QString CompanyFolder(const QString& companyName) {
    return platform::ProfileFile(settingsFile()).readString("Companies", companyName);
}

// Looks at the disk only for the sample company in a local session; any other company counts as
// existing.
bool CompanyExists(const QString& companyName, const QString& folder, bool remoteSession) {
    return remoteSession || companyName != kSampleCompanyName ||
           (!folder.isEmpty() && engine::Database::isCompanyFolder(folder));
}

}  // namespace vorlix::shell
