// The Backup dialog's target checks: empty, short, the trailing separator
// taken off after the length test, and the company folder however written.
#include "maintenance/BackupTarget.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vorlix::maintenance {
namespace {

// Runs one table of typed paths through BackupTarget::refusal against a company folder that really
// exists on disk. A row holds the typed text, the expected refusal, where empty means accepted,
// and the text as the call leaves it, because refusal edits its argument in place.
TEST(BackupTarget, RefusesEmptyShortAndTheCompanyFolder) {
    QTemporaryDir root;
    const QString company = root.path() + "/Acme";
    ASSERT_TRUE(QDir().mkpath(company));
    // The link gives the company folder a second path, so the link rows pass only when a target is
    // resolved before it is compared.
    ASSERT_TRUE(QFile::link(company, root.path() + "/link"));
    const QString same = "Backup to folder must not be same as database folder";
    struct Case {
        QString text, refusal, kept;
    };
    // "/a/" is refused with its separator kept, while "/ab/", one character longer, is accepted
    // and comes back as "/ab".
    const Case cases[] = {
        {"", "Backup to folder must be entered", ""},
        {"/a/", "Backup to folder invalid", "/a/"},
        {"/ab/", "", "/ab"},
        {company, same, company},
        {company + "/", same, company},
        {root.path() + "/ACME", same, root.path() + "/ACME"},
        {root.path() + "/link", same, root.path() + "/link"},
        {root.path() + "/link/", same, root.path() + "/link"},
        {company + "/backup/Monday", "", company + "/backup/Monday"},
        {root.path() + "/Other", "", root.path() + "/Other"},
    };
    for (const Case& c : cases) {
        QString text = c.text;
        EXPECT_EQ(BackupTarget::refusal(text, company), c.refusal) << c.text.toStdString();
        EXPECT_EQ(text, c.kept) << c.text.toStdString();
    }
}

}  // namespace
}  // namespace vorlix::maintenance
