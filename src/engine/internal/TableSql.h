// The statements behind a table cursor: counting, paged reading in index order,
// positions of rows, single-row reads, inserts, updates and deletes, all
// narrowed by the cursor's condition (range, filter, master record). Every read
// statement is reset before returning so that no backend read stays open.
#pragma once

#include "../Connection.h"
#include "KeyOrder.h"

#include <QHash>

#include <functional>
#include <optional>

namespace vorlix::engine {

struct StoredRow {
    QVariantList values;  // one per field of the definition, in stored form
    QVariant rowId;
};

class TableSql {
  public:
    // Ordered by the index of that name ("" the primary index, when there is one).
    // Reads return the fields named in `readFields` only, in the definition's
    // order (empty: every field); such statements serve reading, never writing.
    TableSql(Connection& connection, TableDef def, const QString& indexName = {},
             const QStringList& readFields = {});

    const TableDef& def() const { return def_; }
    // The fields a read row holds, one value each, in this order.
    const std::vector<FieldDef>& readFields() const { return readDefs_; }
    const QStringList& readFieldNames() const { return readNames_; }  // empty: every field
    int readIndex(const QString& fieldName) const;                     // -1 when not read
    Connection& connection() const { return connection_; }

    // Order by `index` (nullptr: row id order); the row id always ends the order.
    void setIndex(const IndexDef* index);
    // The KeyOrder of the current index's fields (without the row id).
    const KeyOrder& indexOrder() const { return indexOrder_; }
    // A KeyOrder over arbitrary fields, exact or case-insensitive.
    KeyOrder fieldOrder(const QStringList& fields, bool caseInsensitive) const;
    // The condition narrowing every read; empty text for the whole table.
    void setCondition(SqlCondition condition) {
        if (condition.text != condition_.text) {
            fetchText_.clear();
            partsTexts_.clear();
        }
        condition_ = std::move(condition);
    }

    qint64 count(const SqlCondition& extra = {}) const;
    bool hasRowAt(qint64 position) const;  // in any order: only the count matters
    void fetch(qint64 start, int count, std::vector<StoredRow>& out) const;
    std::optional<StoredRow> first(const SqlCondition& extra) const;  // first row in order
    // Up to `count` rows in order from `from`, a lower bound on the ascending
    // order's first term (the bound lets the index seek); the first row only
    // when `readOn` refuses it.
    void fetchFrom(const SqlCondition& from, int count, std::vector<StoredRow>& out,
                   const std::function<bool(const StoredRow& first)>& readOn) const;
    // Up to `count` rows under such a bound, nearest first: those under `below`
    // (the first term not Null), then the Nulls, read only when those fall short.
    void fetchUnder(const SqlCondition& below, int count, std::vector<StoredRow>& out) const;
    std::optional<StoredRow> byRowId(const QVariant& rowId) const;    // ignores the condition
    // The rows under the condition whose `field` holds one of `values` (stored form), in no order.
    void fetchIn(const QString& field, const QVariantList& values, std::vector<StoredRow>& out) const;
    // The same read sent with the next statement; its rows are read by rowOf().
    std::shared_ptr<const RowsAhead> fetchInAhead(const QString& field, const QVariantList& values) const;
    StoredRow rowOf(const QVariantList& columns) const;               // a row answered ahead
    qint64 positionOf(const StoredRow& row) const;                    // -1 when not under the condition
    bool contains(const StoredRow& row) const;                        // under the condition, still there
    // Up to `count` rows right after (before) `from` in the order, nearest first.
    void fetchAfter(const StoredRow& from, int count, std::vector<StoredRow>& out) const;
    void fetchBefore(const StoredRow& from, int count, std::vector<StoredRow>& out) const;
    // Both at once: on a server in one statement (one round trip); SQLite reads plain
    // statements faster than a compound one copying each row through its subqueries.
    void fetchAround(const StoredRow& from, int count, std::vector<StoredRow>& before,
                     std::vector<StoredRow>& after) const;

    // With `withNext`, where the connection gives the row id itself and a
    // primary index orders the rows, the insert goes with the next statement
    // sent and its error is thrown by that call.
    StoredRow insert(const QVariantList& values, bool withNext = false) const;
    void update(const QVariant& rowId, const QVariantList& values) const;  // RecordChanged when gone
    void remove(const QVariant& rowId) const;                              // RecordChanged when gone
    void removeAll() const;

  private:
    QString selectList() const { return selectList_; }
    void buildOrder(const IndexDef* index);
    QString where(const SqlCondition& extra, QVariantList& values) const;
    StoredRow readRow(const Statement& st) const;
    // A read in the order (or against it) narrowed by `where`, of up to `limit` rows.
    struct Part {
        SqlCondition where;
        bool reverse = false;
        int limit = 0;
    };
    // The parts that read the rows right after (before) `from`, nearest first, one after the other.
    std::vector<Part> beyondParts(const StoredRow& from, bool after, int count) const;
    std::vector<Part> beyondPartsOf(const QVariantList& key, bool after) const;  // built, no limits
    void readPart(const Part& part, std::vector<StoredRow>& out,
                  const std::function<bool(const StoredRow& first)>& readOn = {}) const;
    QString& keptText(const QString& known) const;  // of a read by parts; empty until built
    // The parts read by one statement; the rows of part i go to out[i].
    void readParts(const std::vector<Part>& parts, std::vector<std::vector<StoredRow>>& out) const;
    void toStoredForm(QVariantList& values) const;  // the fields read, as a row holds them
    QString fetchInText(const QString& field, const QVariantList& values, QVariantList& bound) const;
    void fetchBeyond(const StoredRow& from, bool after, int count, std::vector<StoredRow>& out) const;
    QVariantList orderValues(const StoredRow& row) const;
    bool isAutoInc(int field) const { return def_.fields[field].type == FieldType::AutoInc; }
    StoredRow insertWithNext(const QVariantList& values, qint64 rowId) const;

    Connection& connection_;
    TableDef def_;
    QString table_;        // quoted physical name
    QString rowIdColumn_;  // quoted
    const IndexDef* index_ = nullptr;  // the order's index, in def_
    KeyOrder indexOrder_;
    KeyOrder fullOrder_;  // index terms, then the row id
    QStringList orderFields_;
    QString orderBy_;
    QString reverseOrderBy_;
    SqlCondition condition_;
    QString selectList_;  // the fields read, then the row id
    QStringList readNames_;
    std::vector<FieldDef> readDefs_;
    std::vector<int> fieldColumns_;  // 0, 1, ...: a row's fields read at once
    std::vector<int> readAt_;  // by definition position: the position in a read row, -1 when not read
    // Texts built when first needed, kept rather than the statements: the
    // connection's cache may free a statement (the server's is bounded) and
    // prepares it again from its text. A paging read under the current index
    // and condition, and the insert.
    mutable QString fetchText_;
    mutable QString insertText_;
    // Reads by parts: a grid asks the same few row after row, a picker key after key.
    mutable QHash<QString, QString> partsTexts_;  // by the texts of the parts' conditions
    mutable QHash<quint64, std::vector<Part>> beyondTexts_;  // see beyondParts
    mutable QString insertWithRowIdText_;
};

}  // namespace vorlix::engine
