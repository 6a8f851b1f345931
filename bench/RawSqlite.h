// The raw SQLite baselines of the import and posting benchmarks: the same rows
// written straight through SQLite's C interface, in one transaction, into a
// fresh company's file.
#pragma once

#include "engine/Database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorlix::bench {

// Throws SQLite's message unless `rc` is a success.
inline void checkSqlite(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

inline void execSqlite(sqlite3* db, const std::string& sql) {
    checkSqlite(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db);
}

// Runs `fill()`, which writes a fixture through `db`, with a large page cache:
// indexes that take their rows in no order would have their pages written out
// again and again. The connection then reads with a plain connection's cache,
// as the baselines do.
template <class Fill>
void fillWithLargeCache(sqlite3* db, Fill fill) {
    execSqlite(db, "PRAGMA cache_size=-1048576");
    fill();
    execSqlite(db, "PRAGMA cache_size=-2000");
}

// The prepared statements of a raw baseline, finalized together.
class SqliteStatements {
public:
    explicit SqliteStatements(sqlite3* d) : db(d) {}
    ~SqliteStatements() {
        for (sqlite3_stmt* st : all_)
            sqlite3_finalize(st);
    }
    SqliteStatements(const SqliteStatements&) = delete;
    SqliteStatements& operator=(const SqliteStatements&) = delete;

    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* st = nullptr;
        checkSqlite(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), db);
        all_.push_back(st);
        return st;
    }
    void prepare(sqlite3_stmt** st, const char* sql) { *st = prepare(sql); }
    void run(sqlite3_stmt* st) {
        checkSqlite(sqlite3_step(st), db);
        sqlite3_reset(st);
    }
    // One voucher line through `jvDet`, an insert of (JVID, Seq, GLAccountID, GLAmount).
    void jvLine(sqlite3_stmt* jvDet, int jvid, int seq, int account, double amount) {
        sqlite3_bind_int(jvDet, 1, jvid);
        sqlite3_bind_int(jvDet, 2, seq);
        sqlite3_bind_int(jvDet, 3, account);
        sqlite3_bind_double(jvDet, 4, amount);
        run(jvDet);
    }
    // The update, or the insert when the update found no row.
    void upsert(sqlite3_stmt* update, sqlite3_stmt* insert) {
        run(update);
        if (sqlite3_changes(db) == 0)
            run(insert);
    }

    sqlite3* db;

private:
    std::vector<sqlite3_stmt*> all_;
};

// Runs `sql` once a row, `bind(statement, i)` setting row i's values.
template <class Bind>
void insertRows(sqlite3* db, const char* sql, qint64 rows, Bind bind) {
    sqlite3_stmt* insert = nullptr;
    checkSqlite(sqlite3_prepare_v2(db, sql, -1, &insert, nullptr), db);
    execSqlite(db, "BEGIN");
    for (qint64 i = 0; i < rows; ++i) {
        bind(insert, i);
        checkSqlite(sqlite3_step(insert), db);
        sqlite3_reset(insert);
    }
    execSqlite(db, "COMMIT");
    sqlite3_finalize(insert);
}

// Times `write(db)` on a connection of its own to a fresh Company's file (a
// QTemporaryDir `dir`), set up untimed by `setUp(db)`; the company's making
// and removal stay out of the time.
template <class Company, class Write, class SetUp = void (*)(sqlite3*)>
void timeRawWrites(benchmark::State& state, qint64 rows, Write write, SetUp setUp = [](sqlite3*) {}) {
    for (auto _ : state) {
        state.PauseTiming();
        auto company = std::make_unique<Company>();
        sqlite3* db = nullptr;
        sqlite3_open((company->dir.path() + "/" + engine::Database::kFileName).toUtf8().constData(), &db);
        sqlite3_busy_timeout(db, 10000);
        setUp(db);
        state.ResumeTiming();
        write(db);
        state.PauseTiming();
        sqlite3_close(db);
        company.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

}  // namespace vorlix::bench
