/*
 * Builds two INSERT statements for one table, a single-row one and one for a full group, and
 * queues values in one flat list. add() runs the large statement when the group is full, and
 * flush() sends the remainder row by row, so it must be called before the caller commits.
 */
#include "ledger/common/RowInserter.h"

namespace vorlix::ledger {
namespace {

// "INSERT INTO T (columns) VALUES (...), (...)" with `rows` rows of one parameter per column.
QString insertText(const QString& table, const QStringList& columns, int rows) {
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << ":v";
    const QString tuple = "(" + marks.join(", ") + ")";
    QStringList tuples;
    for (int r = 0; r < rows; ++r)
        tuples << tuple;
    return "INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES " + tuples.join(", ");
}

}  // namespace

RowInserter::RowInserter(engine::Database& db, const QString& table, const QStringList& fields,
                         const QVariantMap& fixed)
    : fixed_(fixed.values()), insertOne_(db), insertMany_(db) {
    // The map gives keys and values in the same order, which keeps each fixed value under its own
    // column.
    const QStringList columns = fields + fixed.keys();
    insertOne_.setSql(insertText(table, columns, 1));
    insertMany_.setSql(insertText(table, columns, kRowsPerStatement));
    queued_.reserve(size_t(kRowsPerStatement) * size_t(columns.size()));
}

qint64 RowInserter::add(const QVariantList& values) {
    queued_ << values << fixed_;
    if (++queuedRows_ < kRowsPerStatement)
        return 0;
    queuedRows_ = 0;
    // Emptied keeping its room: the next group is queued without growing it again.
    try {
        insertMany_.execSql(queued_);
    } catch (...) {
        queued_.clear();
        throw;
    }
    queued_.clear();
    return kRowsPerStatement;
}

qint64 RowInserter::flush() {
    // The queue is emptied before writing, so a refused row leaves nothing behind. The row width
    // comes from the queue itself: 42 values in 3 rows make 14 columns.
    const QVariantList rows = std::exchange(queued_, {});
    const int count = std::exchange(queuedRows_, 0);
    const qsizetype columns = count == 0 ? 0 : rows.size() / count;
    for (int r = 0; r < count; ++r)
        insertOne_.execSql(rows.mid(r * columns, columns));
    return count;
}

void RowInserter::discard() {
    queued_.clear();
    queuedRows_ = 0;
}

}  // namespace vorlix::ledger
