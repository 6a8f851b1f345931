// The account import against the engine's plain delimited import of the same
// file into the same staging table: ours reads the file with the same parser
// (the lines kept in memory, the staging table held as the guard against a
// second import) and writes every account into GLAccnt, so it may take up to
// three times as long.
#include "BenchSupport.h"
#include "FreshCompany.h"

#include "engine/Database.h"
#include "engine/Table.h"
#include "ledger/accounts/AccountImport.h"
#include "shell/CompanyTables.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace vorlix;

namespace {

int accountCount() { return bench::quick() ? 5'000 : 50'000; }

// One file of accounts shared by both benchmarks.
const QString& accountsFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath("accounts.csv");
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        static const char* codes[] = {"A", "l", "R", "e", "EQ"};
        for (int i = 1; i <= accountCount(); ++i)
            f.write(QStringLiteral("%1,Account %2,%3\n").arg(100000 + i).arg(i).arg(codes[i % 5]).toUtf8());
        return p;
    }();
    return path;
}

// A fresh company holding the chart table only.
struct BenchCompany : bench::EmptyCompany {
    BenchCompany() {
        shell::CompanyTables(db).CreateTableGLAccnt();
    }
};

void BM_AccountImport(benchmark::State& state) {
    const QString& path = accountsFile();
    bench::timeOnFreshCompany<BenchCompany>(state, accountCount(), "not every account was imported", [&](BenchCompany& company) { return ledger::AccountImport(company.db).run(path); });
}

void BM_PlainStagingImport(benchmark::State& state) {
    const QString& path = accountsFile();
    for (auto _ : state) {
        state.PauseTiming();
        auto company = std::make_unique<BenchCompany>();
        engine::TableDef stagingDef;
        stagingDef.name = ledger::AccountImport::kStagingTable;
        stagingDef.str("GLAccount", 10).str("AccountName", 50).str("AccountType", 2);
        company->db.createTable(stagingDef);
        state.ResumeTiming();
        engine::Table staging(company->db, ledger::AccountImport::kStagingTable);
        staging.open();
        staging.importTable(path, ',', {"GLAccount", "AccountName", "AccountType"});
        state.PauseTiming();
        staging.close();
        company.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * accountCount());
}

BENCHMARK(BM_AccountImport)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::kWarmUpSeconds);
BENCHMARK(BM_PlainStagingImport)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::kWarmUpSeconds);

}  // namespace

// scripts/bench.sh --quick sets VORLIX_BENCH_QUICK for the 5,000-account size.
int main(int argc, char** argv) {
    return bench::runInterleavedComparisons(argc, argv,
                                            {{"accounts-import", "BM_AccountImport" + bench::kWarmedUp,
                                              "BM_PlainStagingImport" + bench::kWarmedUp, 1.0 / 3.0}});
}
