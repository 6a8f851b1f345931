// The table engine against raw SQLite on the same data: appending rows through
// Table, the first page of a large table in a descending compound order, and
// key lookups.
#include "BenchSupport.h"
#include "BigCompany.h"

#include "engine/Database.h"
#include "engine/Session.h"
#include "engine/Table.h"
#include "engine/Transaction.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <fstream>
#include <memory>
#include <random>
#include <string>

using namespace vorlix::engine;
using namespace vorlix::bench;

namespace {

int appendRows() { return vorlix::bench::quick() ? 20'000 : 200'000; }
void BM_TableAppend(benchmark::State& state) {
    // The company and its empty table are made with the timer paused. The transaction begins after
    // it resumes, so opening and committing it count along with the rows.
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        Session session;
        Database db(session);
        db.setDirectory(dir.path());
        db.open();
        db.createTable(benchTable("Rows"));
        Table t(db, "Rows");
        t.open();
        state.ResumeTiming();
        Transaction tx(db, {"Rows"});
        for (int i = 1; i <= appendRows(); ++i) {
            const RowValues v = rowValues(i);
            t.append();
            t.fieldByName("ID").setValue(v.id);
            t.fieldByName("GroupNo").setValue(v.group);
            t.fieldByName("Name").setValue(QString::fromStdString(v.name));
            // Currency is the engine's own type, so it has to be wrapped with fromValue to travel
            // in a QVariant.
            t.fieldByName("Amount").setValue(QVariant::fromValue(Currency::fromDouble(v.amount)));
            t.fieldByName("TransDate").setValue(QDate(2024, 3, 15));
            t.fieldByName("Qty").setValue(v.qty);
            t.post();
        }
        // The rows are posted inside the one transaction, so they are committed together here,
        // still in measured time.
        tx.commit();
    }
    state.SetItemsProcessed(state.iterations() * appendRows());
}

void BM_RawAppend(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        sqlite3* db = nullptr;
        sqlite3_open((dir.path() + "/raw.db").toUtf8().constData(), &db);
        // With a rollback journal and full synchronisation, the raw side also pays for syncing its
        // commits to disk.
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
        // _rid, as INTEGER PRIMARY KEY, is the rowid itself, so ID needs a separate unique index.
        // An inserted row therefore goes into three B-trees: the table, Rows_PRIMARY and the
        // descending compound index.
        sqlite3_exec(db,
                     "CREATE TABLE Rows (ID INTEGER NOT NULL, GroupNo INTEGER, Name TEXT, Amount REAL, "
                     "TransDate TEXT, Qty REAL, _rid INTEGER PRIMARY KEY); CREATE UNIQUE INDEX Rows_PRIMARY ON "
                     "Rows(ID); CREATE INDEX Rows_GroupNameDESC ON Rows(GroupNo DESC, Name DESC)",
                     nullptr, nullptr, nullptr);
        state.ResumeTiming();
        rawInsert(db, "Rows", appendRows());
        // Closing is left out of the time, and it comes before dir goes out of scope and removes
        // the file.
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    // Lets the report show rows per second: 3 iterations of 200,000 rows count as 600,000 items.
    state.SetItemsProcessed(state.iterations() * appendRows());
}

// Reads the status file word by word until "VmRSS:" and returns the number after it, so "VmRSS:
// 5120 kB" gives 5120. Where the file can't be opened, as on systems without /proc, the result is
// 0.
long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
    }
    return 0;
}

void BM_TableFirstPage(benchmark::State& state) {
    BigCompany& c = big();
    // Taken after big() has returned, so the memory used to build the shared data is not counted
    // as growth.
    const long before = residentKb();
    for (auto _ : state) {
        Table t(c.db, "Big");
        t.setIndexName("GroupNameDESC");
        t.setGridRows(51);  // as a grid showing 50 rows tells its table before it opens
        t.open();
        // The rows a window shows at once, without stepping past the last of them.
        for (int n = 0; n < 50 && !t.eof(); ++n) {
            benchmark::DoNotOptimize(t.fieldByName("Name").asString());
            if (n < 49)
                t.next();
        }
        t.close();
    }
    // Growth over the whole run, not per iteration; it can be negative if the process gave memory
    // back meanwhile.
    state.counters["rss_growth_kb"] = double(residentKb() - before);
}

// The statement is prepared once outside the loop, so an iteration covers running it and reading
// the rows, not parsing the SQL.
void BM_RawFirstPage(benchmark::State& state) {
    BigCompany& c = big();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(c.raw, "SELECT * FROM Big ORDER BY GroupNo DESC, Name DESC LIMIT 50", -1, &st, nullptr);
    for (auto _ : state) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(st, 2));
        }
        // Rewinds the finished statement so that the next iteration runs the query again from its
        // first row.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

void BM_TableFindKey(benchmark::State& state) {
    BigCompany& c = big();
    Table t(c.db, "Big");
    t.open();
    // The fixed seed and the same range in BM_RawFindKey make both sides look up the same sequence
    // of keys. The range includes both ends, 1 and bigRows().
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(1, bigRows());
    for (auto _ : state) {
        if (!t.findKey({pick(random)})) {
            state.SkipWithError("key not found");
        }
        benchmark::DoNotOptimize(t.fieldByName("Name").asString());
    }
}

void BM_RawFindKey(benchmark::State& state) {
    BigCompany& c = big();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(c.raw, "SELECT * FROM Big WHERE ID = ?", -1, &st, nullptr);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(1, bigRows());
    for (auto _ : state) {
        sqlite3_bind_int(st, 1, pick(random));
        if (sqlite3_step(st) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(st, 2));
        }
        // The statement must be reset before the next bind; SQLite refuses to bind to one that is
        // still in the middle of a run.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

}  // namespace

// Fixing the count at 3 limits the costly rebuilds and adds "/iterations:3" to the name, which
// main has to repeat.
BENCHMARK(BM_TableAppend)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawAppend)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TableFirstPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawFirstPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableFindKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawFindKey)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // A comparison names the engine's benchmark first and its raw counterpart second; a renamed
    // function needs its string changed here too.
    return vorlix::bench::runInterleavedComparisons(
        argc, argv,
        {{"table-append", "BM_TableAppend/iterations:3", "BM_RawAppend/iterations:3", 0.40},
         {"table-first-page-1M", "BM_TableFirstPage", "BM_RawFirstPage", 1.0 / 3},
         {"table-findkey-1M", "BM_TableFindKey", "BM_RawFindKey", 1.0 / 3}});
}
