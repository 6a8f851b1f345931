// Pack/Repair of a company whose GL history holds 1,000,000 lines (100,000
// with VORLIX_BENCH_QUICK), a tenth of them deleted since (a purged year), so
// that there is space to give back: the repair and optimise of all 56 tables
// against a raw integrity check, REINDEX and VACUUM of the same database file.
// Each run starts from the same copy of the file.
#include "BenchSupport.h"
#include "PristineCompany.h"

#include "maintenance/PackRun.h"

#include <QApplication>
#include <QFile>

#include <memory>

using namespace vorlix;

namespace {

using bench::execSqlite;

// The ledger's history with its first year deleted, so that there is space to give back.
struct Company : bench::PristineCompany {
    Company()
        : PristineCompany([](sqlite3* raw) {
              bench::fillLedgerHistory(raw, bench::kLedgerAccounts);
              execSqlite(raw, "DELETE FROM GLHist WHERE GLYear = 2015");
          }) {}
};

std::unique_ptr<Company> company;

Company& data() {
    if (!company)
        company = std::make_unique<Company>();
    return *company;
}

void BM_Pack(benchmark::State& state) {
    Company& c = data();
    c.timeEngine(state, [](engine::Database& db) { maintenance::PackRun(db).run([](const QString&) {}); });
    state.counters["bytes"] = double(QFile(c.file).size());  // compacted: smaller than the copy
}

void BM_RawCheckReindexVacuum(benchmark::State& state) {
    Company& c = data();
    c.timeRaw(state, [](sqlite3* raw) {
        execSqlite(raw, "PRAGMA integrity_check");
        execSqlite(raw, "REINDEX");
        execSqlite(raw, "VACUUM");
    });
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
