// One prepared SQLite statement behind the engine's Statement interface. A run
// ends (and SQLite's read lock with it) as soon as step() finds no further row,
// or on reset(); binding again resets a finished or interrupted run first.
#pragma once

#include "../Connection.h"

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vorlix::engine::sqlite {

class SchemaCache;

class SqliteStatement final : public Statement {
  public:
    // Throws EngineError (SqlError for bad text). `schema` may be null: column
    // types then come from the declared types alone.
    SqliteStatement(sqlite3* db, const QString& sql, SchemaCache* schema);
    ~SqliteStatement() override;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void bind(int index, const QVariant& value) override;
    bool step() override;
    int columnCount() const override;
    QString columnName(int i) const override;
    std::optional<FieldDef> columnDef(int i) const override;
    QVariant column(int i) const override;
    void columns(const std::vector<int>& which, QVariant* out) const override;
    void reset() override;
    qint64 rowsAffected() const override;

    void clearBindings();
    const QString& sql() const { return sql_; }

  private:
    enum class State { Ready, OnRow, Finished };
    void loadColumnDefs() const;
    [[noreturn]] void fail(int rc) const;

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    QString sql_;
    SchemaCache* schema_;
    State state_ = State::Ready;
    qint64 changes_ = 0;
    mutable std::vector<std::optional<FieldDef>> columnDefs_;
    mutable quint64 columnDefsGeneration_ = 0;
    mutable bool columnDefsLoaded_ = false;
};

}  // namespace vorlix::engine::sqlite
