// One table's rows of one document, copied before the document's first change
// so that Cancel can write them back. restoreSnapshots() replaces the current
// rows by the copies of several tables in one transaction: a failure midway
// leaves the document as it was before the restore, never half deleted.
#pragma once

#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <vector>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger {

class RowSnapshot {
  public:
    // `fields` are the columns copied back; a column left out (an automatic
    // counter) takes a new value on restore.
    RowSnapshot(QString table, QString keyField, QStringList fields);

    bool taken() const { return taken_; }
    // Copies the rows whose keyField equals `key`; a second call does nothing.
    void take(engine::Database& db, const QVariant& key);

    const QString& table() const { return table_; }
    const std::vector<QVariantList>& rows() const { return rows_; }

  private:
    friend void restoreSnapshots(engine::Database& db, std::initializer_list<const RowSnapshot*> snapshots);
    void writeBack(engine::Database& db) const;

    QString table_, keyField_;
    QStringList fields_;
    QVariant key_;
    bool taken_ = false;
    std::vector<QVariantList> rows_;
};

// Writes back every taken snapshot in one transaction; untaken ones are left
// alone. Engine errors reach the caller after the rollback.
void restoreSnapshots(engine::Database& db, std::initializer_list<const RowSnapshot*> snapshots);

}  // namespace vorlix::ledger
