// Statements over one table for the cursors (see TableSql.h).
#include "TableSql.h"

#include "FieldValue.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vorlix::engine {

namespace {

// Runs a statement to its end and returns its first column of the first row.
QVariant scalar(Statement& st, const QVariantList& values) {
    st.bindAll(values);
    // Without a row the result is an invalid QVariant, which hasRowAt() reads as "no row" and
    // count() would turn into 0.
    QVariant result = st.step() ? st.column(0) : QVariant();
    st.reset();
    return result;
}

}  // namespace

// The initialisers run in the order the members are declared: def_ takes over the definition
// first, and table_ and rowIdColumn_ then read def_, since `def` has been moved from by that
// point.
TableSql::TableSql(Connection& connection, TableDef def, const QString& indexName, const QStringList& readFields)
    : connection_(connection),
      def_(std::move(def)),
      table_(connection.physicalName(def_.name)),
      rowIdColumn_(connection.quoteIdentifier(connection.rowIdColumn(def_))),
      readNames_(readFields) {
    QStringList columns;
    for (const auto& f : def_.fields) {
        const bool read = readFields.isEmpty() || readFields.contains(f.name, Qt::CaseInsensitive);
        // Taken before readDefs_ grows, so it is the position this field is about to get. With
        // fields A, B, C and readFields {A, C}, readAt_ becomes 0, -1, 1 and readDefs_ holds A and
        // C.
        readAt_.push_back(read ? int(readDefs_.size()) : -1);
        if (!read)
            continue;
        fieldColumns_.push_back(int(readDefs_.size()));
        readDefs_.push_back(f);
        columns << connection_.quoteIdentifier(f.name);
    }
    // The row id is selected last, so its column number equals readDefs_.size(). readRow(),
    // rowOf() and readParts() count on that place.
    columns << rowIdColumn_;
    selectList_ = columns.join(", ");
    // Called directly rather than through setIndex(): index_ starts as nullptr, so for a table
    // without a matching index setIndex() would see no change and leave the ORDER BY texts empty.
    buildOrder(def_.index(indexName));
}

int TableSql::readIndex(const QString& fieldName) const {
    const int at = def_.fieldIndex(fieldName);
    // -1 stands both for a name the definition lacks and for a field that exists but was not
    // selected.
    return at < 0 ? -1 : readAt_[at];
}

KeyOrder TableSql::fieldOrder(const QStringList& fields, bool caseInsensitive) const {
    KeyOrder order;
    for (const auto& name : fields) {
        const FieldDef* f = def_.field(name);
        if (f == nullptr)
            throw EngineError(FieldNotFound, QString("Field '%1' not found").arg(name));
        const QString column = connection_.quoteIdentifier(f->name);
        // Only String fields get the collation. For them `compare` differs from `column`, and
        // buildOrder() uses that difference to tell a folded term. The direction stays ascending
        // here; buildOrder() sets it afterwards.
        const bool folded = caseInsensitive && f->type == FieldType::String;
        order.terms.push_back({column, folded ? column + connection_.collateNoCase() : column, false});
    }
    return order;
}

void TableSql::setIndex(const IndexDef* index) {
    // Compares pointers, not contents. Setting the same index again keeps the texts already built.
    if (index != index_)
        buildOrder(index);
}

// Rebuilds everything that depends on the order: the key terms, both ORDER BY clauses and the kept
// read texts. The insert texts hold no order and stay.
void TableSql::buildOrder(const IndexDef* index) {
    index_ = index;
    indexOrder_ = KeyOrder();
    orderFields_.clear();
    QStringList terms, reversed;
    if (index != nullptr) {
        indexOrder_ = fieldOrder(index->fields, index->caseInsensitive);
        for (int i = 0; i < index->fields.size(); ++i) {
            KeyTerm& t = indexOrder_.terms[i];
            t.descending = index->descending(i);
            terms << connection_.orderTerm(t.column, t.descending, t.compare != t.column);
            // Each term is flipped, the row id too, so the reversed order is the exact mirror. An
            // index on Name ascending and Day descending gives Name up, Day down, row id up;
            // reversed, it is Name down, Day up, row id down.
            reversed << connection_.orderTerm(t.column, !t.descending, t.compare != t.column);
            orderFields_ << index->fields[i];
        }
    }
    // The row id as last term makes the order total: rows with equal index values still have one
    // fixed place each. Paging, positionOf() and the reads before and after a row would skip or
    // repeat such rows without it.
    fullOrder_ = indexOrder_;
    fullOrder_.terms.push_back({rowIdColumn_, rowIdColumn_, false});
    terms << connection_.orderTerm(rowIdColumn_, false, false);
    reversed << connection_.orderTerm(rowIdColumn_, true, false);
    orderBy_ = " ORDER BY " + terms.join(", ");
    reverseOrderBy_ = " ORDER BY " + reversed.join(", ");
    // beyondTexts_ is cleared only here, not in setCondition(): its parts are built from
    // fullOrder_ alone, and the cursor's condition is added when the statement text is made.
    fetchText_.clear();
    partsTexts_.clear();
    beyondTexts_.clear();
}

QString TableSql::where(const SqlCondition& extra, QVariantList& values) const {
    // The cursor's condition comes first, then `extra`, and the values are appended in that same
    // order. readPart() and readParts() bind by this order without calling where() again, so a
    // change here must be made there too.
    const SqlCondition c = SqlCondition::all({condition_, extra});
    values += c.values;
    return c.text.isEmpty() ? QString() : " WHERE " + c.text;
}

void TableSql::toStoredForm(QVariantList& values) const {
    // The pointer moves in step with readDefs_, so the list must hold at least one entry per field
    // read. Invalid values, the Nulls, are left as they are.
    QVariant* value = values.data();
    for (const FieldDef& field : readDefs_) {
        // Backends read a company table's columns in their fields' types: a
        // conversion only when that is not so.
        if (value->isValid() && !inStoredForm(field, *value))
            *value = readFieldValue(field, std::move(*value));
        ++value;
    }
}

StoredRow TableSql::readRow(const Statement& st) const {
    StoredRow row;
    // Sized before the read because st.columns() writes straight into the list's storage.
    row.values.resize(qsizetype(readDefs_.size()));
    st.columns(fieldColumns_, row.values.data());
    toStoredForm(row.values);
    row.rowId = st.column(int(readDefs_.size())).toLongLong();
    return row;
}

StoredRow TableSql::rowOf(const QVariantList& columns) const {
    StoredRow row;
    row.values = columns.mid(0, qsizetype(readDefs_.size()));
    // mid() cuts off the row id behind the fields; resize() then fills up a short list with
    // invalid values, so toStoredForm() finds an entry for each field.
    row.values.resize(qsizetype(readDefs_.size()));
    toStoredForm(row.values);
    row.rowId = columns.value(qsizetype(readDefs_.size())).toLongLong();
    return row;
}

qint64 TableSql::count(const SqlCondition& extra) const {
    QVariantList values;
    const QString text = "SELECT COUNT(*) FROM " + table_ + where(extra, values);
    return scalar(connection_.prepare(text), values).toLongLong();
}

bool TableSql::hasRowAt(qint64 position) const {
    QVariantList values;
    // Whether a row stands at `position` does not depend on the order: left
    // unordered, a filtered read stops after position + 1 rows instead of
    // sorting every row the filter lets through.
    const QString text = "SELECT 1 FROM " + table_ + where({}, values) + " LIMIT 1 OFFSET ?";
    // Positions count from 0: position 4 skips four rows and asks for a fifth. A row yields the
    // constant 1, hence a valid value. The offset is bound last, after the condition's values.
    return scalar(connection_.prepare(text), values << position).isValid();
}

void TableSql::fetch(qint64 start, int count, std::vector<StoredRow>& out) const {
    QVariantList values;
    // Needed even when fetchText_ is already built, because this call also fills `values`.
    const QString whereText = where({}, values);
    if (fetchText_.isEmpty())
        fetchText_ = "SELECT " + selectList() + " FROM " + table_ + whereText + orderBy_ + " LIMIT ";
    // The first page's count written out: a server plans a bound LIMIT for an
    // unknown count and then plans the statement again on every run.
    Statement& st =
        connection_.prepare(fetchText_ + (start == 0 ? QString::number(count) : QStringLiteral("? OFFSET ?")));
    // The bindings must match the ending chosen above. For start 0 and count 50 the text ends in
    // "LIMIT 50" and nothing more is bound; for start 100 it ends in "LIMIT ? OFFSET ?" and 50,
    // then 100, are bound.
    st.bindAll(start == 0 ? values : values << qint64(count) << start);
    out.reserve(out.size() + size_t(count));
    while (st.step())
        out.push_back(readRow(st));
    st.reset();
}

std::optional<StoredRow> TableSql::first(const SqlCondition& extra) const {
    QVariantList values;
    const QString text =
        "SELECT " + selectList() + " FROM " + table_ + where(extra, values) + orderBy_ + " LIMIT 1";
    Statement& st = connection_.prepare(text);
    st.bindAll(values);
    std::optional<StoredRow> row;
    if (st.step())
        row = readRow(st);
    st.reset();
    return row;
}

void TableSql::fetchFrom(const SqlCondition& from, int count, std::vector<StoredRow>& out,
                         const std::function<bool(const StoredRow& first)>& readOn) const {
    readPart({from, false, count}, out, readOn);
}

void TableSql::fetchUnder(const SqlCondition& below, int count, std::vector<StoredRow>& out) const {
    const std::size_t had = out.size();
    // Read against the order, so the row closest to the bound comes first.
    readPart({below, true, count}, out);
    // Only rows added by this call count, as `out` may already hold some. With count 10 and 7 rows
    // found, up to 3 Nulls are read. They need a read of their own because an SQL comparison with
    // Null is not true, so a bound on the term leaves them out.
    const int nulls = count - int(out.size() - had);
    if (nulls > 0)
        readPart({{fullOrder_.terms.front().column + " IS NULL", {}}, true, nulls}, out);
}

// Gives one marker per value, so three values make "IN (?, ?, ?)". `bound` receives the cursor
// condition's values first and then the listed ones. fetchIn() and fetchInAhead() share this text,
// so rows answered ahead have the column layout that rowOf() takes apart.
QString TableSql::fetchInText(const QString& field, const QVariantList& values, QVariantList& bound) const {
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << "?";
    return "SELECT " + selectList() + " FROM " + table_ +
           where({connection_.quoteIdentifier(field) + " IN (" + marks.join(", ") + ")", values}, bound);
}

void TableSql::fetchIn(const QString& field, const QVariantList& values, std::vector<StoredRow>& out) const {
    QVariantList bound;
    Statement& st = connection_.prepare(fetchInText(field, values, bound));
    st.bindAll(bound);
    while (st.step())
        out.push_back(readRow(st));
    st.reset();
}

std::shared_ptr<const RowsAhead> TableSql::fetchInAhead(const QString& field,
                                                        const QVariantList& values) const {
    QVariantList bound;
    Statement& st = connection_.prepare(fetchInText(field, values, bound));
    st.bindAll(bound);
    return st.runAhead();
}

std::optional<StoredRow> TableSql::byRowId(const QVariant& rowId) const {
    const QString text = "SELECT " + selectList() + " FROM " + table_ + " WHERE " + rowIdColumn_ + " = ?";
    Statement& st = connection_.prepare(text);
    // Bound as a 64-bit integer, the form in which readRow() hands row ids out.
    st.bindAll({rowId.toLongLong()});
    std::optional<StoredRow> row;
    if (st.step())
        row = readRow(st);
    st.reset();
    return row;
}

// Returns one value for each term of fullOrder_: the index fields in index order, then the row id.
// An index field that is not among the fields read gives an invalid value here, which counts as
// Null, so the reads relative to a row need the index's fields in the read set.
QVariantList TableSql::orderValues(const StoredRow& row) const {
    QVariantList values;
    for (const auto& name : orderFields_)
        values << row.values.value(readIndex(name));
    values << row.rowId.toLongLong();
    return values;
}

bool TableSql::contains(const StoredRow& row) const {
    // The key holds the index values as well as the row id. A row whose index field has been
    // changed since it was read therefore no longer matches, even though its row id still exists.
    return count(fullOrder_.equal(orderValues(row))) > 0;
}

void TableSql::fetchAfter(const StoredRow& from, int count, std::vector<StoredRow>& out) const {
    fetchBeyond(from, true, count, out);
}

void TableSql::fetchBefore(const StoredRow& from, int count, std::vector<StoredRow>& out) const {
    fetchBeyond(from, false, count, out);
}

void TableSql::fetchAround(const StoredRow& from, int count, std::vector<StoredRow>& before,
                           std::vector<StoredRow>& after) const {
    if (connection_.backend() == Backend::SQLite) {
        fetchBeyond(from, false, count, before);
        fetchBeyond(from, true, count, after);
        return;
    }
    std::vector<Part> parts = beyondParts(from, false, count);
    // Marks where the parts for `before` end and those for `after` begin. readParts() numbers its
    // results by position in this joined list.
    const std::size_t beforeParts = parts.size();
    for (Part& part : beyondParts(from, true, count))
        parts.push_back(std::move(part));
    std::vector<std::vector<StoredRow>> rows;
    readParts(parts, rows);
    // Each part has the full limit, so a side made of two parts can return up to twice `count`
    // rows. The parts are taken in order and cut at `count`: with count 20 and parts of 15 and 20
    // rows, 5 of the second are kept. Rows already in the vector count towards the limit, so both
    // should come in empty.
    for (std::size_t part = 0; part < rows.size(); ++part) {
        std::vector<StoredRow>& side = part < beforeParts ? before : after;
        for (StoredRow& row : rows[part])
            if (int(side.size()) < count)
                side.push_back(std::move(row));
    }
}

std::vector<TableSql::Part> TableSql::beyondParts(const StoredRow& from, bool after, int count) const {
    const QVariantList key = orderValues(from);
    std::vector<Part> parts;
    // A grid scrolling by key asks the same few shapes row after row: the
    // parts' texts are kept by the direction and which of the key's values are Null.
    if (key.size() < 63) {
        // Bit 0 is the direction and bit i + 1 tells whether key value i is Null. Reading after
        // the key (Null, 'x', 7) gives 1 | 2 = 3. The size check keeps the highest bit within 64;
        // longer keys are built anew on each call.
        quint64 shape = after ? 1 : 0;
        for (qsizetype i = 0; i < key.size(); ++i)
            if (key[i].isNull())
                shape |= quint64(2) << i;
        std::vector<Part>& kept = beyondTexts_[shape];
        if (kept.empty())
            kept = beyondPartsOf(key, after);
        // A copy, because the kept parts still carry the values of the key they were first built
        // from. Only their texts are reusable: the first part's values are replaced for this key,
        // and a second part, for the Nulls, binds none.
        parts = kept;
        // The first part binds the key's values, then the first term's bound (not for a Null).
        parts.front().where.values = KeyOrder::beyondValues(key);
        if (!key.front().isNull())
            parts.front().where.values << key.front();
    } else {
        parts = beyondPartsOf(key, after);
    }
    // The limit is not part of the kept shape, where it is 0; it is set for each call.
    for (Part& part : parts)
        part.limit = count;
    return parts;
}

std::vector<TableSql::Part> TableSql::beyondPartsOf(const QVariantList& key, bool after) const {
    // `after` also decides the reading direction: rows before the key are read in reversed order,
    // so that both directions give the nearest row first.
    const SqlCondition beyond = after ? fullOrder_.after(key) : fullOrder_.before(key);
    // A Null first value gives no range to seek by, so the whole condition stays in a single part.
    if (key.front().isNull())
        return {{beyond, !after, 0}};
    // The first term's range lets the index seek; the Nulls that lie beyond
    // (they sort lowest) come after every other row in this direction.
    std::vector<Part> parts{{SqlCondition::all({beyond, fullOrder_.firstTermBound(key, !after)}), !after, 0}};
    const KeyTerm& first = fullOrder_.terms.front();
    // Nulls sort lowest, so they stand at the start of an ascending term and at the end of a
    // descending one. They lie beyond a non-Null key when reading after it in a descending term or
    // before it in an ascending one. A first term that is the row id itself gets no such part.
    if (after == first.descending && first.column != rowIdColumn_)
        parts.push_back({{first.column + " IS NULL", {}}, !after, 0});
    return parts;
}

QString& TableSql::keptText(const QString& known) const {
    // Keeps the hash from growing without end: once it holds 65 texts, the next unknown one
    // empties it. The returned reference points into the hash, so it must be filled and used
    // before keptText() is called again.
    if (partsTexts_.size() > 64 && !partsTexts_.contains(known))
        partsTexts_.clear();
    return partsTexts_[known];
}

void TableSql::readPart(const Part& part, std::vector<StoredRow>& out,
                        const std::function<bool(const StoredRow& first)>& readOn) const {
    // The leading character keeps the two directions apart, and both differ from those readParts()
    // uses, so a single part and a joined read of the same condition get separate entries. The
    // cursor's condition is not in the key because setCondition() drops these texts when its text
    // changes.
    QString& text = keptText(QLatin1Char(part.reverse ? '\x1c' : '\x1d') + part.where.text);
    if (text.isEmpty()) {
        QVariantList unused;
        text = "SELECT " + selectList() + " FROM " + table_ + where(part.where, unused) +
               (part.reverse ? reverseOrderBy_ : orderBy_) + " LIMIT ?";
    }
    // The values are gathered on every call, as the text may come from the cache. Their order
    // follows the markers: the cursor's condition, the part's condition, the limit.
    QVariantList values = condition_.values;
    Statement& st = connection_.prepare(text);
    st.bindAll(values << part.where.values << qint64(part.limit));
    const std::size_t had = out.size();
    while (st.step()) {
        out.push_back(readRow(st));
        // `readOn` is asked once, about the first row this call added. When it refuses, that row
        // stays in `out` and the read ends.
        if (out.size() == had + 1 && readOn && !readOn(out.back()))
            break;
    }
    st.reset();
}

void TableSql::readParts(const std::vector<Part>& parts, std::vector<std::vector<StoredRow>>& out) const {
    QString known;
    for (const Part& part : parts)
        known += QLatin1Char(part.reverse ? '\x1e' : '\x1f') + part.where.text;
    QString& text = keptText(known);
    QVariantList values;
    // One group per arm, in the order of the arms: the cursor's condition, the part's own values,
    // its limit. The cursor's values are repeated because each arm contains the whole WHERE
    // clause.
    for (const Part& part : parts)
        values << condition_.values << part.where.values << qint64(part.limit);
    if (text.isEmpty()) {
        QStringList arms;
        QVariantList unused;
        for (std::size_t i = 0; i < parts.size(); ++i)
            // Each arm is a subquery: its own order and limit, its columns typed from the table's.
            arms << "SELECT * FROM (SELECT " + selectList() + ", " + QString::number(i) + " FROM " + table_ +
                        where(parts[i].where, unused) + (parts[i].reverse ? reverseOrderBy_ : orderBy_) +
                        " LIMIT ?)";
        text = arms.join(" UNION ALL ");
    }
    Statement& st = connection_.prepare(text);
    st.bindAll(values);
    // Each part gets its vector, even when it yields no rows, so positions in `out` match those in
    // `parts`.
    out.assign(parts.size(), {});
    // The part's number follows the fields and the row id: with three fields the row id is column
    // 3 and the number column 4. readRow() does not look at it.
    const int partAt = int(readDefs_.size()) + 1;
    while (st.step())
        out.at(st.column(partAt).toInt()).push_back(readRow(st));
    st.reset();
}

void TableSql::fetchBeyond(const StoredRow& from, bool after, int count, std::vector<StoredRow>& out) const {
    const std::size_t had = out.size();
    for (Part& part : beyondParts(from, after, count)) {
        // Later parts only fill what the earlier ones left open. With count 10 and 6 rows from the
        // first part, the second may add 4; with 10 it is not run at all.
        part.limit = count - int(out.size() - had);
        if (part.limit <= 0)
            break;
        readPart(part, out);
    }
}

qint64 TableSql::positionOf(const StoredRow& row) const {
    const QVariantList key = orderValues(row);
    // Checked first because the count below would give a number for a vanished row as well. The
    // position is the number of rows before this one, so the first row has position 0.
    if (count(fullOrder_.equal(key)) == 0)
        return -1;
    return count(fullOrder_.before(key));
}

StoredRow TableSql::insert(const QVariantList& values, bool withNext) const {
    // Only where a primary index orders the rows: ids given here need not follow those SQL inserts get.
    const bool hiddenRowId = std::none_of(def_.fields.begin(), def_.fields.end(),
                                          [](const FieldDef& f) { return f.type == FieldType::AutoInc; });
    // All three conditions and a row id from the connection are needed to send the insert without
    // waiting; otherwise the ordinary insert below runs and waits for its answer.
    if (withNext && hiddenRowId && def_.primaryIndex())
        if (const std::optional<qint64> rowId = connection_.ownRowId(def_.name))
            return insertWithNext(values, *rowId);
    // The text depends neither on the index nor on the condition, so it is never cleared.
    if (insertText_.isEmpty()) {
        QStringList columns, marks;
        for (int i = 0; i < int(def_.fields.size()); ++i) {
            if (isAutoInc(i))
                continue;
            columns << connection_.quoteIdentifier(def_.fields[i].name);
            marks << "?";
        }
        // Built once: appends in a loop reuse it without rebuilding the text.
        insertText_ = (columns.isEmpty() ? "INSERT INTO " + table_ + " DEFAULT VALUES"
                                         : QString("INSERT INTO %1 (%2) VALUES (%3)")
                                               .arg(table_, columns.join(", "), marks.join(", "))) +
                      connection_.returningRowId(rowIdColumn_);
    }
    Statement& st = connection_.prepare(insertText_);
    static const QVariant null;  // for fields past the values given, without copying the others
    // `column` counts the markers, not the fields, since an AutoInc field has none. With Id
    // (AutoInc), Name and City, Name binds to 0 and City to 1.
    int autoInc = -1, column = 0;
    for (int i = 0; i < int(def_.fields.size()); ++i) {
        if (isAutoInc(i))
            autoInc = i;  // assigned by the database
        else
            st.bind(column++, i < values.size() ? values.at(i) : null);
    }
    // A statement that returns the row id has it in its first column; one without a result row
    // leaves it to the connection. Either must be read before the reset and before another insert.
    const QVariant rowId = st.step() ? st.column(0) : QVariant(connection_.insertedRowId());
    st.reset();
    // The row as stored: the values were already put in stored form by the fields.
    StoredRow stored{values, rowId};
    // The AutoInc field holds the same number as the row id, so it is filled in without reading
    // the row back. `values` must reach as far as that field.
    if (autoInc >= 0)
        stored.values[autoInc] = rowId.toLongLong();
    return stored;
}

// The row id given here: no answer is waited for.
StoredRow TableSql::insertWithNext(const QVariantList& values, qint64 rowId) const {
    if (insertWithRowIdText_.isEmpty()) {
        QStringList columns, marks;
        // No field is skipped here: insert() takes this path only for tables without an AutoInc
        // field.
        for (const FieldDef& f : def_.fields) {
            columns << connection_.quoteIdentifier(f.name);
            marks << "?";
        }
        insertWithRowIdText_ = QString("INSERT INTO %1 (%2, %3) VALUES (%4, ?)")
                                   .arg(table_, columns.join(", "), rowIdColumn_, marks.join(", "));
    }
    Statement& st = connection_.prepare(insertWithRowIdText_);
    static const QVariant null;
    const int fields = int(def_.fields.size());
    for (int i = 0; i < fields; ++i)
        st.bind(i, i < values.size() ? values.at(i) : null);
    // Bindings count from 0, so the row id, the last marker, has the number of fields as its
    // index.
    st.bind(fields, rowId);
    st.runWithNext(true);
    return StoredRow{values, rowId};
}

void TableSql::update(const QVariant& rowId, const QVariantList& values) const {
    QStringList assignments;
    QVariantList bound;
    for (int i = 0; i < int(def_.fields.size()); ++i) {
        if (isAutoInc(i))
            continue;
        assignments << connection_.quoteIdentifier(def_.fields[i].name) + " = ?";
        // Every field but AutoInc is written, changed or not, and one past the end of `values`
        // becomes Null. The caller must therefore pass the complete row.
        bound << values.value(i);
    }
    // A table with nothing but an AutoInc field has nothing to set. It returns without checking
    // that the row still exists.
    if (assignments.isEmpty())
        return;
    Statement& st = connection_.prepare("UPDATE " + table_ + " SET " + assignments.join(", ") + " WHERE " +
                                        rowIdColumn_ + " = ?");
    st.bindAll(bound << rowId.toLongLong());
    st.step();
    // Read before the reset, while the statement's outcome is at hand. The cursor's condition
    // plays no part in the WHERE, so 0 means that no row has this id any more.
    const qint64 affected = st.rowsAffected();
    st.reset();
    if (affected == 0)
        throw EngineError(RecordChanged, "Record has been changed or deleted by another user");
}

void TableSql::remove(const QVariant& rowId) const {
    Statement& st = connection_.prepare("DELETE FROM " + table_ + " WHERE " + rowIdColumn_ + " = ?");
    st.bindAll({rowId.toLongLong()});
    st.step();
    // As in update(), 0 rows means that the row id is gone, whatever range or filter the cursor
    // has.
    const qint64 affected = st.rowsAffected();
    st.reset();
    if (affected == 0)
        throw EngineError(RecordChanged, "Record has been changed or deleted by another user");
}

void TableSql::removeAll() const {
    // Deletes every row of the table: the cursor's condition is not applied here.
    connection_.exec("DELETE FROM " + table_);
}

}  // namespace vorlix::engine
