// The company to one job alone, for the maintenance runs that rewrite it:
//
//   company open (shared) --guard built--> tested alone, windows released,
//        ^                                 tables closed, database reopened bare
//        +-------guard destroyed (any outcome, engine errors included)-------+
//
// Building it makes the exclusive test on "Company.DAT", refuses while any
// window but the main window and the job's dialog is visible (freeing the
// hidden ones), and closes every table of the company and the database, which
// it then opens again with no table open for the job. Its end opens tblCompany
// again, shared.
#pragma once

#include <QString>
#include <stdexcept>

namespace vorlix::shell {
class ShellContext;
}

namespace vorlix::maintenance {

// A job refused before it touched anything but the released windows; what()
// is the user's message.
class MaintenanceRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Closes every table of the company, the lookup data module's included; the
// database stays as it is.
void closeCompanyTables(shell::ShellContext& shell);

class MaintenanceGuard {
  public:
    // `dialogName`: the job's own window ("frmPack"), which may stay visible.
    // Throws MaintenanceRefused "No one else can be using " + the application
    // title when another user holds the company, or "All forms must be closed
    // before running this option" while a window is visible; tblCompany is open
    // again (shared) when it throws. Other errors propagate, likewise.
    MaintenanceGuard(shell::ShellContext& shell, const QString& dialogName);
    // Opens tblCompany again, shared (and the database with it); a failure to
    // do so is shown in the error box.
    ~MaintenanceGuard();

    MaintenanceGuard(const MaintenanceGuard&) = delete;
    MaintenanceGuard& operator=(const MaintenanceGuard&) = delete;

  private:
    void testAlone();
    void releaseWindows(const QString& dialogName);
    void closeCompany();
    void reopenCompany() noexcept;

    shell::ShellContext& shell_;
};

}  // namespace vorlix::maintenance
