// A statement of the program's dialect: translated for the backend, read in
// pages by re-running it with LIMIT/OFFSET (no read statement stays open
// between calls, except through one cursor during a SequentialRead), or
// executed, including SELECT ... INTO a memory table.
#include "Query.h"

#include "Database.h"
#include "internal/ResultColumns.h"
#include "sql/TranslationCache.h"

#include <QHash>
#include <algorithm>
#include <climits>

namespace vorlix::engine {

namespace {

// The rows read on opening: about what a window shows at once.
constexpr int kShownRows = 30;
// The rows a grid announces at first (see DatasetTableModel).
constexpr int kGridRows = 50;
// A grouped result up to this size is read whole on opening and its pages
// served from it: running it again for a page would compute it whole again.
constexpr int kWholeRows = 1000;

}  // namespace

struct Query::Impl {
    // Parameter values by slot. A posting sets the same names row after row:
    // a name as its caller spells it finds its slot in one lookup, and the
    // translation's parameters keep theirs, gathered without any.
    std::vector<QVariant> params;
    QHash<QString, int> slotByKey;       // by the name in lower case, without its colon
    QHash<QString, int> slotBySpelling;  // by the name as callers spell it
    ResultColumns columns;
    std::shared_ptr<const sql::TableBoundTranslation> made;  // where `translation` came from
    QStringList madeFrom;         // the statement's lines `made` was asked for
    quint64 madeOpening = 0;      // over which opening of the database
    quint64 madeGeneration = 0;   // in which schema generation of it
    sql::Translation translation;
    std::vector<int> paramSlots;  // the translation's parameters, in order
    QVariantList values;
    QStringList knownFields;     // fields of the tables the statement names
    std::vector<Row> firstPage;  // read while opening, handed to the first fetch
    std::vector<Row> whole;      // a grouped result's first rows, read on opening and on refresh
    // The number of rows when opening found the end of the set: later pages
    // past it are known to be empty without running the statement again.
    std::optional<qint64> rowsAtOpen;
    qint64 rowsSeen = 0;  // rows opening found, read or stepped over
    qint64 rowsRead = 0;  // rows opening read and kept (the first page or the grouped result)
    qint64 stepped = 0;   // rows the last page found, read or stepped over
    qint64 rowsAffected = 0;

    static QString key(const QString& name) { return (name.startsWith(':') ? name.mid(1) : name).toLower(); }
    int slotOfKey(const QString& key) {
        auto found = slotByKey.constFind(key);
        if (found == slotByKey.cend()) {
            found = slotByKey.insert(key, int(params.size()));
            params.emplace_back();
        }
        return *found;
    }
    int slotOf(const QString& name) {
        auto found = slotBySpelling.constFind(name);
        if (found == slotBySpelling.cend())
            found = slotBySpelling.insert(name, slotOfKey(key(name)));
        return *found;
    }

    // The cursor of a sequential read, positioned before row `cursorAt`.
    bool sequential = false;
    std::unique_ptr<Statement> cursor;
    qint64 cursorAt = 0;

    void dropCursor() {
        if (cursor)
            cursor->reset();
        cursor.reset();
    }

    // Continues the open cursor when `start` is where it stopped, stepping on
    // past rows not asked for; a fetch of earlier rows (a grid painting what it
    // shows meanwhile) is read by position and leaves the cursor where it is.
    void readOn(Connection& c, qint64 start, int count, std::vector<Row>& out) {
        if (cursor && start < cursorAt) {
            auto rows = resultPage(c, start, count, false);
            out.insert(out.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
            return;
        }
        if (!cursor) {
            cursor = c.prepareOwned(cursorText());
            cursor->bindAll(values);
            cursorAt = 0;
        }
        for (; cursorAt < start; ++cursorAt)
            if (!cursor->step())
                return;
        for (int n = 0; n < count && cursor->step(); ++n)
            out.push_back(Row{columns.read(*cursor), cursorAt++});
    }

    // Opens the cursor of a sequential read and reads its first `count` rows
    // with the result's layout; the read goes on from there.
    std::vector<Row> openCursor(Connection& c, int count) {
        cursor = c.prepareOwned(cursorText());
        cursor->bindAll(values);
        cursorAt = 0;
        std::vector<Row> rows;
        try {
            bool hasRow = cursor->step();
            columns = ResultColumns::describe(*cursor, hasRow, knownFields);
            while (hasRow) {
                rows.push_back(Row{columns.read(*cursor), cursorAt++});
                if (int(rows.size()) == count)
                    break;
                hasRow = cursor->step();
            }
        } catch (...) {
            dropCursor();
            throw;
        }
        return rows;
    }

    // A statement run again (a posting's insert per row, a window reopened)
    // takes its kept translation; only the values are gathered anew.
    // `gather`: take the values of the named parameters now.
    // The same lines (not changed since: a change detaches them) over the same
    // connection in the same schema generation are the same kept translation,
    // found without joining and looking the text up again: a statement run
    // per row or per group of rows pays for that once.
    void translate(Database& db, const QStringList& lines, bool gather = true) {
        const quint64 generation = db.connection().schemaGeneration();
        if (!made || !made->kept || !lines.isSharedWith(madeFrom) || db.openings() != madeOpening ||
            generation != madeGeneration) {
            keep(db.translation(lines.join('\n')));
            madeFrom = lines;
            madeOpening = db.openings();
            madeGeneration = generation;
        }
        if (!gather)
            return;
        values.clear();
        values.reserve(qsizetype(paramSlots.size()));
        for (const int slot : paramSlots)
            values << params[size_t(slot)];
    }

    void keep(std::shared_ptr<const sql::TableBoundTranslation> kept) {
        if (kept != made) {
            made = std::move(kept);
            translation = made->translation;
            knownFields = made->tableFields;
            paramSlots.clear();
            for (const auto& name : translation.paramNames)
                paramSlots.push_back(slotOfKey(key(name)));
        }
    }

    // The result's `count` rows from `start`: the statement itself takes the
    // LIMIT where it can (a subquery costs SQLite a copy of every row).
    std::vector<Row> resultPage(Connection& c, qint64 start, int count, bool describe, int read = INT_MAX) {
        if (translation.pageText.isEmpty())
            return page(c, wrapped(translation.text), start, count, describe, read);
        const auto& top = translation.top;
        const int rows = top ? int(std::clamp<qint64>(*top - start, 0, count)) : count;
        return page(c, translation.pageText, start, rows, describe, read);
    }

    static QString wrapped(const QString& select) { return "SELECT * FROM (" + select + ") vorlix_q"; }
    // Reads a grouped result for every page, whole when it has up to kWholeRows rows.
    void readWhole(Connection& c, bool describe) {
        whole = resultPage(c, 0, kWholeRows + 1, describe);
        rowsSeen = rowsRead = qint64(whole.size());
        if (rowsSeen <= kWholeRows)
            rowsAtOpen = rowsSeen;
    }

    // The statement a sequential read steps through, wrapped as its pages are.
    QString cursorText() const {
        return translation.pageText.isEmpty() ? wrapped(translation.text) : translation.text;
    }

    // The layout a window's statement had when it last opened, while the
    // schema and the statement's translation stay as they were: a window
    // reopened for another order or limit reads it once.
    struct KeptLayout {
        ResultColumns columns;
        QString select;
        const sql::TableBoundTranslation* madeBy = nullptr;
        quint64 schemaGeneration = 0;
    };
    std::optional<KeptLayout> keptLayout;

    void describeOnce(const Connection& c, const Statement& st, const QString& select, bool hasRow) {
        const quint64 generation = c.schemaGeneration();
        if (keptLayout && keptLayout->madeBy == made.get() && keptLayout->schemaGeneration == generation &&
            keptLayout->select == select) {
            columns = keptLayout->columns;
            return;
        }
        columns = ResultColumns::describe(st, hasRow, knownFields);
        if (columns.typesFromTables)
            keptLayout = KeptLayout{columns, select, made.get(), generation};
        else
            keptLayout.reset();
    }

    // Runs `select` for `count` rows from `start`, reading its layout when
    // asked; rows after the first `read` are stepped over without reading them.
    std::vector<Row> page(Connection& c, const QString& select, qint64 start, int count, bool describe,
                          int read = INT_MAX) {
        // On a line of its own: a comment ending the statement ends there. The
        // first page's count is written out: a server plans a bound LIMIT for an
        // unknown count and then plans the statement again on every run.
        Statement& st = c.prepare(start == 0 ? select + "\nLIMIT " + QString::number(count)
                                             : select + "\nLIMIT ? OFFSET ?");
        st.bindAll(start == 0 ? values : values + QVariantList{qint64(count), start});
        std::vector<Row> rows;
        rows.reserve(size_t(std::min(count, read)));
        stepped = 0;
        try {
            bool hasRow = st.step();
            if (describe)
                describeOnce(c, st, select, hasRow);
            for (; hasRow; hasRow = st.step(), ++stepped)
                if (stepped < read)
                    rows.push_back(Row{columns.read(st), start + stepped});
        } catch (...) {
            st.reset();
            throw;
        }
        st.reset();
        return rows;
    }
};

Query::Query(Database& db) : Dataset(db), q_(std::make_unique<Impl>()) {
    readOnly = true;
}

Query::~Query() {
    close();
}

void Query::setSql(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    sql = lines.split(u'\n');
}

void Query::setParam(const QString& paramName, const QVariant& value) {
    q_->params[size_t(q_->slotOf(paramName))] = value;
}

QVariant Query::param(const QString& paramName) const {
    const auto found = q_->slotByKey.constFind(Impl::key(paramName));
    return found == q_->slotByKey.cend() ? QVariant() : q_->params[size_t(*found)];
}

void Query::clearParams() {
    for (QVariant& value : q_->params)
        value = QVariant();
}

qint64 Query::execSql() {
    q_->translate(database(), sql);
    return runTranslated();
}

qint64 Query::execSql(const QVariantList& values) {
    q_->translate(database(), sql, false);
    if (values.size() != q_->translation.paramNames.size())
        throw EngineError(SqlError, QString("The statement has %1 parameters, %2 values were given")
                                        .arg(q_->translation.paramNames.size())
                                        .arg(values.size()));
    q_->values = values;
    return runTranslated();
}

qint64 Query::runTranslated() {
    Connection& c = database().connection();
    const auto& tr = q_->translation;
    QString statement = tr.text;
    if (!tr.intoMemoryTable.isEmpty()) {
        // The memory table takes the select's columns; an earlier one of that name is replaced.
        q_->page(c, Impl::wrapped(tr.selectForInto), 0, 1, true);
        TableDef def;
        def.name = "\\Memory\\" + tr.intoMemoryTable;
        def.fields = q_->columns.fields;
        if (database().tableExists(def.name))
            database().dropTable(def.name);
        database().createTable(def);
        // Naming the columns leaves the new table's row id column to the backend. A
        // source row id ("SELECT *" over a table without AutoInc) is left out by
        // selecting the named columns, which are then table columns.
        QStringList targets;
        for (const auto& f : def.fields)
            targets << c.quoteIdentifier(f.name);
        const QString select =
            q_->columns.skippedRowId
                ? QString("SELECT %1 FROM (%2) vorlix_q").arg(targets.join(", "), tr.selectForInto)
                : tr.selectForInto;
        statement =
            QString("INSERT INTO %1 (%2) %3").arg(c.physicalName(def.name), targets.join(", "), select);
    }
    Statement& st = c.prepare(statement);
    st.bindAll(q_->values);
    try {
        st.step();
        q_->rowsAffected = st.rowsAffected();
    } catch (...) {
        st.reset();
        throw;
    }
    st.reset();
    return q_->rowsAffected;
}

void Query::execSqlWithNext() {
    q_->translate(database(), sql);
    if (!q_->translation.intoMemoryTable.isEmpty() || mayChangeSchema(q_->translation.text)) {
        execSql();
        return;
    }
    Statement& st = database().connection().prepare(q_->translation.text);
    st.bindAll(q_->values);
    st.runWithNext();
    q_->rowsAffected = -1;
}

qint64 Query::rowsAffected() const {
    return q_->rowsAffected;
}

QString Query::translatedSql() const {
    q_->translate(database(), sql);
    return q_->translation.text;
}

std::vector<FieldDef> Query::doOpen() {
    q_->translate(database(), sql);
    if (!q_->translation.returnsRows)
        throw EngineError(SqlError, "The statement does not return a result set");
    q_->rowsAtOpen.reset();
    if (q_->sequential) {
        // Opened inside a sequential read: the first page comes from the read's cursor.
        q_->firstPage = q_->openCursor(database().connection(), kShownRows);
        q_->rowsSeen = q_->rowsRead = qint64(q_->firstPage.size());
        if (q_->rowsSeen < kShownRows)
            q_->rowsAtOpen = q_->rowsSeen;
        return q_->columns.fields;
    }
    if (q_->translation.grouped) {
        q_->readWhole(database().connection(), true);
        return q_->columns.fields;
    }
    // The rows shown first are read; the rest of a grid's first rows and one
    // more are only stepped over, so that a set ending there is known to.
    q_->firstPage = q_->resultPage(database().connection(), 0, kGridRows + 1, true, kShownRows);
    q_->rowsSeen = q_->stepped;
    q_->rowsRead = qint64(q_->firstPage.size());
    if (q_->rowsSeen <= kGridRows)
        q_->rowsAtOpen = q_->rowsSeen;
    return q_->columns.fields;
}

void Query::doClose() {
    q_->dropCursor();
    q_->firstPage.clear();
    q_->whole.clear();
    q_->rowsAtOpen.reset();
    q_->rowsSeen = q_->rowsRead = 0;
    q_->columns = {};
}

void Query::refresh() {
    // Rows written since opening count again.
    q_->firstPage.clear();
    q_->whole.clear();
    q_->rowsAtOpen.reset();
    q_->rowsSeen = q_->rowsRead = 0;
    if (active() && q_->translation.grouped && !q_->sequential)
        q_->readWhole(database().connection(), false);
    Dataset::refresh();
}

qint64 Query::doCount() {
    if (q_->rowsAtOpen)
        return *q_->rowsAtOpen;
    Statement& st =
        database().connection().prepare("SELECT COUNT(*) FROM (" + q_->translation.text + ") vorlix_q");
    st.bindAll(q_->values);
    const qint64 n = st.step() ? st.column(0).toLongLong() : 0;
    st.reset();
    return n;
}

void Query::doFetch(qint64 start, int count, std::vector<Row>& out) {
    if (q_->rowsAtOpen && start >= *q_->rowsAtOpen)
        return;
    const qint64 held = qint64(q_->whole.size());
    if (start < held && (start + count <= held || q_->rowsAtOpen)) {
        const auto from = q_->whole.begin() + start;
        out.insert(out.end(), from, from + std::min<qint64>(count, held - start));
        return;
    }
    const qint64 opened = qint64(q_->firstPage.size());
    if (start == 0 && opened > 0 && (opened >= count || q_->rowsAtOpen == opened)) {
        const int served = std::min(count, int(q_->firstPage.size()));
        out.insert(out.end(), std::make_move_iterator(q_->firstPage.begin()),
                   std::make_move_iterator(q_->firstPage.begin() + served));
        q_->firstPage.clear();
        return;
    }
    q_->firstPage.clear();
    if (q_->sequential) {
        try {
            q_->readOn(database().connection(), start, count, out);
        } catch (...) {
            q_->dropCursor();
            throw;
        }
        return;
    }
    auto rows = q_->resultPage(database().connection(), start, count, false);
    out.insert(out.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
}

int Query::doFirstPageSize() const {
    return kShownRows;
}

std::optional<bool> Query::doHasRowAt(qint64 position) {
    if (q_->rowsAtOpen)
        return position < *q_->rowsAtOpen;
    return position < q_->rowsSeen ? std::optional<bool>(true) : std::nullopt;
}

bool Query::doSequentialRead(bool on) {
    const bool started = on && !q_->sequential;
    q_->sequential = on;
    if (!on)
        q_->dropCursor();
    // Rows given before came from the statement run on opening (or for a
    // page): unless that run read the whole set, they are read again from the
    // cursor, whose run gives every row.
    if (!started || !active() || (q_->rowsAtOpen && *q_->rowsAtOpen <= q_->rowsRead))
        return false;
    q_->firstPage.clear();
    q_->whole.clear();
    q_->rowsAtOpen.reset();
    q_->rowsSeen = q_->rowsRead = 0;
    return true;
}

// Results are read-only: Dataset refuses editing before these are reached.
Dataset::Row Query::doInsertRow(const QVariantList&) {
    throw EngineError(InvalidState, "Query result is read-only");
}
void Query::doUpdateRow(const Row&, const QVariantList&) {
    throw EngineError(InvalidState, "Query result is read-only");
}
void Query::doDeleteRow(const Row&) {
    throw EngineError(InvalidState, "Query result is read-only");
}
bool Query::doLockRow(const Row&) {
    return false;
}
void Query::doUnlockRow(const Row&) {}

// A result row's identity is its position, valid until the query is reopened.
std::optional<Dataset::Row> Query::doReread(const Row& row) {
    if (const qint64 at = row.rowId.toLongLong(); at >= 0 && at < qint64(q_->whole.size()))
        return q_->whole[size_t(at)];
    auto rows = q_->resultPage(database().connection(), row.rowId.toLongLong(), 1, false);
    return rows.empty() ? std::nullopt : std::optional<Row>(rows.front());
}

qint64 Query::doPositionOf(const Row& row) {
    return row.rowId.isNull() ? -1 : row.rowId.toLongLong();
}

}  // namespace vorlix::engine
