/*
 * Takes the company for one job by running three steps in a fixed order, the test for other users,
 * the release of windows and the closing of tables, so that the steps that can refuse come before
 * the one that closes everything. The steps share the shell's tblCompany and database. A failed
 * construction and a normal end both go through reopenCompany.
 */
#include "MaintenanceGuard.h"

#include "shell/companies/CompanyExclusive.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "shell/ShellContext.h"
#include "shell/companies/WindowRelease.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

namespace vorlix::maintenance {

MaintenanceGuard::MaintenanceGuard(shell::ShellContext& shell, const QString& dialogName) : shell_(shell) {
    try {
        testAlone();
        releaseWindows(dialogName);
        closeCompany();
    } catch (...) {
        // C++ runs no destructor for an object whose constructor threw, so the company is reopened
        // here before the error goes on.
        reopenCompany();
        throw;
    }
}

MaintenanceGuard::~MaintenanceGuard() {
    reopenCompany();
}

void MaintenanceGuard::testAlone() {
    engine::Table& company = shell_.tblCompany();
    const bool alone = shell::reopenCompanyExclusively(shell_);
    company.close();
    // Reset on both outcomes, and only once the table is closed, so that a later open is shared
    // again.
    company.exclusive = false;
    if (!alone)
        throw MaintenanceRefused((_("No one else can be using ") + ui::applicationTitle()).toStdString());
}

void MaintenanceGuard::releaseWindows(const QString& dialogName) {
    try {
        shell::releaseHiddenWindows(
            [&](const QString& name) {
                return name.compare("frmVorlix", Qt::CaseInsensitive) == 0 ||
                       name.compare(dialogName, Qt::CaseInsensitive) == 0;
            },
            _("All forms must be closed before running this option"));
    } catch (const std::runtime_error& e) {
        throw MaintenanceRefused(e.what());  // the walk throws only its refusal
    }
}

void closeCompanyTables(shell::ShellContext& shell) {
    if (shell::dmLookUps != nullptr)
        shell::dmLookUps->closeTables();
    shell.tblUsers().close();
    shell.tblCompany().close();
}

// Every cursor on the company goes, so that the job's rewrites meet no open
// statement; the database comes back bare for the job.
void MaintenanceGuard::closeCompany() {
    closeCompanyTables(shell_);
    engine::Database& db = shell_.database();
    db.close();
    db.open();
}

void MaintenanceGuard::reopenCompany() noexcept {
    // The destructor may run while another exception unwinds, where a second one escaping would
    // end the program; even a failing error box is therefore swallowed.
    try {
        engine::Table& company = shell_.tblCompany();
        company.close();
        company.exclusive = false;
        shell_.database().open();
        company.open();
    } catch (const std::exception& e) {
        try {
            ui::dialogs().error(ui::errorMessage(e));
        } catch (...) {
        }
    }
}

}  // namespace vorlix::maintenance
