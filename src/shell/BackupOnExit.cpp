/*
 * Decides at program exit whether the open company gets backed up, then either copies it without
 * asking or hands over to a dialog. Control runs from run(), which filters on session, login and
 * the stored option, to backupAlways(), which takes exclusive access, and on to copyInto(), which
 * builds the copy beside the target and swaps it in by renaming. The shared state is the context's
 * company table, whose exclusive flag is put back to false after it is closed. The automatic path
 * ends with the tables and the database closed, so it has to be the last use of the company.
 */
#include "BackupOnExit.h"

#include "CompanyExclusive.h"
#include "Globals.h"
#include "ShellContext.h"
#include "engine/EngineError.h"
#include "ui/Dialogs.h"
#include "ui/Translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <stdexcept>

namespace vorlix::shell {

BackupOnExit::BackupOnExit(ShellContext& context, CopyDatabase copyDatabase)
    : context_(context), copyDatabase_(std::move(copyDatabase)) {
    // Tests the member, because the parameter has already been moved from. The default captures
    // this, so it reaches the context through this very object and must not be called after the
    // object is gone.
    if (!copyDatabase_)
        copyDatabase_ = [this](const QString& folder) { context_.database().copyTo(folder); };
}

// The name depends only on the weekday, so a backup replaces the one made on the same weekday
// before it. Under an English system locale, folder "/data/acme" and a Monday give
// "/data/acme/backup/Monday"; another locale gives another folder name.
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
        // Rereads the record so that a choice stored by the options hook is seen by the second
        // null test.
        company.refresh();
        if (company.fieldByName("BackupOnExit").isNull())
            return;  // cancelled: asked again at the next exit
    }
    const int option = company.fieldByName("BackupOnExit").asInteger();
    if (option != BackupAlways && option != BackupAsk)
        return;
    // Has to come before both branches, since each of them asks for exclusive access to the
    // company.
    if (hooks.releaseWindows)
        hooks.releaseWindows();
    if (option == BackupAlways) {
        backupAlways(today);
        return;
    }
    try {
        const bool alone = reopenCompanyExclusively(context_);
        // Closed before the flag is cleared, so that the open() below is a shared one. When others
        // are using the company it stays closed and no dialog appears.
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
        if (reopenCompanyExclusively(context_))
            copyInto(target);
        else
            outcome = Outcome::InUse;
    } catch (const std::exception& e) {
        outcome = Outcome::Failed;
        ui::dialogs().error(_("The company could not be backed up to %1").arg(QDir::toNativeSeparators(target)) +
                            "\n\n" + QString::fromUtf8(e.what()) + "\n\n" + _("The previous backup was kept."));
    }
    context_.tblCompany().close();
    context_.tblCompany().exclusive = false;
    context_.tblUsers().close();
    context_.database().close();
    return outcome;
}

namespace {

// The company's own files besides the database, copied as they are.
void copyLooseFiles(const QString& from, const QString& to) {
    // QDir::Files leaves out directories, so the "backup" folder inside the company folder is not
    // copied into itself.
    const QFileInfoList files = QDir(from).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        if (name.startsWith("company.", Qt::CaseInsensitive))
            continue;  // the database, its journal and its lock file
        if (!QFile::copy(file.absoluteFilePath(), to + "/" + name))
            throw std::runtime_error(_("%1 could not be copied.").arg(name).toStdString());
    }
}

}  // namespace

void BackupOnExit::copyInto(const QString& target) {
    // For a target ending in "Monday" the new copy grows in "Monday.new" and the old one waits in
    // "Monday.old", so a copy that fails halfway never touches "Monday".
    const QString staging = target + ".new";
    const QString previous = target + ".old";
    QDir(staging).removeRecursively();
    QDir(previous).removeRecursively();
    try {
        // Must run first and leave the staging folder in place, because QFile::copy creates no
        // directories.
        copyDatabase_(staging);
        copyLooseFiles(DatabaseFolder, staging);
    } catch (...) {
        QDir(staging).removeRecursively();
        throw;
    }
    QDir backupRoot;
    // False for the first backup of a weekday; then there is nothing to set aside or to put back.
    const bool hadPrevious = QFileInfo::exists(target);
    if (hadPrevious && !backupRoot.rename(target, previous)) {
        QDir(staging).removeRecursively();
        throw std::runtime_error(_("%1 could not be replaced.").arg(target).toStdString());
    }
    // If the new copy cannot take the target's name, the old one gets its name back before the
    // error is thrown.
    if (!backupRoot.rename(staging, target)) {
        if (hadPrevious)
            backupRoot.rename(previous, target);
        QDir(staging).removeRecursively();
        throw std::runtime_error(_("%1 could not be replaced.").arg(target).toStdString());
    }
    QDir(previous).removeRecursively();
}

}  // namespace vorlix::shell
