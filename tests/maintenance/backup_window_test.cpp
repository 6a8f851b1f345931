// The Backup dialog: refused targets keep it open, a copy opens as a company
// and replaces the previous one whole, and a visible window refuses the run.
#include "engine/Database.h"
#include "maintenance/BackupForm.h"
#include "support/company/TestCompany.h"
#include "ui/windows/WindowRegistry.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QProgressDialog>
#include <QTimer>
#include <QLineEdit>
#include <QTemporaryDir>

namespace vorlix::maintenance {
namespace {

// Drives the real Backup dialog over a test company whose Company table is open. A call to ok()
// builds a dialog, registers and shows it, types the target and presses OK, then reduces the
// outcome to a number and keeps the edited text in shown. The tests read that number together with
// the log of messages and the folders on disk. Calls on one BackupCompany share the company and
// its message log, but not the dialog.
struct BackupCompany {
    BackupCompany() { company.context().tblCompany().open(); }
    // Shows the dialog, types `target` and presses OK: -1 while it stays open.
    int ok(const QString& target) {
        TfrmBackup dialog;
        // The dialog is itself registered and visible when OK is pressed, so the accepted runs
        // also show that it is not counted among the forms that must be closed.
        ui::windowRegistry().add(&dialog);
        dialog.show();
        dialog.editBackupTo->setText(target);
        dialog.btnOKClick();
        // Read after the click, because a target can be refused and still be rewritten in the edit
        // without its trailing separator.
        shown = dialog.editBackupTo->text();
        // Visibility is tested first because result() is 0 both for a rejected dialog and for one
        // not yet finished; -1 is neither Accepted nor Rejected.
        return dialog.isVisible() ? -1 : dialog.result();
    }
    QString shown;
    test::TestCompany company;
};

TEST(BackupWindow, RefusedTargetsKeepTheDialogOpen) {
    BackupCompany backup;
    EXPECT_EQ(backup.ok(""), -1);
    EXPECT_EQ(backup.ok(backup.company.directory() + "/"), -1);
    EXPECT_EQ(backup.shown, backup.company.directory());
    EXPECT_EQ(backup.company.dialogs().log(),
              QStringList({"error: Backup to folder must be entered",
                           "error: Backup to folder must not be same as database folder"}));
}

TEST(BackupWindow, CopyOpensAsACompanyAndReplacesThePreviousWhole) {
    BackupCompany backup;
    QTemporaryDir root;
    const QString target = root.path() + "/Monday";
    ASSERT_EQ(backup.ok(target + "/"), QDialog::Accepted);
    // The marker belongs to no company, so finding it after the second run would mean the copy was
    // merged into the folder instead of replacing it.
    QFile marker(target + "/left-over.txt");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    ASSERT_EQ(backup.ok(target), QDialog::Accepted);
    EXPECT_FALSE(QFile::exists(target + "/left-over.txt"));
    EXPECT_EQ(engine::Database::companyFolderState(target), engine::CompanyFolderState::Company);
    EXPECT_TRUE(backup.company.dialogs().log().isEmpty()) << backup.company.dialogs().log().join("\n").toStdString();
    EXPECT_TRUE(backup.company.context().tblCompany().active());
}

TEST(BackupWindow, CancelledCopyKeepsTheDialogOpenAndThePreviousBackup) {
    BackupCompany backup;
    QTemporaryDir root;
    const QString target = root.path() + "/Monday";
    ASSERT_EQ(backup.ok(target), QDialog::Accepted);
    QFile marker(target + "/previous.txt");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    // Cancel is pressed as soon as the progress window is up.
    QTimer::singleShot(0, [] {
        // A zero timer fires when events are next processed, which has to happen inside btnOKClick
        // while the progress window is visible. It fires once, so with no such window at that
        // moment nothing is cancelled and the -1 below fails.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(w); progress && progress->isVisible())
                progress->cancel();
    });
    EXPECT_EQ(backup.ok(target), -1);
    EXPECT_TRUE(QFile::exists(target + "/previous.txt"));
    EXPECT_FALSE(QFile::exists(target + ".new"));
    EXPECT_EQ(backup.company.dialogs().log(),
              QStringList({"information: The backup was cancelled.\n\nThe previous backup was kept."}));
}

TEST(BackupWindow, VisibleWindowRefusesTheRun) {
    BackupCompany backup;
    QTemporaryDir root;
    auto* list = new QWidget;
    list->setObjectName("frmCustomers");
    ui::windowRegistry().add(list);
    list->show();
    EXPECT_EQ(backup.ok(root.path() + "/Monday"), -1);
    EXPECT_EQ(backup.company.dialogs().log(),
              QStringList({"error: All forms must be closed before running this option"}));
    EXPECT_FALSE(QFile::exists(root.path() + "/Monday"));
    // The widget has no parent and is deleted by hand. The checks above are EXPECT, which carry on
    // after a failure, so this line is still reached.
    delete list;
}

}  // namespace
}  // namespace vorlix::maintenance
