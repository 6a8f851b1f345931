// The vendor import of 50,000 vendors (10,000 with VORLIX_BENCH_QUICK), its
// progress reported, against the engine's plain import of the same file into
// the staging table, in the same run.
#include "BenchSupport.h"

#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/Session.h"
#include "engine/Table.h"
#include "ledger/common/PersonImport.h"
#include "payables/vendorlist/VendorImport.h"
#include "shell/CompanyTables.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace vorlix;

namespace {

// Compares a full vendor import with loading the same CSV file into a staging table only. Both
// benchmarks build a new BenchCompany in each iteration with the clock paused, run their import on
// vendorsFile(), and pause again to tear the company down. columns() gives the field order that
// the file, the staging definition and the plain import have to share.
int vendorCount() {
    return bench::quick() ? 10'000 : 50'000;
}

const QStringList& columns() {
    static const QStringList names{"VendorNo", "VendorName", "AddressLine1", "AddressLine2",
                                   "City",     "StateProv",  "ZipCode",      "Country",
                                   "Contact",  "Phone",      "EMail",        "WebPage"};
    return names;
}

// The file is written on the first call and reused afterwards. The directory is a static declared
// before the path, since the path's initializer needs it, and it lasts until the program exits.
const QString& vendorsFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath("vendors.csv");
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        // Each %1 in the pattern takes the same number, so row 7 begins V7,Vendor 7,7 Dock Rd. The
        // empty fourth field is AddressLine2, which keeps the row at twelve fields.
        for (int i = 1; i <= vendorCount(); ++i)
            f.write(QStringLiteral(
                        "V%1,Vendor %1,%1 Dock Rd,,Halifax,NS,B3H 1A1,Canada,Bob,555-%1,v%1@example.com,"
                        "www.example.com\n")
                        .arg(i)
                        .toUtf8());
        return p;
    }();
    return path;
}

// A fresh company with the tables the import reads and writes.
struct BenchCompany {
    QTemporaryDir dir;
    engine::Session session;
    engine::Database db{session};
    BenchCompany() {
        db.setDirectory(dir.path());
        db.open();
        // Creates three tables instead of the full company set, which shortens the untimed setup.
        shell::CompanyTables tables(db);
        tables.CreateTableVendor();
        tables.CreateTableVendCtl();
        tables.CreateTableCompany();
        engine::Query q(db);
        q.setSql("INSERT INTO Company (CompanyName, DefaultCurrencyID) VALUES ('Bench', 1)");
        q.execSql();
    }
};

void BM_VendorImport(benchmark::State& state) {
    qint64 steps = 0;
    ledger::ImportObserver observer;
    // Counts the calls and ignores their arguments, so reporting costs the import almost nothing
    // extra.
    observer.progress = [&steps](qint64, qint64) { ++steps; };
    for (auto _ : state) {
        state.PauseTiming();
        auto company = std::make_unique<BenchCompany>();
        state.ResumeTiming();
        const qint64 written =
            ledger::PersonImport(company->db, payables::vendorImportKind()).run(vendorsFile(), observer);
        state.PauseTiming();
        // A short count marks the run as failed, so an incomplete import can't pass as a fast one.
        if (written != vendorCount())
            state.SkipWithError("not every vendor was imported");
        company.reset();
        state.ResumeTiming();
    }
    // steps adds up over all iterations; dividing gives the calls for one import.
    state.counters["progress"] = double(steps) / double(state.iterations());
}

void BM_VendorStagingImport(benchmark::State& state) {
    // One width for each name in columns(), in the same order: VendorNo gets 10 and WebPage 30.
    // Adding a column means adding a width.
    const int widths[] = {10, 40, 35, 35, 35, 20, 20, 20, 40, 20, 40, 30};
    for (auto _ : state) {
        state.PauseTiming();
        auto company = std::make_unique<BenchCompany>();
        engine::TableDef def;
        def.name = "\\Memory\\VendorImport";
        for (int c = 0; c < columns().size(); ++c)
            def.str(columns()[c], widths[c]);
        company->db.createTable(def);
        state.ResumeTiming();
        {
            // The inner scope destroys the table before company.reset() removes the database it
            // refers to.
            engine::Table staging(company->db, def.name);
            staging.open();
            staging.importTable(vendorsFile(), ',', columns());
        }
        state.PauseTiming();
        company.reset();
        state.ResumeTiming();
    }
}

// The warm-up time becomes part of the name, which main matches with bench::kWarmedUp.
BENCHMARK(BM_VendorImport)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::kWarmUpSeconds);
BENCHMARK(BM_VendorStagingImport)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::kWarmUpSeconds);

}  // namespace

int main(int argc, char** argv) {
    return bench::runInterleavedComparisons(argc, argv,
                                            {{"vendor-import", "BM_VendorImport" + bench::kWarmedUp,
                                              "BM_VendorStagingImport" + bench::kWarmedUp, 0.3}});
}
