// Pack/Repair of a company whose GL history holds 1,000,000 lines (100,000
// with VORLIX_BENCH_QUICK), a tenth of them deleted since (a purged year), so
// that there is space to give back: the repair and optimise of all 56 tables
// against a raw integrity check, REINDEX and VACUUM of the same database file.
// Each run starts from the same copy of the file.
#include "BenchSupport.h"

#include "engine/sqlite/UnicodeFunctions.h"
#include "maintenance/PackRun.h"
#include "support/company/TestCompany.h"

#include <sqlite3.h>
#include <QApplication>
#include <QFile>

#include <memory>
#include <stdexcept>
#include <string>

using namespace vorlix;

namespace {

int historyRows() {
    return bench::quick() ? 100'000 : 1'000'000;
}

void check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

void exec(sqlite3* db, const char* sql) {
    check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db);
}

// Raw inserts in one transaction: 200 accounts, ten years of twelve periods.
void fillHistory(sqlite3* db) {
    exec(db, "BEGIN");
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(db,
                             "INSERT INTO GLHist (GLAccountID, SubAccount1ID, GLYear, GLPeriod, Source, "
                             "TransType, JVNumber, TransDate, Amount, TransDescription, JVID) "
                             "VALUES (?, ?, ?, ?, 'GL', 'JV', ?, ?, ?, ?, ?)",
                             -1, &st, nullptr),
          db);
    char date[16];
    for (int i = 1; i <= historyRows(); ++i) {
        const int year = 2015 + i % 10, period = 1 + i % 12;
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, period, 1 + i % 28);
        const std::string text = "Line " + std::to_string(i);
        sqlite3_bind_int(st, 1, 1 + i % 200);
        if (i % 3 == 0)
            sqlite3_bind_int(st, 2, 1 + i % 3);
        else
            sqlite3_bind_null(st, 2);
        sqlite3_bind_int(st, 3, year);
        sqlite3_bind_int(st, 4, period);
        sqlite3_bind_int(st, 5, 1000 + i / 5);
        sqlite3_bind_text(st, 6, date, -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 7, (i % 1000 - 500) * 1.25);
        sqlite3_bind_text(st, 8, text.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 9, 1 + i / 5);
        check(sqlite3_step(st), db);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    exec(db, "COMMIT");
}

struct Company {
    test::TestCompany company;
    QString file = company.directory() + "/company.DAT";

    QString pristine = company.directory() + "/pristine.copy";

    Company() {
        sqlite3* raw = openRaw();
        fillHistory(raw);
        exec(raw, "DELETE FROM GLHist WHERE GLYear = 2015");
        sqlite3_close(raw);
        company.db().close();  // each benchmark works on the file alone
        if (!QFile::copy(file, pristine))
            throw std::runtime_error("the company file cannot be copied");
    }
    void restore() const {
        QFile::remove(file);
        if (!QFile::copy(pristine, file))
            throw std::runtime_error("the company file cannot be restored");
    }
    // A raw connection with the engine's collation, which the company's indexes name.
    sqlite3* openRaw() const {
        sqlite3* raw = nullptr;
        check(sqlite3_open(file.toUtf8().constData(), &raw), raw);
        sqlite3_busy_timeout(raw, 10000);
        check(engine::sqlite::registerUnicodeFunctions(raw), raw);
        return raw;
    }
};

std::unique_ptr<Company> company;

Company& data() {
    if (!company)
        company = std::make_unique<Company>();
    return *company;
}

void BM_Pack(benchmark::State& state) {
    Company& c = data();
    engine::Database& db = c.company.db();
    for (auto _ : state) {
        state.PauseTiming();
        c.restore();
        state.ResumeTiming();
        db.open();
        maintenance::PackRun(db).run([](const QString&) {});
        db.close();
    }
    state.counters["bytes"] = double(QFile(c.file).size());  // compacted: smaller than the copy
}

void BM_RawCheckReindexVacuum(benchmark::State& state) {
    Company& c = data();
    for (auto _ : state) {
        state.PauseTiming();
        c.restore();
        state.ResumeTiming();
        sqlite3* raw = c.openRaw();
        exec(raw, "PRAGMA integrity_check");
        exec(raw, "REINDEX");
        exec(raw, "VACUUM");
        sqlite3_close(raw);
    }
    state.counters["bytes"] = double(QFile(c.file).size());
}

}  // namespace

BENCHMARK(BM_Pack)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawCheckReindexVacuum)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rc = bench::runComparisons(
        argc, argv,
        {{"pack-repair-1M", "BM_Pack/iterations:1", "BM_RawCheckReindexVacuum/iterations:1", 0.5}});
    company.reset();
    return rc;
}
