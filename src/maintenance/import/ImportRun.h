// The import of a previous-version company over the open one, without a window:
// the checks on the folder and the company, then the 56 tables emptied and
// filled in their fixed orders into a database that replaces the open one only
// once every table is in.
//
//   checks --refused--> nothing changed (ImportRefused)
//     | confirmed, company to itself (MaintenanceGuard)
//   local:  new company.DAT in a staging folder beside the company, filled
//   server: the company's own tables, emptied and filled in one transaction
//     | any failure: staging removed / transaction rolled back, error rethrown
//   company closed, new file swapped in, reopened and logged in again
#pragma once

#include "ImportReport.h"
#include "maintenance/MaintenanceGuard.h"

#include <QString>
#include <QStringList>
#include <functional>

class QTemporaryDir;

namespace vorlix::engine {
class Database;
}
namespace vorlix::shell {
class ShellContext;
}

namespace vorlix::maintenance {

// A refusal of the checks; `focusFolder` when the folder text is to blame.
class ImportRefused : public MaintenanceRefused {
  public:
    ImportRefused(const QString& message, bool focusFolder)
        : MaintenanceRefused(message.toStdString()), focusFolder(focusFolder) {}
    bool focusFolder;
};

struct ImportHooks {
    // "This will delete current data..." answered; false ends the run silently.
    std::function<bool(const QString& question)> confirm;
    // The company is the run's alone: the tables are about to be touched.
    std::function<void()> started;
    // "Deleting Customer.DAT", "Importing GLAccnt.DAT".
    std::function<void(const QString& status)> status;
    // The bar, 0..maximum; it fills once while emptying and once while importing.
    std::function<void(int value, int maximum)> progress;
    // An old table that could not be read (passed over), as it is met.
    std::function<void(const QString& warning)> warning;
    // Local mode, at each step of the swap ("former aside", "new in place"); a
    // throw from it is a failure of that step.
    std::function<void(const QString& step)> swapStep;
};

class ImportRun {
  public:
    enum class Outcome { Cancelled, Imported };

    ImportRun(shell::ShellContext& shell, ImportHooks hooks);

    // The whole run over the old company in `folderText`. Throws ImportRefused
    // or MaintenanceRefused before anything changed; any later error leaves the
    // open company as it was and propagates.
    Outcome run(const QString& folderText);

    // What the tables met; complete after an Imported run.
    const ImportReport& report() const { return report_; }

    static const QStringList& emptyingOrder();
    static const QStringList& importOrder();

  private:
    QString checkFolder(const QString& folderText) const;
    QString oldCompanyName(const QString& folder) const;
    void fillTables(engine::Database& target, const QString& oldFolder);
    void fillStaging(const QString& staging, const QString& oldFolder);
    void closeCompany();
    void swapIn(QTemporaryDir& staging, const QString& companyName);
    void reopen(const QString& companyName);
    void step(int value);

    shell::ShellContext& shell_;
    ImportHooks hooks_;
    ImportReport report_;
};

}  // namespace vorlix::maintenance
