// Repair and optimise of every table of the open company, one after the
// other, through the engine's own operations. The first engine error stops the
// run: the work before it is done, the rest untouched.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::maintenance {

class PackRun {
  public:
    // Called once with an empty name when the run starts, then with each table's
    // name once it is done: tables().size() + 1 calls in a complete run.
    using Progress = std::function<void(const QString& tableDone)>;

    // All 56 company tables in the order they are processed: details before
    // their documents, "VendGLAC.DAT" last.
    static const QStringList& tables();
    static int progressSteps() { return int(tables().size()) + 1; }

    explicit PackRun(engine::Database& db) : db_(db) {}

    // Repairs every table (salvaging what a damaged one still holds), then
    // optimises each, in the order of tables(); progress follows the optimising.
    // Requires the database open with no other cursor on it (MaintenanceGuard).
    // Engine errors propagate.
    void run(const Progress& progress);

  private:
    engine::Database& db_;
};

}  // namespace vorlix::maintenance
