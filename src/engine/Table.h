// A cursor over one table of the open company (or of the memory database),
// ordered by one of its indexes, optionally narrowed by a range, a filter
// expression or a master record. Opening shares the table with other sessions;
// `exclusive` refuses anyone else (TableInUse when someone has it open).
#pragma once

#include "Dataset.h"

#include <QStringList>
#include <functional>

namespace vorlix::engine {

enum LocateOption { LocateCaseInsensitive = 1, LocatePartialKey = 2 };

class Table : public Dataset {
public:
    // tableName: "Customer", "Customer.DAT", "customer.dat" or "\Memory\JVDet1"; case-insensitive.
    Table(Database& db, const QString& tableName = {});
    ~Table() override;

    void setTableName(const QString& tableName);  // inactive only
    QString tableName() const;                    // canonical spelling once open
    const TableDef& definition() const;           // open only
    bool exclusive = false;
    // Set before opening a read-only table to read only these fields, those of
    // its indexes and the keys of its lookup fields: a picker or list over a
    // wide table reads what it shows. The others are not fields of the open
    // table (empty: every field).
    QStringList readFields;
    // Set by the owner of a memory table with a primary index whose appended
    // rows it numbers itself, so that they never break a unique key: on a server
    // each insert then goes with the next statement sent instead of waiting for
    // its answer (an error is thrown by that call, and the inserts queued one
    // after another stand or fall together). A local database inserts at once.
    bool insertsWithNext = false;

    // Order: "" is the primary index (or physical order when there is none).
    void setIndexName(const QString& indexName);
    QString indexName() const;
    QStringList indexFields() const;  // fields of the current index

    // Ranges over the leading fields of the current index; fewer values than index
    // fields give a range on part of the key. A Null in a range matches only Null.
    void setRange(const QVariantList& start, const QVariantList& end);
    void cancelRange();

    // FindKey: exact match of the leading index fields; moves there and answers true,
    // else stays and answers false. FindNearest: first row whose key is >= the values.
    bool findKey(const QVariantList& values);
    void findNearest(const QVariantList& values);
    // Locate over any fields; Null matches only Null. Moves and answers true when found.
    bool locate(const QStringList& fields, const QVariantList& values, int options = 0);
    // Reads resultField of the first row matching, without moving; null QVariant when none.
    QVariant lookup(const QStringList& fields, const QVariantList& values, const QString& resultField);
    // lookup() answers what it answered before from memory, until the table is
    // closed, refreshed or written through or forgetLookups() is called: for lists that stay
    // put while one record is entered.
    bool cacheLookups = false;
    void forgetLookups();
    // As forgetLookups(), but the keys last asked by one field (up to 63) are
    // read again, all in one statement sent with the next one (where that saves
    // a round trip) and taken by the first lookup that follows and is not known:
    // a list kept open across records reads its rows anew once per record.
    void renewLookups();
    // Reads into that memory, with one statement, the rows whose `field` holds
    // each of `keys` not asked yet: the lookups of a page of rows. Only for an
    // integer field with a unique index of its own (one row per key); nothing otherwise.
    void cacheLookupRows(const QString& field, const QVariantList& keys);

    void refresh() override;

    // Filter in the expression syntax of the windows, e.g.
    // "(AccountType = 4) AND (Suspended <> true)"; applied while `filtered` is set.
    void setFilter(const QString& expression);  // throws SqlError for a bad expression
    QString filter() const;
    void setFiltered(bool on);
    bool filtered() const;

    // Master/detail: this table shows the rows whose leading index fields equal the
    // master's current values of masterFields; follows the master as it scrolls.
    void setMasterSource(Dataset* master, const QStringList& masterFields);

    // Whole-table operations.
    void lockTable();    // TableLockRefused when another session holds it or edits a record
    void unlockTable();
    void emptyTable();   // deletes every row (in the current transaction when there is one)
    void flushBuffers();

    // Import of delimited text (see TextImport.h); returns the rows imported.
    qint64 importTable(const QString& path, QChar delimiter, const QStringList& fieldNames,
                       const std::function<void(int percent)>& progress = {});

protected:
    std::vector<FieldDef> doOpen() override;
    void doClose() override;
    qint64 doCount() override;
    void doFetch(qint64 start, int count, std::vector<Row>& out) override;
    Row doInsertRow(const QVariantList& values) override;
    void doUpdateRow(const Row& before, const QVariantList& values) override;
    void doDeleteRow(const Row& row) override;
    bool doLockRow(const Row& row) override;
    void doUnlockRow(const Row& row) override;
    std::optional<Row> doReread(const Row& row) override;
    qint64 doPositionOf(const Row& row) override;
    bool doFetchAfter(const Row& from, int count, std::vector<Row>& out) override;
    bool doFetchBefore(const Row& from, int count, std::vector<Row>& out) override;
    bool doFetchAround(const Row& from, int count, std::vector<Row>& before, std::vector<Row>& after) override;
    bool doFetchesByKey() const override { return true; }
    bool doContains(const Row& row) override;
    void doInitRecord(QVariantList& values) override;
    // A count reads every row of the range: a grid announces pages instead.
    bool doCountIsCheap() const override { return false; }
    // A screenful; whether a set reaches further is asked without reading it.
    int doFirstPageSize() const override;
    std::optional<bool> doHasRowAt(qint64 position) override;

private:
    struct Impl;
    std::unique_ptr<Impl> t_;
};

}  // namespace vorlix::engine
