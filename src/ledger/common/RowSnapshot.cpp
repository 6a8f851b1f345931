/*
 * Reads the rows of one table that match a key into memory and later puts them back by deleting
 * the matching rows and inserting the copies. A caller takes its snapshots first, changes the
 * data, and passes them to restoreSnapshots to undo the changes together. The column list fixes
 * the order of values in each copied row, so reading and writing walk it by the same index.
 */
#include "ledger/common/RowSnapshot.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "engine/Transaction.h"

#include <utility>

namespace vorlix::ledger {

RowSnapshot::RowSnapshot(QString table, QString keyField, QStringList fields)
    : table_(std::move(table)), keyField_(std::move(keyField)), fields_(std::move(fields)) {}

void RowSnapshot::take(engine::Database& db, const QVariant& key) {
    if (taken_)
        return;
    engine::Query query(db);
    query.sql = {"SELECT " + fields_.join(", ") + " FROM " + table_, "WHERE " + keyField_ + " = :Key"};
    query.setParam("Key", key);
    query.open();
    const engine::SequentialRead read(query);
    for (query.first(); !query.eof(); query.next()) {
        QVariantList row;
        for (int i = 0; i < fields_.size(); ++i)
            row << query.field(i).value();
        rows_.push_back(row);
    }
    key_ = key;
    // Set last, so a read that throws leaves the snapshot untaken and restoreSnapshots passes over
    // it.
    taken_ = true;
}

// Runs inside the caller's transaction. With no copied rows just the delete runs, which also
// removes rows added after take().
void RowSnapshot::writeBack(engine::Database& db) const {
    engine::Query remove(db);
    remove.sql = {"DELETE FROM " + table_ + " WHERE " + keyField_ + " = :Key"};
    remove.setParam("Key", key_);
    remove.execSql();

    QStringList params;
    for (int i = 0; i < fields_.size(); ++i)
        params << QString(":P%1").arg(i);
    engine::Query insert(db);
    insert.sql = {"INSERT INTO " + table_ + " (" + fields_.join(", ") + ")", "VALUES (" + params.join(", ") + ")"};
    for (const QVariantList& row : rows_) {
        for (int i = 0; i < fields_.size(); ++i)
            insert.setParam(QString("P%1").arg(i), row.at(i));
        insert.execSql();
    }
}

void restoreSnapshots(engine::Database& db, std::initializer_list<const RowSnapshot*> snapshots) {
    QStringList tables;
    for (const RowSnapshot* snapshot : snapshots)
        if (snapshot->taken())
            tables << snapshot->table();
    if (tables.isEmpty())
        return;
    engine::Transaction transaction(db, tables);
    for (const RowSnapshot* snapshot : snapshots)
        if (snapshot->taken())
            snapshot->writeBack(db);
    transaction.commit();
}

}  // namespace vorlix::ledger
