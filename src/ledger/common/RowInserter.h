// New rows of one table written by an import through prepared INSERT
// statements of several rows each, their values bound by position: a large
// file pays for a statement's run once per group of rows, not per row, and
// for no look-up of parameters by name. Rows are queued and written a group
// at a time; flush() writes what is left one row per statement. The caller
// holds the transaction.
#pragma once

#include "engine/Query.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger {

class RowInserter {
  public:
    // add() gives a value for each of `fields`; `fixed` columns take the same
    // value in every row.
    RowInserter(engine::Database& db, const QString& table, const QStringList& fields,
                const QVariantMap& fixed = {});

    // Queues `values`, writing the queue when it fills a statement. Returns
    // the rows written now. A refused statement throws EngineError; the queue
    // is emptied either way, and the caller rolls its transaction back.
    qint64 add(const QVariantList& values);
    // Writes the rows queued; returns how many. Throws as add() does.
    qint64 flush();
    // Forgets the rows queued (their transaction is being rolled back).
    void discard();

  private:
    static constexpr int kRowsPerStatement = 25;

    const QVariantList fixed_;
    engine::Query insertOne_, insertMany_;
    QVariantList queued_;  // the values of the rows queued, row after row, fixed ones included
    int queuedRows_ = 0;
};

}  // namespace vorlix::ledger
