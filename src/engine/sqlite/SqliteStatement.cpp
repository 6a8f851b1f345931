/*
 * Runs one prepared statement through the states Ready, OnRow and Finished. step() moves between
 * them, and values can be read only in OnRow; reset(), or a bind() after a step, returns to Ready.
 * Column definitions are looked up on first use and cached until the schema cache's generation
 * changes, and they decide how readValue() converts each stored value. Failures leave as
 * EngineError by way of SqliteErrors.
 */
#include "SqliteStatement.h"

#include "SchemaCache.h"
#include "SqliteErrors.h"
#include "SqliteTypes.h"
#include "SqliteValues.h"

#include <sqlite3.h>

namespace vorlix::engine::sqlite {

SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql, SchemaCache* schema)
    : db_(db), sql_(sql), schema_(schema) {
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(db_, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                                      &stmt_, nullptr);
    // A failed prepare leaves stmt_ null, so nothing leaks although the destructor does not run
    // for a constructor that throws.
    if (rc != SQLITE_OK)
        fail(rc);
    // SQLite accepts blank or comment-only text with SQLITE_OK but yields no statement to run.
    if (!stmt_)
        throw EngineError(SqlError, QStringLiteral("Empty statement: %1").arg(sql));
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt_);
}

void SqliteStatement::fail(int rc) const {
    throwSqliteError(db_, rc, sql_, schema_);
}

void SqliteStatement::bind(int index, const QVariant& value) {
    // SQLite refuses to bind while a run is under way. The reset keeps the other parameters'
    // values, so a rerun need bind only those that change.
    if (state_ != State::Ready)
        reset();
    // Callers count parameters from 0, SQLite from 1.
    const int rc = bindValue(stmt_, index + 1, value);
    if (rc != SQLITE_OK)
        fail(rc);
}

void SqliteStatement::clearBindings() {
    sqlite3_clear_bindings(stmt_);
}

bool SqliteStatement::step() {
    // Stepping SQLite again after the end would start the statement anew and repeat a write; a new
    // run needs reset() or bind().
    if (state_ == State::Finished)
        return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        state_ = State::OnRow;
        return true;
    }
    if (rc == SQLITE_DONE) {
        // sqlite3_changes64() belongs to the connection and would give a SELECT the count of an
        // earlier write, hence the 0.
        changes_ = sqlite3_stmt_readonly(stmt_) ? 0 : sqlite3_changes64(db_);
        sqlite3_reset(stmt_);  // ends the run so no read lock outlives it
        state_ = State::Finished;
        return false;
    }
    // The error is built before the reset, while the connection still holds the message of this
    // step.
    const EngineError error = sqliteError(db_, rc, sql_, schema_);
    sqlite3_reset(stmt_);
    state_ = State::Ready;
    throw error;
}

int SqliteStatement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

QString SqliteStatement::columnName(int i) const {
    return QString::fromUtf8(sqlite3_column_name(stmt_, i));
}

void SqliteStatement::loadColumnDefs() const {
    // Without a schema cache the generation stays 0, so the definitions are loaded once and kept.
    const quint64 generation = schema_ ? schema_->generation() : 0;
    if (columnDefsLoaded_ && generation == columnDefsGeneration_)
        return;
    columnDefs_.assign(columnCount(), std::nullopt);
    for (int i = 0; i < columnCount(); ++i) {
        const char* origin = sqlite3_column_origin_name(stmt_, i);
        const char* declared = sqlite3_column_decltype(stmt_, i);
        // An expression such as COUNT(*) has no origin column; its entry stays empty and its value
        // is read by storage class.
        if (!origin || !declared)
            continue;
        const QString field = QString::fromUtf8(origin);
        const TableDef* def = schema_
                                  ? schema_->find(QString::fromUtf8(sqlite3_column_database_name(stmt_, i)),
                                                  QString::fromUtf8(sqlite3_column_table_name(stmt_, i)))
                                  : nullptr;
        if (const FieldDef* known = def ? def->field(field) : nullptr)
            columnDefs_[i] = *known;
        else
            columnDefs_[i] = fieldFromDeclaredType(field, QString::fromUtf8(declared), false, false);
    }
    columnDefsGeneration_ = generation;
    columnDefsLoaded_ = true;
}

std::optional<FieldDef> SqliteStatement::columnDef(int i) const {
    loadColumnDefs();
    return i >= 0 && i < int(columnDefs_.size()) ? columnDefs_[i] : std::nullopt;
}

QVariant SqliteStatement::column(int i) const {
    if (state_ != State::OnRow)
        return {};
    loadColumnDefs();
    // at() throws for an index out of range, whereas columnDef() answers nullopt.
    const auto& def = columnDefs_.at(i);
    return readValue(stmt_, i, def ? std::optional(def->type) : std::nullopt);
}

void SqliteStatement::columns(const std::vector<int>& which, QVariant* out) const {
    if (state_ != State::OnRow) {
        Statement::columns(which, out);
        return;
    }
    // One check of the cache serves the whole batch; `out` needs room for which.size() values.
    loadColumnDefs();
    for (const int i : which) {
        const auto& def = columnDefs_.at(i);
        *out++ = readValue(stmt_, i, def ? std::optional(def->type) : std::nullopt);
    }
}

void SqliteStatement::reset() {
    sqlite3_reset(stmt_);
    state_ = State::Ready;
}

qint64 SqliteStatement::rowsAffected() const {
    return changes_;
}

}  // namespace vorlix::engine::sqlite
