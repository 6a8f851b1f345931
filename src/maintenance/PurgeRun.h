// Purge of the posted documents of the years before a purge year, each purge
// in one transaction: all of it is done, or nothing.
//
// GL: posted vouchers with their lines. Inventory: posted receipts and
// adjustments with their lines, and the IHist movements (types 1 to 5) of
// those years collapsed into one "Balance Forward" row per item and
// warehouse, so that a second run with the same year only rewrites that row.
// Movements of other types are left in place.
#pragma once

#include <QDate>
#include <functional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::maintenance {

class PurgeRun {
  public:
    // (done, total): total 0 while a statement runs (no measure of its
    // progress), then once per collapsed group. Throwing from it rolls back.
    using Progress = std::function<void(int done, int total)>;

    PurgeRun(engine::Database& db, int year, const QDate& today, Progress progress)
        : db_(db), year_(year), today_(today), progress_(std::move(progress)) {}

    // Engine errors propagate, after the rollback.
    void purgeGL();
    void purgeInventory();

  private:
    void deletePostedDocuments(const QString& documents, const QString& details, const QString& id);
    void collapseHistory();

    engine::Database& db_;
    int year_;
    QDate today_;
    Progress progress_;
};

}  // namespace vorlix::maintenance
