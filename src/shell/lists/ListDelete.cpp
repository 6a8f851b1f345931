/*
 * Checks, confirms and carries out the delete of one customer or vendor. deleteWithDetails asks
 * every refusing table first, before a transaction exists, so a refusal has nothing to undo. After
 * that the balance row, the detail rows and the caller's deleteRow work inside one transaction,
 * and the commit depends on a last look that finds the row gone.
 */
#include "shell/lists/ListDelete.h"

#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "ui/language/Translate.h"

#include <stdexcept>

namespace vorlix::shell {

namespace {

// Table and field names are spliced into the SQL as text, so they must be fixed names from a
// ListDeleteRule; only the id travels as a parameter. TOP 1 is enough, since one row already
// answers the question.
bool names(engine::Database& db, const QString& table, const QString& idField, qint64 id) {
    engine::Query query(db);
    query.setSql(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = :id TOP 1").arg(idField, table));
    query.setParam("id", id);
    query.open();
    return !query.isEmpty();
}

}  // namespace

QString deleteQuestion(const QString& number, const QString& name) {
    return _("Delete ") + "'" + number + ": " + name + "'" + "?";
}

bool deleteWithDetails(engine::Database& db, const ListDeleteRule& rule, qint64 id, const QString& number,
                       const QString& name, const std::function<void()>& deleteRow) {
    for (const auto& [table, reason] : rule.refusals)
        if (names(db, table, rule.idField, id))
            throw std::runtime_error(
                (_("Unable to delete ") + "'" + number + ": " + name + "'" + "..." + "\r" + reason)
                    .toStdString());
    QStringList written{rule.balanceTable, rule.table};
    written << rule.detailTables;
    engine::Transaction tx(db, written);
    engine::Query balance(db);
    balance.setSql(QStringLiteral("DELETE FROM %1 WHERE %2 = :id").arg(rule.balanceTable, rule.idField));
    balance.setParam("id", id);
    balance.execSql();
    // Through the table, so that a row another workstation is editing stops the delete.
    for (const QString& detail : rule.detailTables) {
        engine::Table rows(db, detail);
        rows.open();
        rows.setFilter(QStringLiteral("%1 = %2").arg(rule.idField).arg(id));
        rows.setFiltered(true);
        // No next() here: the loop counts on each delete bringing the following row under the
        // cursor, and ends when the filtered set is empty.
        for (rows.first(); !rows.eof();)
            rows.deleteRecord();
    }
    deleteRow();
    // Returning before commit() leaves tx to roll back as it goes out of scope, which restores the
    // balance and detail rows deleted above.
    if (names(db, rule.table, rule.idField, id))
        return false;
    tx.commit();
    return true;
}

}  // namespace vorlix::shell
