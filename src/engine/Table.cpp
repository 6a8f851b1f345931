// A cursor over one table: the open/exclusive and record locks, the current
// index, the conditions that narrow it (range, filter, master record) and the
// searches that move it. The statements themselves are built by TableSql.
#include "Table.h"

#include "Database.h"
#include "TextImport.h"
#include "internal/FieldValue.h"
#include "internal/TableSql.h"
#include "platform/Gettext.h"
#include "sql/Filter.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <charconv>
#include <memory>

namespace vorlix::engine {

struct Table::Impl : DatasetObserver {
    explicit Impl(Table& t) : self(t) {}

    Table& self;
    QString requestedName;
    std::optional<TableSql> sql;
    // The statements of the last opening, taken up again by the next one of
    // the same table and layout: a list closed and reopened builds nothing.
    std::optional<TableSql> closedSql;
    quint64 closedOpening = 0;  // the database's opening closedSql was built over
    int tableId = 0;
    LockMode openMode = LockMode::Shared;
    int tableLocks = 0;
    QString indexName;
    std::optional<std::pair<QVariantList, QVariantList>> range;
    QString filterText;
    bool filtered = false;
    SqlCondition filterCondition;
    Dataset* master = nullptr;
    QStringList masterFields;
    // Rows found by lookup() (empty: none) by question, while cacheLookups;
    // the last question answered apart, as a grid row asks it once per field.
    struct LookupCache {
        QHash<QString, QVariantList> rows;
        QStringList lastFields;
        QVariantList lastValues, lastRow;
        // The keys last asked by one field, oldest first. After renew() they are
        // read again in one statement, sent ahead with the next one where that
        // saves a round trip, else with the first lookup not known.
        static constexpr int kRecentKeys = 63;
        QString recentField;
        int recentAt = -1;  // its read column; -1: its lookups are not renewed
        struct Recent {
            qint64 key;  // stored form
            QString question;
        };
        QList<Recent> recent;
        bool renewing = false;
        struct Ahead {
            std::shared_ptr<const RowsAhead> rows;
            int at = -1;  // the key's column
            QHash<qint64, QString> asked;
        };
        std::optional<Ahead> ahead;
        void clear() {
            rows.clear();
            lastFields.clear();
            recentField.clear();  // the table may open next with other read columns
            recentAt = -1;
            recent.clear();
            renewing = false;
            ahead.reset();
        }
        void renew() {
            rows.clear();
            lastFields.clear();
            renewing = !recent.isEmpty();
            ahead.reset();
        }
        void noteAsked(qint64 key, const QString& question) {
            recent.removeIf([&](const Recent& r) { return r.key == key && r.question == question; });
            recent.append({key, question});
            if (recent.size() > kRecentKeys)
                recent.removeFirst();
        }
        // By stored key, the questions of the recent keys not known.
        QHash<qint64, QString> unaskedRecent() const {
            QHash<qint64, QString> asked;
            for (const Recent& r : recent)
                if (!rows.contains(r.question))
                    asked.insert(r.key, r.question);
            return asked;
        }
        // Built for every row a grid shows: whole numbers are written without
        // a string of their own, as QString::number would write them.
        static QString question(const QStringList& fields, const QVariantList& values) {
            QString text;
            text.reserve(64);
            const auto appendNumber = [&text](qint64 n) {
                char digits[24];
                const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
                text += QLatin1StringView(digits, end - digits);
            };
            for (qsizetype i = 0; i < fields.size(); ++i) {
                if (i > 0)
                    text += QChar(0x1f);
                text += fields[i];
            }
            for (const QVariant& v : values) {
                text += QChar(0x1e);
                appendNumber(v.userType());
                text += QChar(':');
                const int type = v.typeId();
                const bool whole =
                    type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Short;
                if (whole && !v.isNull())
                    appendNumber(v.toLongLong());
                else
                    text += v.toString();
            }
            return text;
        }
    } lookups;
    // lookup()'s result fields' places in a read row while open: a grid asks
    // for each of them row after row.
    QHash<QString, int> resultAt;
    std::pair<QString, int> lastResultAt{{}, -1};  // the one asked last, without hashing its name
    int resultIndex(const QString& field) {
        if (lastResultAt.second >= 0 && field == lastResultAt.first)
            return lastResultAt.second;
        auto at = resultAt.constFind(field);
        if (at == resultAt.cend())
            at = resultAt.insert(field, sql->readIndex(field));
        lastResultAt = {field, *at};
        return *at;
    }

    // The read column of `field` when lookups by it may be read many at once
    // (an integer field with a unique index of its own), else -1. The last
    // field's answer is kept: a grid asks it with every page.
    mutable std::pair<QString, int> lastKeyColumn{{}, -1};
    int lookupKeyColumn(const QString& field) const {
        if (!lastKeyColumn.first.isNull() && field == lastKeyColumn.first)
            return lastKeyColumn.second;
        lastKeyColumn = {field, findLookupKeyColumn(field)};
        return lastKeyColumn.second;
    }
    int findLookupKeyColumn(const QString& field) const {
        const TableDef& def = sql->def();
        const FieldDef* f = def.field(field);
        const bool integer = f && (f->type == FieldType::Integer || f->type == FieldType::Smallint ||
                                   f->type == FieldType::AutoInc);
        const bool unique = f && std::any_of(def.indexes.begin(), def.indexes.end(), [f](const IndexDef& ix) {
            return (ix.primary || ix.unique) && ix.fields.size() == 1 &&
                   ix.fields.front().compare(f->name, Qt::CaseInsensitive) == 0;
        });
        return integer && unique ? sql->readIndex(f->name) : -1;
    }
    // Keys of a page's rows, next to each other, mostly the same whole number.
    static bool sameKey(const QVariant& a, const QVariant& b) {
        if (a.typeId() == QMetaType::LongLong && b.typeId() == QMetaType::LongLong)
            return *static_cast<const qint64*>(a.constData()) == *static_cast<const qint64*>(b.constData());
        return a == b;
    }
    // By stored key, the question lookup() will ask, for the keys not known.
    QHash<qint64, QString> unaskedKeys(int at, const QString& field, const QVariantList& keys) const {
        const FieldDef& f = sql->readFields()[size_t(at)];
        QHash<qint64, QString> asked;
        QSet<qint64> seen;  // a page names a few keys many times: each is looked at once
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const QVariant& key = keys[i];
            if (key.isNull() || (i > 0 && sameKey(key, keys[i - 1])))
                continue;
            const QVariant stored = toFieldValue(f, key);
            if (stored.isNull() || seen.contains(stored.toLongLong()))
                continue;
            seen.insert(stored.toLongLong());
            const QString question = LookupCache::question({field}, {key});
            if (!lookups.rows.contains(question))
                asked.insert(stored.toLongLong(), question);
        }
        return asked;
    }
    // Padded to a multiple of eight with the last key: a few statement texts serve any number of keys.
    static QVariantList paddedKeys(const QHash<qint64, QString>& asked) {
        QVariantList values;
        for (auto it = asked.cbegin(); it != asked.cend(); ++it)
            values << it.key();
        while (values.size() % 8 != 0)
            values << values.last();
        return values;
    }
    // Keeps `key` of a lookup by `field` among the recent ones.
    void noteAsked(const QString& field, const QVariant& key, const QString& question) {
        LookupCache& cache = lookups;
        if (field != cache.recentField) {
            cache.recentField = field;
            cache.recentAt = lookupKeyColumn(field);
            cache.recent.clear();
        }
        if (cache.recentAt < 0 || key.isNull())
            return;
        QVariant stored;
        try {
            stored = toFieldValue(sql->readFields()[size_t(cache.recentAt)], key);
        } catch (const EngineError&) {
            return;  // a key the field cannot hold: nothing to read again
        }
        if (!stored.isNull())
            cache.noteAsked(stored.toLongLong(), question);
    }
    void keepLookupRows(std::vector<StoredRow>& rows, int at, QHash<qint64, QString> asked) {
        for (StoredRow& row : rows)
            if (const qint64 key = row.values[at].toLongLong(); asked.contains(key))
                lookups.rows.insert(asked.take(key), std::move(row.values));
        for (const QString& question : std::as_const(asked))
            lookups.rows.insert(question, QVariantList());  // none holds it
    }
    // The rows of the last renewal: those sent ahead when they have arrived,
    // else read now with `fields` = `values`.
    void takeRenewal(const QStringList& fields, const QVariantList& values) {
        lookups.renewing = false;
        std::optional<LookupCache::Ahead> ahead = std::move(lookups.ahead);
        lookups.ahead.reset();
        if (ahead && ahead->rows->arrived) {
            std::vector<StoredRow> rows;
            for (const QVariantList& columns : ahead->rows->rows)
                rows.push_back(sql->rowOf(columns));
            keepLookupRows(rows, ahead->at, std::move(ahead->asked));
        } else if (fields.size() == 1 && fields.front() == lookups.recentField && lookups.recentAt >= 0) {
            QHash<qint64, QString> asked = lookups.unaskedRecent();
            asked.insert(unaskedKeys(lookups.recentAt, fields.front(), values));
            std::vector<StoredRow> rows;
            sql->fetchIn(sql->readFields()[size_t(lookups.recentAt)].name, paddedKeys(asked), rows);
            keepLookupRows(rows, lookups.recentAt, std::move(asked));
        }
    }

    // The detail follows its master as it moves or changes.
    void datasetScrolled(Dataset&) override { followMaster(); }
    void datasetLayoutChanged(Dataset&) override { followMaster(); }
    void followMaster() {
        applyCondition();
        self.reopenRows();
    }

    LockKey key(LockKind kind, qint64 row = 0) const { return {tableId, kind, row}; }
    const IndexDef* index() const {
        const IndexDef* ix = sql->def().index(indexName);
        if (ix == nullptr && !indexName.isEmpty())
            throw EngineError(InvalidState,
                              QString("Index %1 not found in table %2").arg(indexName, sql->def().name));
        return ix;
    }

    // Values given for the leading fields of the current index, in stored form.
    QVariantList keyValues(const QVariantList& values) const {
        const QStringList fields = index() ? index()->fields : QStringList();
        QVariantList out;
        for (int i = 0; i < values.size() && i < fields.size(); ++i)
            out << toFieldValue(*sql->def().field(fields[i]), values[i]);
        return out;
    }

    void compileFilter() {
        filterCondition = {};
        if (filterText.trimmed().isEmpty() || !sql)
            return;
        const TableDef& def = sql->def();
        const auto f =
            sql::translateFilter(filterText, sql->connection().backend(), [&def](const QString& n) {
                const FieldDef* fd = def.field(n);
                return fd ? std::optional<FieldDef>(*fd) : std::nullopt;
            });
        filterCondition = {f.condition, f.values};
    }

    SqlCondition masterCondition() const {
        if (master == nullptr)
            return {};
        if (!master->active())
            return {"1=0", {}};
        QVariantList values;
        for (const auto& f : masterFields)
            values << master->fieldByName(f).value();
        return sql->indexOrder().equal(keyValues(values));
    }

    // What a range's condition text depends on besides the order: which of
    // its values are Null and how many leading ones start and end share.
    struct RangeShape {
        const IndexDef* index = nullptr;
        QList<bool> startNulls, endNulls;
        qsizetype common = 0;
        bool operator==(const RangeShape&) const = default;
    };
    // The text of the last range condition built, by its shape: a report
    // ranging a table row after row binds new values into the same text.
    mutable std::optional<std::pair<RangeShape, QString>> lastRangeText;

    static QList<bool> nullsOf(const QVariantList& values) {
        QList<bool> nulls;
        nulls.reserve(values.size());
        for (const QVariant& v : values)
            nulls << v.isNull();
        return nulls;
    }

    SqlCondition rangeCondition() const {
        if (!range)
            return {};
        const QVariantList start = keyValues(range->first), end = keyValues(range->second);
        // The leading fields where start and end agree are stated as equalities too,
        // so that the backend narrows the rows by the index instead of scanning.
        qsizetype common = 0;
        while (common < start.size() && common < end.size() && start[common].isNull() == end[common].isNull() &&
               start[common] == end[common])
            ++common;
        RangeShape shape{index(), nullsOf(start), nullsOf(end), common};
        if (lastRangeText && lastRangeText->first == shape) {
            // The values in the order the parts bind them: the equalities
            // their values not Null, the seek bound, then before and after.
            QVariantList values;
            for (qsizetype i = 0; i < common; ++i)
                if (!start[i].isNull())
                    values << start[i];
            values += rangeSeek(start, common).values;
            values += KeyOrder::beyondValues(start) + KeyOrder::beyondValues(end);
            return {lastRangeText->second, values};
        }
        const KeyOrder& order = sql->indexOrder();
        const SqlCondition before = order.before(start);
        const SqlCondition after = order.after(end);
        SqlCondition condition =
            SqlCondition::all({common == 0 ? SqlCondition{} : order.equal(start.first(common)),
                               rangeSeek(start, common),
                               {QString("NOT (%1) AND NOT (%2)").arg(before.text, after.text),
                                before.values + after.values}});
        lastRangeText.emplace(std::move(shape), condition.text);
        return condition;
    }

    // The start's first value past the leading fields the range fixes, as a
    // bound the backend can seek by (the rows not before the start lie at or
    // beyond it): NOT (before) alone is an OR of branches the backend scans.
    // None for a Null value or a descending term, whose Nulls sort beyond.
    SqlCondition rangeSeek(const QVariantList& start, qsizetype fixed) const {
        const KeyOrder& order = sql->indexOrder();
        if (fixed >= start.size() || start[fixed].isNull() || order.terms[size_t(fixed)].descending)
            return {};
        const KeyTerm& term = order.terms[size_t(fixed)];
        return {term.compare + " >= ?", {start[fixed]}};
    }

    void applyCondition() {
        if (!sql)
            return;
        sql->setIndex(index());
        sql->setCondition(SqlCondition::all(
            {rangeCondition(), masterCondition(), filtered ? filterCondition : SqlCondition{}}));
    }

    // Condition matching `values` on `fields` as Locate and Lookup define it.
    SqlCondition matchCondition(const QStringList& fields, const QVariantList& values, int options) const {
        const Connection& c = sql->connection();
        std::vector<SqlCondition> parts;
        for (int i = 0; i < fields.size(); ++i) {
            const FieldDef* f = sql->def().field(fields[i]);
            if (f == nullptr)
                throw EngineError(FieldNotFound, QString("Field '%1' not found").arg(fields[i]));
            const QString column = c.quoteIdentifier(f->name);
            const bool text = f->type == FieldType::String || f->type == FieldType::Memo;
            const QString collate = text && (options & LocateCaseInsensitive) ? c.collateNoCase() : QString();
            const QVariant v = toFieldValue(*f, values.value(i));
            if (v.isNull())
                parts.push_back({column + " IS NULL", {}});
            else if (text && (options & LocatePartialKey)) {
                parts.push_back(
                    {QString("SUBSTR(%1, 1, %2)%3 = ?").arg(column).arg(v.toString().size()).arg(collate),
                     {v}});
                // SQLite's collations put a prefix before every text it starts: the
                // bound lets an index on the field seek instead of scanning to the match.
                if (c.backend() == Backend::SQLite)
                    parts.push_back({column + collate + " >= ?", {v}});
            }
            else
                parts.push_back({column + collate + " = ?", {v}});
        }
        return SqlCondition::all(parts);
    }

    // The fields read under readFields: those asked, the indexes' and the lookup keys'.
    QStringList fieldsRead(const TableDef& def) const {
        if (self.readFields.isEmpty())
            return {};
        if (!self.readOnly)
            throw EngineError(InvalidState,
                              QString("Table %1 reads some fields only and must be read-only").arg(def.name));
        QStringList names = self.readFields;
        for (const IndexDef& ix : def.indexes)
            names += ix.fields;
        for (const auto& f : self.fields())
            if (f->kind() == FieldKind::Lookup)
                names += f->keyFields;
        names.removeDuplicates();
        return names;
    }

    // For a search of the order's leading text field from its start: the
    // lower bound from which the rows found lie in order, so that the row found
    // and the rows after it are read together, and the rows under it (but the
    // Nulls). SQLite only, where a collation puts a prefix before every text it
    // starts (see matchCondition).
    struct SeekBound {
        SqlCondition from, below;
        int column = -1;  // the field's place in a row read
        QString prefix;
        bool caseInsensitive = false;

        // The first row from the bound starts with the text searched, as
        // matchCondition's SUBSTR compares it (the collation folds case).
        bool found(const StoredRow& row) const {
            const QString text = row.values.value(column).toString().left(prefix.size());
            return caseInsensitive ? text.toCaseFolded() == prefix.toCaseFolded() : text == prefix;
        }
    };
    std::optional<SeekBound> seekBound(const QStringList& fields, const QVariantList& values, int options) const {
        const KeyOrder& order = sql->indexOrder();
        if (sql->connection().backend() != Backend::SQLite || fields.size() != 1 || !(options & LocatePartialKey) ||
            order.terms.empty() || order.terms.front().descending)
            return std::nullopt;
        const KeyTerm& term = order.terms.front();
        if (lastSeek.field != fields.front() || lastSeek.options != options || lastSeek.compare != term.compare)
            lastSeek = seekShape(fields.front(), options, term);
        if (lastSeek.def == nullptr)
            return std::nullopt;
        const QVariant v = toFieldValue(*lastSeek.def, values.value(0));
        if (v.isNull())
            return std::nullopt;
        return SeekBound{{lastSeek.from, {v}}, {lastSeek.below, {v}}, lastSeek.column, v.toString(),
                         bool(options & LocateCaseInsensitive)};
    }
    // Whether a search of `field` may seek the order's first term, and the
    // bounds' texts: a picker asks the same search key after key.
    struct SeekShape {
        QString field, compare;  // the search and the order's first term asked of
        int options = 0;
        const FieldDef* def = nullptr;  // null: the search may not seek
        QString from, below;
        int column = -1;
    };
    mutable SeekShape lastSeek;  // of the open table's statements
    SeekShape seekShape(const QString& field, int options, const KeyTerm& term) const {
        SeekShape shape{field, term.compare, options, nullptr, {}, {}, -1};
        const Connection& c = sql->connection();
        const FieldDef* f = sql->def().field(field);
        const QString collate = options & LocateCaseInsensitive ? c.collateNoCase() : QString();
        if (f == nullptr || (f->type != FieldType::String && f->type != FieldType::Memo) ||
            term.column != c.quoteIdentifier(f->name) || term.compare != term.column + collate)
            return shape;
        shape.def = f;
        shape.from = term.compare + " >= ?";
        shape.below = term.compare + " < ?";
        shape.column = sql->readIndex(f->name);
        return shape;
    }

    Row toRow(const StoredRow& r) const { return Row{r.values, r.rowId}; }
    static Row toRow(StoredRow&& r) { return Row{std::move(r.values), std::move(r.rowId)}; }
    // The rows read, moved over.
    static void toRows(std::vector<StoredRow>& rows, std::vector<Row>& out, std::size_t from = 0) {
        out.reserve(out.size() + rows.size());
        for (std::size_t i = from; i < rows.size(); ++i)
            out.push_back(toRow(std::move(rows[i])));
    }

    void moveToStored(const StoredRow& row) { self.moveToRow(toRow(row)); }
};

Table::Table(Database& db, const QString& tableName) : Dataset(db), t_(std::make_unique<Impl>(*this)) {
    t_->requestedName = normaliseTableName(tableName);
}

Table::~Table() {
    // A destructor must not throw: a cursor closed while the server refuses
    // statements (an aborted transaction) still goes, its locks released later.
    try {
        close();
    } catch (const EngineError&) {
    }
    if (t_->master)
        t_->master->removeObserver(t_.get());
}

void Table::setTableName(const QString& tableName) {
    if (active())
        throw EngineError(InvalidState, "Cannot change the table of an open cursor");
    t_->requestedName = normaliseTableName(tableName);
}

QString Table::tableName() const {
    return t_->sql ? t_->sql->def().name : t_->requestedName;
}

const TableDef& Table::definition() const {
    if (!t_->sql)
        throw EngineError(InvalidState, QString("Table %1 is not open").arg(t_->requestedName));
    return t_->sql->def();
}

void Table::setIndexName(const QString& indexName) {
    if (active() && !indexName.isEmpty() && definition().index(indexName) == nullptr)
        throw EngineError(InvalidState,
                          QString("Index %1 not found in table %2").arg(indexName, tableName()));
    t_->indexName = indexName;
    if (!active())
        return;
    t_->applyCondition();
    refresh();
}

QString Table::indexName() const {
    return t_->indexName;
}

QStringList Table::indexFields() const {
    const IndexDef* ix = t_->sql ? t_->index() : nullptr;
    return ix ? ix->fields : QStringList();
}

void Table::setRange(const QVariantList& start, const QVariantList& end) {
    t_->range = std::make_pair(start, end);
    t_->applyCondition();
    reopenRows();
}

void Table::cancelRange() {
    t_->range.reset();
    t_->applyCondition();
    reopenRows();
}

bool Table::findKey(const QVariantList& values) {
    if (!active())
        throw EngineError(InvalidState, QString("Table %1 is not open").arg(tableName()));
    const auto row = t_->sql->first(t_->sql->indexOrder().equal(t_->keyValues(values)));
    if (!row)
        return false;
    t_->moveToStored(*row);
    return true;
}

void Table::findNearest(const QVariantList& values) {
    if (!active())
        throw EngineError(InvalidState, QString("Table %1 is not open").arg(tableName()));
    const SqlCondition before = t_->sql->indexOrder().before(t_->keyValues(values));
    const auto row = t_->sql->first({"NOT (" + before.text + ")", before.values});
    if (row)
        t_->moveToStored(*row);
    else
        last();
}

bool Table::locate(const QStringList& fields, const QVariantList& values, int options) {
    if (!active())
        throw EngineError(InvalidState, QString("Table %1 is not open").arg(tableName()));
    if (const auto seek = t_->seekBound(fields, values, options)) {
        // The row found and a screenful after it in one read; when it does not
        // start with the text, the search below answers. Another key typed
        // that finds the row already found leaves the rows shown as they are.
        std::vector<StoredRow> rows;
        bool found = false, shown = false;
        t_->sql->fetchFrom(seek->from, keyFramePage() + 1, rows, [&](const StoredRow& first) {
            found = seek->found(first);
            shown = found && standsOnFoundRow(first.rowId);
            return found && !shown;
        });
        if (shown)
            return true;
        if (found) {
            std::vector<StoredRow> above;
            t_->sql->fetchUnder(seek->below, keyFramePage(), above);
            std::vector<Row> after, before;
            Impl::toRows(rows, after, 1);
            Impl::toRows(above, before);
            moveToRow(Impl::toRow(std::move(rows.front())), std::move(after), std::move(before));
            return true;
        }
    }
    const auto row = t_->sql->first(t_->matchCondition(fields, values, options));
    if (!row)
        return false;
    t_->moveToStored(*row);
    return true;
}

QVariant Table::lookup(const QStringList& fields, const QVariantList& values, const QString& resultField) {
    if (!active())
        throw EngineError(InvalidState, QString("Table %1 is not open").arg(tableName()));
    const int result = t_->resultIndex(resultField);
    if (result < 0)
        throw EngineError(FieldNotFound, QString("Field '%1' not found").arg(resultField));
    if (!cacheLookups) {
        const auto row = t_->sql->first(t_->matchCondition(fields, values, 0));
        return row ? row->values[result] : QVariant();
    }
    // The whole row is kept, so that lookups of other fields of it ask nothing.
    Impl::LookupCache& cache = t_->lookups;
    if (cache.lastFields.isEmpty() || cache.lastFields != fields || cache.lastValues != values) {
        const QString question = Impl::LookupCache::question(fields, values);
        auto known = cache.rows.constFind(question);
        if (known == cache.rows.cend() && cache.renewing) {
            t_->takeRenewal(fields, values);
            known = cache.rows.constFind(question);
        }
        if (known == cache.rows.cend()) {
            const auto row = t_->sql->first(t_->matchCondition(fields, values, 0));
            known = cache.rows.insert(question, row ? row->values : QVariantList());
        }
        if (fields.size() == 1)
            t_->noteAsked(fields.front(), values.front(), question);
        cache.lastFields = fields;
        cache.lastValues = values;
        cache.lastRow = *known;
    }
    return cache.lastRow.value(result);
}

void Table::cacheLookupRows(const QString& field, const QVariantList& keys) {
    if (!active() || !cacheLookups)
        return;
    const int at = t_->lookupKeyColumn(field);
    if (at < 0)
        return;
    QHash<qint64, QString> asked = t_->unaskedKeys(at, field, keys);
    if (asked.size() < 2)
        return;  // one is asked as lookup() asks it
    std::vector<StoredRow> rows;
    t_->sql->fetchIn(t_->sql->readFields()[size_t(at)].name, Impl::paddedKeys(asked), rows);
    t_->keepLookupRows(rows, at, std::move(asked));
}

void Table::refresh() {
    t_->lookups.clear();  // rows written by others count again
    Dataset::refresh();
}

void Table::forgetLookups() {
    t_->lookups.clear();
}

void Table::renewLookups() {
    Impl::LookupCache& cache = t_->lookups;
    cache.renew();
    if (!cache.renewing || !active())
        return;
    const int at = cache.recentAt;
    if (at < 0)
        return;
    QHash<qint64, QString> asked = cache.unaskedRecent();
    const QVariantList keys = Impl::paddedKeys(asked);
    if (!keys.isEmpty())
        cache.ahead = Impl::LookupCache::Ahead{
            t_->sql->fetchInAhead(t_->sql->readFields()[size_t(at)].name, keys), at, std::move(asked)};
}

void Table::setFilter(const QString& expression) {
    const QString previous = t_->filterText;
    t_->filterText = expression;
    try {
        t_->compileFilter();
    } catch (...) {
        t_->filterText = previous;
        t_->compileFilter();
        throw;
    }
    if (t_->filtered) {
        t_->applyCondition();
        reopenRows();
    }
}

QString Table::filter() const {
    return t_->filterText;
}

void Table::setFiltered(bool on) {
    if (t_->filtered == on)
        return;
    t_->filtered = on;
    t_->applyCondition();
    reopenRows();
}

bool Table::filtered() const {
    return t_->filtered;
}

void Table::setMasterSource(Dataset* master, const QStringList& masterFields) {
    if (t_->master)
        t_->master->removeObserver(t_.get());
    t_->master = master;
    t_->masterFields = masterFields;
    if (master)
        master->addObserver(t_.get());
    t_->applyCondition();
    reopenRows();
}

void Table::lockTable() {
    if (!active())
        throw EngineError(InvalidState, QString("Table %1 is not open").arg(tableName()));
    if (!database().acquire(t_->key(LockKind::TableLock), LockMode::Exclusive, this))
        throw EngineError(TableLockRefused, _("Unable to lock table %1").arg(tableName()));
    ++t_->tableLocks;
}

void Table::unlockTable() {
    if (t_->tableLocks == 0)
        return;
    database().release(t_->key(LockKind::TableLock), LockMode::Exclusive, this);
    --t_->tableLocks;
}

void Table::emptyTable() {
    t_->lookups.clear();
    if (active()) {
        t_->sql->removeAll();
        reopenRows();
        return;
    }
    const auto def = database().tableDef(t_->requestedName);
    if (!def)
        throw EngineError(TableNotFound, _("Table %1 does not exist").arg(t_->requestedName));
    TableSql(database().connection(), *def).removeAll();
}

void Table::flushBuffers() {
    // Every write is already handed to the backend; outside a transaction it is durable on return.
}

qint64 Table::importTable(const QString& path, QChar delimiter, const QStringList& fieldNames,
                          const std::function<void(int percent)>& progress) {
    return importDelimitedText(*this, path, delimiter, fieldNames, progress);
}

std::vector<FieldDef> Table::doOpen() {
    const auto def = database().tableDef(t_->requestedName);
    if (!def)
        throw EngineError(TableNotFound, _("Table %1 does not exist").arg(t_->requestedName));
    t_->tableId = database().connection().tableId(def->name);
    t_->openMode = exclusive ? LockMode::Exclusive : LockMode::Shared;
    // The lock goes to a server with the open's first read.
    database().acquireWithNext(t_->key(LockKind::Open), t_->openMode, this,
                               EngineError(TableInUse, QString("Table %1 is in use").arg(def->name)));
    try {
        Connection& connection = database().connection();
        const QStringList read = t_->fieldsRead(*def);
        if (t_->closedSql && t_->closedOpening == database().openings() && t_->closedSql->def() == *def &&
            t_->closedSql->readFieldNames() == read)
            t_->sql.emplace(std::move(*t_->closedSql));
        else
            t_->sql.emplace(connection, *def, t_->indexName, read);
        t_->closedSql.reset();
        t_->lastSeek = {};
        t_->lastRangeText.reset();
        t_->resultAt.clear();
        t_->lastResultAt = {{}, -1};
        t_->lastKeyColumn = {{}, -1};
        t_->compileFilter();
        t_->applyCondition();
    } catch (...) {
        t_->sql.reset();
        database().release(t_->key(LockKind::Open), t_->openMode, this);
        throw;
    }
    return t_->sql->readFields();
}

void Table::doClose() {
    t_->lookups.clear();
    while (t_->tableLocks > 0)
        unlockTable();
    database().release(t_->key(LockKind::Open), t_->openMode, this);
    t_->closedSql.emplace(std::move(*t_->sql));
    t_->closedOpening = database().openings();
    t_->sql.reset();
}

qint64 Table::doCount() {
    return t_->sql->count();
}

void Table::doFetch(qint64 start, int count, std::vector<Row>& out) {
    std::vector<StoredRow> rows;
    t_->sql->fetch(start, count, rows);
    Impl::toRows(rows, out);
}

int Table::doFirstPageSize() const {
    // A shown grid says how many rows it needs. Otherwise a server's round trip
    // costs more than reading a grid's first rows with the first: there they
    // come at once, and the grid asks nothing more.
    if (gridRows() > 0)
        return gridRows();
    return database().connection().backend() == Backend::PostgreSQL ? Dataset::doFirstPageSize() : 25;
}

std::optional<bool> Table::doHasRowAt(qint64 position) {
    return t_->sql->hasRowAt(position);
}

Dataset::Row Table::doInsertRow(const QVariantList& values) {
    t_->lookups.clear();
    return t_->toRow(t_->sql->insert(values, insertsWithNext));
}

void Table::doUpdateRow(const Row& before, const QVariantList& values) {
    t_->lookups.clear();
    t_->sql->update(before.rowId, values);
}

void Table::doDeleteRow(const Row& row) {
    t_->lookups.clear();
    t_->sql->remove(row.rowId);
}

bool Table::doLockRow(const Row& row) {
    // A record lock also holds the table shared, so that LockTable waits for editors.
    if (!database().acquire(t_->key(LockKind::TableLock), LockMode::Shared, this))
        return false;
    if (database().acquire(t_->key(LockKind::Record, row.rowId.toLongLong()), LockMode::Exclusive, this))
        return true;
    database().release(t_->key(LockKind::TableLock), LockMode::Shared, this);
    return false;
}

void Table::doUnlockRow(const Row& row) {
    database().release(t_->key(LockKind::Record, row.rowId.toLongLong()), LockMode::Exclusive, this);
    database().release(t_->key(LockKind::TableLock), LockMode::Shared, this);
}

std::optional<Dataset::Row> Table::doReread(const Row& row) {
    const auto stored = t_->sql->byRowId(row.rowId);
    return stored ? std::optional<Row>(t_->toRow(*stored)) : std::nullopt;
}

qint64 Table::doPositionOf(const Row& row) {
    return t_->sql->positionOf(StoredRow{row.values, row.rowId});
}

bool Table::doFetchAfter(const Row& from, int count, std::vector<Row>& out) {
    std::vector<StoredRow> rows;
    t_->sql->fetchAfter(StoredRow{from.values, from.rowId}, count, rows);
    Impl::toRows(rows, out);
    return true;
}

bool Table::doFetchBefore(const Row& from, int count, std::vector<Row>& out) {
    std::vector<StoredRow> rows;
    t_->sql->fetchBefore(StoredRow{from.values, from.rowId}, count, rows);
    Impl::toRows(rows, out);
    return true;
}

bool Table::doFetchAround(const Row& from, int count, std::vector<Row>& before, std::vector<Row>& after) {
    if (t_->sql->connection().backend() != Backend::SQLite)
        return false;
    std::vector<StoredRow> above, below;
    t_->sql->fetchAround(StoredRow{from.values, from.rowId}, count, above, below);
    Impl::toRows(above, before);
    Impl::toRows(below, after);
    return true;
}

bool Table::doContains(const Row& row) {
    return t_->sql->contains(StoredRow{row.values, row.rowId});
}

void Table::doInitRecord(QVariantList& values) {
    // A detail record starts with its master's key.
    if (!t_->master || !t_->master->active())
        return;
    const QStringList fields = indexFields();
    for (int i = 0; i < t_->masterFields.size() && i < fields.size(); ++i) {
        const int at = definition().fieldIndex(fields[i]);
        values[at] =
            toFieldValue(definition().fields[at], t_->master->fieldByName(t_->masterFields[i]).value());
    }
}

}  // namespace vorlix::engine
