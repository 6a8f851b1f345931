// A company filled once by raw statements and kept as a copy of its file, for
// the benchmarks whose work changes the file (pack, purge): every run starts
// from the same copy. The engine's own connection is closed after filling, so
// each run opens the file alone.
#pragma once

#include "LedgerCompany.h"

#include "engine/sqlite/UnicodeFunctions.h"
#include "support/company/TestCompany.h"

#include <sqlite3.h>
#include <QFile>

#include <functional>
#include <stdexcept>

namespace vorlix::bench {

struct PristineCompany {
    test::TestCompany company;
    QString file = company.directory() + "/company.DAT";
    QString pristine = company.directory() + "/pristine.copy";

    // `fill` writes the rows through a raw connection.
    explicit PristineCompany(const std::function<void(sqlite3*)>& fill) {
        sqlite3* raw = openRaw();
        fill(raw);
        sqlite3_close(raw);
        company.db().close();
        if (!QFile::copy(file, pristine))
            throw std::runtime_error("the company file cannot be copied");
    }
    // Puts the filled file back.
    void restore() const {
        QFile::remove(file);
        if (!QFile::copy(pristine, file))
            throw std::runtime_error("the company file cannot be restored");
    }
    // A raw connection with the engine's collation, which the company's indexes name.
    sqlite3* openRaw() const {
        sqlite3* raw = nullptr;
        checkSqlite(sqlite3_open(file.toUtf8().constData(), &raw), raw);
        sqlite3_busy_timeout(raw, 10000);
        checkSqlite(engine::sqlite::registerUnicodeFunctions(raw), raw);
        return raw;
    }
    // Times `work(db)` on the company's database, opened on the restored file
    // each iteration.
    template <class Work>
    void timeEngine(benchmark::State& state, Work work) {
        engine::Database& db = company.db();
        for (auto _ : state) {
            state.PauseTiming();
            restore();
            state.ResumeTiming();
            db.open();
            work(db);
            db.close();
        }
    }
    // Times `work(raw)` on a raw connection to the restored file each iteration.
    template <class Work>
    void timeRaw(benchmark::State& state, Work work) {
        for (auto _ : state) {
            state.PauseTiming();
            restore();
            state.ResumeTiming();
            sqlite3* raw = openRaw();
            work(raw);
            sqlite3_close(raw);
        }
    }
    PristineCompany(const PristineCompany&) = delete;
    PristineCompany& operator=(const PristineCompany&) = delete;
};

}  // namespace vorlix::bench
