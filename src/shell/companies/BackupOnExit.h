// The backup of a local company when the program ends, following the
// company's BackupOnExit option (1 Always, 2 Never, 3 Ask, Null not chosen).
// Always makes a consistent copy of the company into backup/<weekday>
// (CompanyBackup): a failed copy leaves the previous one of that weekday
// intact, and the user is told.
#pragma once

#include "shell/companies/CompanyBackup.h"

#include <QDate>
#include <QString>
#include <functional>

namespace vorlix::shell {

class ShellContext;

enum BackupOption { BackupAlways = 1, BackupNever = 2, BackupAsk = 3 };

struct ExitBackupHooks {
    std::function<void()> releaseWindows;    // every window but the main one
    std::function<void()> runBackupOptions;  // Backup > Options... (may leave the option unset)
    std::function<void()> runBackupDialog;   // Backup > Backup...
};

class BackupOnExit {
public:
    enum class Outcome { Copied, InUse, Failed };
    using CopyDatabase = CompanyBackup::CopyDatabase;

    explicit BackupOnExit(ShellContext& context, CopyDatabase copyDatabase = {});

    // DatabaseFolder + "/backup/" + the locale's long name of `day`'s weekday.
    static QString weekdayFolder(const QString& databaseFolder, const QDate& day);

    // The exit step. Nothing happens in client/server mode, without an open
    // company record, for a company without a name, or when nobody logged in.
    void run(bool loggedIn, const ExitBackupHooks& hooks, const QDate& today);

    // Always: when nobody else has the company open (exclusive reopen of
    // "Company.DAT"), copies it into weekdayFolder(DatabaseFolder, day).
    // The copy shows its progress window. InUse: no copy, no message. Failed
    // (or cancelled): the error box says why and that the previous copy was
    // kept. The database is closed afterwards in every case.
    Outcome backupAlways(const QDate& day);

private:
    ShellContext& context_;
    CopyDatabase copyDatabase_;
};

}  // namespace vorlix::shell
