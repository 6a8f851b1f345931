// The backup on exit into the weekday folders: a consistent copy swapped in
// whole, never a half-written one in place of the previous copy.
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "shell/companies/BackupOnExit.h"
#include "shell/Globals.h"
#include "support/company/TestCompany.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

using namespace vorlix;

namespace {

// 15 December 2026 falls on a Tuesday, day 2 in Qt's count from Monday as 1, which the dayName(2)
// check below relies on. Passing the date in keeps the tests independent of the day they run.
const QDate kTuesday(2026, 12, 15);

class BackupOnExitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The local reference hides the member of the same name, hence this->company. The table
        // stays open on the posted row, because later tests call edit() on it without opening it
        // first.
        engine::Table& company = this->company.context().tblCompany();
        company.open();
        company.append();
        company.fieldByName("CompanyName").setValue("Books Ltd");
        company.fieldByName("BackupOnExit").setValue(shell::BackupAlways);
        company.post();
        // Only the path is worked out here; nothing is created, so a test that expects no backup
        // can simply check that this folder doesn't exist.
        target = shell::BackupOnExit::weekdayFolder(company_folder(), kTuesday);
    }
    QString company_folder() const { return company.directory(); }
    // A previous copy of that weekday, marked so that a test can tell it apart.
    void previousCopy() {
        // mkpath also creates the missing backup folder above the weekday folder.
        QDir().mkpath(target);
        QFile marker(target + "/previous.txt");
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    }

    test::TestCompany company;
    QString target;
};

// The old marker file has to vanish while a loose file from the company folder arrives, so the
// weekday folder must be replaced as a whole and not merged. The .new and .old folders beside it
// may exist only during the swap.
TEST_F(BackupOnExitTest, AlwaysReplacesTheWeekdayFolderWithACompleteCopy) {
    previousCopy();
    QFile loose(company_folder() + "/notes.txt");
    ASSERT_TRUE(loose.open(QIODevice::WriteOnly));
    loose.close();
    shell::BackupOnExit backup(company.context());
    EXPECT_EQ(backup.backupAlways(kTuesday), shell::BackupOnExit::Outcome::Copied);
    EXPECT_EQ(target, company_folder() + "/backup/" + QLocale::system().dayName(2, QLocale::LongFormat));
    EXPECT_TRUE(engine::Database::isCompanyFolder(target));
    EXPECT_TRUE(QFile::exists(target + "/notes.txt"));
    EXPECT_FALSE(QFile::exists(target + "/previous.txt"));
    EXPECT_FALSE(QFile::exists(target + ".new"));
    EXPECT_FALSE(QFile::exists(target + ".old"));
}

TEST_F(BackupOnExitTest, FailingCopyKeepsThePreviousCopyAndSaysSo) {
    previousCopy();
    // The second argument takes the place of the copying step and receives the folder to fill.
    // This one leaves a started company.DAT behind before it throws, so the checks below also show
    // that the half-written folder is removed and never reaches the target.
    shell::BackupOnExit backup(company.context(), [](const QString& folder, const engine::CopyProgress&) {
        QDir().mkpath(folder);
        QFile half(folder + "/company.DAT");
        half.open(QIODevice::WriteOnly);
        throw engine::EngineError(engine::IoError, "disk full");
    });
    EXPECT_EQ(backup.backupAlways(kTuesday), shell::BackupOnExit::Outcome::Failed);
    EXPECT_TRUE(QFile::exists(target + "/previous.txt"));
    EXPECT_FALSE(QFile::exists(target + "/company.DAT"));
    EXPECT_FALSE(QFile::exists(target + ".new"));
    const QString said = company.dialogs().lastLine();
    EXPECT_TRUE(said.startsWith("error: The company could not be backed up")) << said.toStdString();
    EXPECT_TRUE(said.contains("disk full"));
    EXPECT_TRUE(said.contains("The previous backup was kept."));
}

TEST_F(BackupOnExitTest, NoCopyWhileAnotherUserHasTheCompanyOpen) {
    // A second session with its own database object on the same folder plays the other user; its
    // open table is what keeps the company in use.
    engine::Session other;
    engine::Database otherDb(other);
    otherDb.setDirectory(company_folder());
    otherDb.open();
    engine::Table theirs(otherDb, "Company.DAT");
    theirs.open();
    shell::BackupOnExit backup(company.context());
    EXPECT_EQ(backup.backupAlways(kTuesday), shell::BackupOnExit::Outcome::InUse);
    EXPECT_FALSE(QFile::exists(target));
    // Being in use is reported by the outcome alone, without a dialog, unlike the failed copy
    // above.
    EXPECT_TRUE(company.dialogs().log().isEmpty());
}

TEST_F(BackupOnExitTest, NothingForACompanyWithoutNameOrWithoutLogin) {
    shell::BackupOnExit backup(company.context());
    int optionsShown = 0;
    shell::ExitBackupHooks hooks;
    hooks.runBackupOptions = [&] { ++optionsShown; };

    // The name and the BackupAlways option are still set from SetUp, so only the missing login can
    // stop this run.
    backup.run(false, hooks, kTuesday);  // nobody logged in
    EXPECT_FALSE(QFile::exists(target));

    engine::Table& record = company.context().tblCompany();
    record.edit();
    // Both fields are cleared on purpose. An unchosen option alone would bring up the options, as
    // the next test shows, so a count of 0 proves that the missing name ends the run before the
    // option is looked at.
    record.fieldByName("CompanyName").setValue(QVariant());
    record.fieldByName("BackupOnExit").setValue(QVariant());
    record.post();
    backup.run(true, hooks, kTuesday);
    EXPECT_EQ(optionsShown, 0);
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(BackupOnExitTest, UnchosenOptionAsksOnceAndCancelMeansNoBackup) {
    engine::Table& record = company.context().tblCompany();
    record.edit();
    record.fieldByName("BackupOnExit").setValue(QVariant());
    record.post();
    int optionsShown = 0;
    shell::ExitBackupHooks hooks;
    // The hook only counts and leaves BackupOnExit empty, which is the state a cancelled options
    // dialog leaves behind.
    hooks.runBackupOptions = [&] { ++optionsShown; };
    shell::BackupOnExit(company.context()).run(true, hooks, kTuesday);
    EXPECT_EQ(optionsShown, 1);
    EXPECT_FALSE(QFile::exists(target));
}

}  // namespace
