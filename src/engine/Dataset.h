// The cursor every window binds to: a current record over a table or a query
// result, with navigation, editing states and events. Rows are fetched in
// windows (pages), never loaded whole, so a grid over a million rows opens at once.
//
// States and the calls that move between them:
//
//            open()              edit()                post()/cancel()
//   Inactive ------> Browse  -----------> Edit   ----------------------> Browse
//            <------         -----------> Insert ---------------------->
//            close()        insert()/append()
//
// Errors: every refused action throws EngineError (or the exception thrown by an
// event handler); the dataset stays in the state it had before the call.
#pragma once

#include "EngineError.h"
#include "Field.h"

#include <QString>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorlix::engine {

class Database;

enum class DatasetState { Inactive, Browse, Edit, Insert };

// What an edit, post or delete error handler decides.
enum class ErrorAction { Fail, Abort, Retry };

// Observers are told about changes (the ui's DataSource is one). Calls happen
// after the change, on the thread that made it.
class DatasetObserver {
public:
    virtual ~DatasetObserver() = default;
    virtual void datasetStateChanged(Dataset&) {}
    virtual void datasetScrolled(Dataset&) {}             // current record moved
    virtual void datasetRecordChanged(Dataset&, Field*) {}  // a field of the current record changed (nullptr: all)
    virtual void datasetLayoutChanged(Dataset&) {}        // opened, closed, refreshed, filtered, re-sorted
};

using Bookmark = QVariant;  // opaque; valid until the row is deleted

class Dataset {
public:
    explicit Dataset(Database& db);
    virtual ~Dataset();
    Dataset(const Dataset&) = delete;
    Dataset& operator=(const Dataset&) = delete;

    Database& database() const { return db_; }
    QString name;  // component name ("tblCustomer"), used in messages

    void open();
    void close();
    bool active() const { return state_ != DatasetState::Inactive; }
    DatasetState state() const { return state_; }

    // Navigation. eof() is true after next() past the last row and on an empty set.
    void first();
    void last();
    void next();
    void prior();
    qint64 moveBy(qint64 distance);  // returns the distance moved
    bool eof() const;
    bool bof() const;
    bool isEmpty();
    qint64 recordCount();  // rows under the current filter and range
    // The number of rows, but at most `limit` where counting means reading the
    // whole set (a query, a table): a grid shows a big set's first rows without
    // waiting for its count.
    qint64 countAtMost(qint64 limit);
    qint64 recNo();        // 0-based position of the current row, -1 when empty
    void setRecNo(qint64 row);

    // Fields: the data fields in table or result order, then calculated and lookup fields.
    int fieldCount() const { return int(fields_.size()); }
    Field& field(int i) const { return *fields_.at(i); }
    Field& fieldByName(const QString& name) const;  // case-insensitive; throws FieldNotFound
    Field* findField(const QString& name) const;   // nullptr when absent
    // The same for a name written in the code (UTF-8), without building a QString.
    Field& fieldByName(const char* name) const;
    Field* findField(const char* name) const;
    Field& addCalculatedField(const FieldDef& def);  // before open()
    Field& addLookupField(const FieldDef& def, const QStringList& keyFields, Dataset& lookup,
                          const QStringList& lookupKeyFields, const QString& resultField);

    // Editing. edit() takes the record lock (retried by the session's settings, then
    // RecordLocked) and rereads the row (RecordChanged when it is gone).
    virtual void edit();
    virtual void insert();
    virtual void append();
    virtual void post();
    virtual void cancel();
    virtual void deleteRecord();
    // Inserts and posts one row whose values are given by data field position
    // (fewer values leave the later fields Null).
    void appendRecord(const QVariantList& values);
    // A field changed since edit() or insert(); the values onNewRecord gives a
    // new record do not count.
    bool modified() const { return modified_; }
    // The record being inserted was started by append(): it goes after the last row.
    bool appending() const { return state_ == DatasetState::Insert && appending_; }
    bool readOnly = false;

    Bookmark bookmark();
    void gotoBookmark(const Bookmark& b);  // throws RecordChanged when the row is gone
    bool bookmarkValid(const Bookmark& b);

    // Rereads the rows, keeping the current record when it still exists.
    virtual void refresh();

    // While disabled, observers are not told; enableControls() sends one layout change.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return disableCount_ > 0; }

    // The rows a grid over the dataset asks for first (0 until one says): what
    // it shows and one more. A dataset reading its first page on demand reads
    // that many, so that a list reads the rows it shows.
    void setGridRows(int rows) { gridRows_ = rows; }

    // Runs fn with row `row` made current for reading only (calculated fields
    // computed), then puts the current record back. Browse state only. For grids.
    void visitRow(qint64 row, const std::function<void()>& fn);

    // A current row found by key (locate, bookmark) on a dataset that reads by
    // key has no known position (learning it costs a count of the rows before
    // it); a grid reaches its neighbours by distance instead, until a move by
    // position (first, last, setRecNo) or a change of the rows ends the frame.
    // The current row's distance from the row found; nullopt without a frame.
    std::optional<qint64> keyFrameCurrent() const;
    quint64 keyFrameId() const;  // changes with every row found by key; 0 without a frame
    // How many of the rows at distances [from, from + limit) exist.
    qint64 keyFrameRows(qint64 from, qint64 limit);
    // visitRow for the row at `distance`; false when there is none.
    bool visitKeyFrameRow(qint64 distance, const std::function<void()>& fn);
    void moveToKeyFrameRow(qint64 distance);  // no move when there is none
    // The rows read first each way around a row found by key: what the grid
    // over the dataset shows at once (the grid tells it as it is sized).
    int keyFramePage() const { return keyFramePage_; }
    void setKeyFramePage(int rows) { keyFramePage_ = std::max(rows, 1); }

    void addObserver(DatasetObserver* o);
    void removeObserver(DatasetObserver* o);

    // Events. A handler refuses by throwing; the action then stops.
    using Event = std::function<void(Dataset&)>;
    Event beforeOpen, afterOpen, beforeClose, afterClose, beforeInsert, afterInsert, beforeEdit, afterEdit,
        beforePost, afterPost, beforeCancel, afterCancel, beforeDelete, afterDelete, onNewRecord, beforeScroll,
        afterScroll, onCalcFields;
    // Error events: called with the error of edit(), post() or deleteRecord(). Retry
    // repeats the action, Abort ends it silently, Fail rethrows. Unset: Fail.
    using ErrorEvent = std::function<ErrorAction(Dataset&, const EngineError&)>;
    ErrorEvent onEditError, onPostError, onDeleteError;

protected:
    // What a concrete dataset supplies. Rows are vectors of values, one per data field.
    struct Row {
        QVariantList values;
        QVariant rowId;  // identity for bookmarks, edits and locks (null for read-only results)
    };
    virtual std::vector<FieldDef> doOpen() = 0;  // prepares, returns the data fields
    virtual void doClose() = 0;
    virtual qint64 doCount() = 0;
    // Fills `out` with up to `count` rows starting at position `start` of the ordered set.
    virtual void doFetch(qint64 start, int count, std::vector<Row>& out) = 0;
    virtual Row doInsertRow(const QVariantList& values) = 0;  // returns the stored row
    virtual void doUpdateRow(const Row& before, const QVariantList& values) = 0;
    virtual void doDeleteRow(const Row& row) = 0;
    virtual bool doLockRow(const Row& row) = 0;  // false when another session holds it
    virtual void doUnlockRow(const Row& row) = 0;
    virtual std::optional<Row> doReread(const Row& row) = 0;  // nullopt when deleted
    virtual qint64 doPositionOf(const Row& row) = 0;  // -1 when not in the set
    // Navigation by key, for a current row found by key whose position is not
    // known (and would cost a count to learn): up to `count` rows right after
    // (before) `from`, nearest first. False when the dataset cannot do it.
    virtual bool doFetchAfter(const Row& from, int count, std::vector<Row>& out) { return false; }
    virtual bool doFetchBefore(const Row& from, int count, std::vector<Row>& out) { return false; }
    // Both in one read where the dataset can (before nearest first); false when it cannot.
    virtual bool doFetchAround(const Row& from, int count, std::vector<Row>& before, std::vector<Row>& after) {
        return false;
    }
    // True when doFetchAfter and doFetchBefore work.
    virtual bool doFetchesByKey() const { return false; }
    // Is the row still there and within the set (filter, range)?
    virtual bool doContains(const Row& row) { return doPositionOf(row) >= 0; }
    // Makes `row` current without learning its position (scroll events run).
    // `after` (`before`): the rows right after (before) it, read with it,
    // nearest first: up to keyFramePage() of them, fewer only at the end (start) of the set.
    void moveToRow(const Row& row, std::optional<std::vector<Row>> after = std::nullopt,
                   std::optional<std::vector<Row>> before = std::nullopt);
    // Browsing on the row last found by key (made current by moveToRow, not moved from since).
    bool standsOnFoundRow(const QVariant& rowId) const;
    // Fills a new record's values before onNewRecord (a detail table copies its master's key).
    virtual void doInitRecord(QVariantList& values) {}
    // Bulk reads from front to back (see SequentialRead): a dataset that pages
    // by re-running a statement may keep one cursor open between pages meanwhile.
    // Starting one, it answers true when the rows it gave before came from
    // another run of its statement: they are then read again from the cursor,
    // so that a row another workstation wrote in between is neither read twice nor missed.
    virtual bool doSequentialRead(bool on) {
        (void)on;
        return false;
    }
    // False when doCount costs as much as reading every row.
    virtual bool doCountIsCheap() const { return true; }
    // The rows read first on opening: about what a window shows at once.
    virtual int doFirstPageSize() const { return gridRows_ > 0 ? gridRows_ : 50; }
    int gridRows() const { return gridRows_; }
    // Whether the set has a row at `position`, when the dataset can tell without
    // reading the rows up to it; nullopt when it cannot.
    virtual std::optional<bool> doHasRowAt(qint64 position) {
        (void)position;
        return std::nullopt;
    }
    friend class SequentialRead;

    // For subclasses whose row set changed (index, range, filter, master record):
    // drops the cached rows and moves to the first row.
    void reopenRows();

    void notifyLayout();
    void notifyRecord(Field* f);
    const std::vector<std::unique_ptr<Field>>& fields() const { return fields_; }
    friend class Field;

private:
    void startInsert(bool atEnd);
    void beginSequentialRead();  // see SequentialRead

    struct Impl;
    std::unique_ptr<Impl> impl_;
    Database& db_;
    DatasetState state_ = DatasetState::Inactive;
    std::vector<std::unique_ptr<Field>> fields_;
    bool modified_ = false;
    bool appending_ = false;
    int disableCount_ = 0;
    int keyFramePage_ = 12;  // a picker's screenful until a grid tells
    int gridRows_ = 0;
};

// While it lives, a dataset read from its first row to its last keeps its
// backend cursor open between pages instead of re-running its statement for
// each page: a loop sees each row once, also when another workstation writes
// meanwhile (a query's rows read before it started are read again from the
// cursor; a table reads on by key). On SQLite the open cursor holds the file's
// read lock, so other workstations' writes wait until it ends: use it only
// around a bulk read.
class SequentialRead {
public:
    explicit SequentialRead(Dataset& dataset) : dataset_(dataset) { dataset_.beginSequentialRead(); }
    ~SequentialRead() { dataset_.doSequentialRead(false); }
    SequentialRead(const SequentialRead&) = delete;
    SequentialRead& operator=(const SequentialRead&) = delete;

private:
    Dataset& dataset_;
};

}  // namespace vorlix::engine
