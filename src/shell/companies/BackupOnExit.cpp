/*
 * Runs the exit backup of the open company: run() decides from the session, the login and the
 * stored option, and backupAlways() makes the unattended copy. The copying itself is left to
 * CompanyBackup, with a progress display attached. Both paths need exclusive access first, and the
 * automatic one leaves the tables and the database closed.
 */
#include "shell/companies/BackupOnExit.h"

#include "shell/companies/BackupProgress.h"
#include "shell/companies/CompanyExclusive.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "engine/EngineError.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QDir>
#include <QLocale>

namespace vorlix::shell {

// An empty copyDatabase is kept as it is and handed on to CompanyBackup.
BackupOnExit::BackupOnExit(ShellContext& context, CopyDatabase copyDatabase)
    : context_(context), copyDatabase_(std::move(copyDatabase)) {}

QString BackupOnExit::weekdayFolder(const QString& databaseFolder, const QDate& day) {
    return databaseFolder + "/backup/" + QLocale::system().dayName(day.dayOfWeek(), QLocale::LongFormat);
}

void BackupOnExit::run(bool loggedIn, const ExitBackupHooks& hooks, const QDate& today) {
    engine::Table& company = context_.tblCompany();
    // A company nobody logged into is not backed up, nor asked about.
    if (context_.session().remote() || !loggedIn || !company.active() || company.isEmpty())
        return;
    if (company.fieldByName("CompanyName").isNull())
        return;
    if (company.fieldByName("BackupOnExit").isNull()) {
        if (hooks.runBackupOptions)
            hooks.runBackupOptions();
        company.refresh();
        if (company.fieldByName("BackupOnExit").isNull())
            return;  // cancelled: asked again at the next exit
    }
    // Any value other than the two tested here ends the run without a backup or a message.
    const int option = company.fieldByName("BackupOnExit").asInteger();
    if (option != BackupAlways && option != BackupAsk)
        return;
    if (hooks.releaseWindows)
        hooks.releaseWindows();
    if (option == BackupAlways) {
        backupAlways(today);
        return;
    }
    try {
        // The result is kept because the table is closed and made shared again in either case;
        // only then does it decide whether the dialog opens.
        const bool alone = reopenCompanyExclusively(context_);
        company.close();
        company.exclusive = false;
        if (alone) {
            company.open();
            if (hooks.runBackupDialog)
                hooks.runBackupDialog();
        }
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromUtf8(e.what()));
    }
}

BackupOnExit::Outcome BackupOnExit::backupAlways(const QDate& day) {
    const QString target = weekdayFolder(DatabaseFolder, day);
    Outcome outcome = Outcome::Copied;
    try {
        if (reopenCompanyExclusively(context_)) {
            // Created only once access is granted, so no progress shows for a company in use. It
            // is a named local so that it outlives the copy that calls back into it.
            BackupProgress progress(nullptr);
            CompanyBackup(context_.database(), DatabaseFolder, copyDatabase_).copyInto(target, progress.callback());
        }
        else
            outcome = Outcome::InUse;
    } catch (const std::exception& e) {
        outcome = Outcome::Failed;
        ui::dialogs().error(_("The company could not be backed up to %1").arg(QDir::toNativeSeparators(target)) +
                            "\n\n" + QString::fromUtf8(e.what()) + "\n\n" + _("The previous backup was kept."));
    }
    // Reached after success, refusal and failure alike, as the catch above does not rethrow. The
    // tables are closed before the database they belong to.
    context_.tblCompany().close();
    context_.tblCompany().exclusive = false;
    context_.tblUsers().close();
    context_.database().close();
    return outcome;
}

}  // namespace vorlix::shell
