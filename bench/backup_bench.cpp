// Backup of a company of 1,000,000 rows (100,000 with VORLIX_BENCH_QUICK):
// the consistent copy through the engine into a staging folder swapped in
// (CompanyBackup) against a plain copy of the database file.
#include "BenchSupport.h"
#include "BigCompany.h"

#include "shell/companies/CompanyBackup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <stdexcept>

using namespace vorlix;

namespace {

void BM_CompanyBackup(benchmark::State& state) {
    bench::BigCompany& c = bench::big();
    const QString target = c.dir.path() + "/backup/Monday";
    QDir().mkpath(c.dir.path() + "/backup");
    for (auto _ : state)
        shell::CompanyBackup(c.db, c.dir.path()).copyInto(target);
}

void BM_PlainFileCopy(benchmark::State& state) {
    bench::BigCompany& c = bench::big();
    const QString target = c.dir.path() + "/backup/plain.DAT";
    QDir().mkpath(c.dir.path() + "/backup");
    for (auto _ : state) {
        QFile::remove(target);
        if (!QFile::copy(c.dir.path() + "/" + engine::Database::kFileName, target))
            throw std::runtime_error("the company file cannot be copied");
    }
}

}  // namespace

BENCHMARK(BM_CompanyBackup)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainFileCopy)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Both copies wait on the disk, which the machine's other work may hold for
    // seconds at a time.
    return bench::runInterleavedComparisons(
        argc, argv,
        {{"company-backup-1M", "BM_CompanyBackup/iterations:3", "BM_PlainFileCopy/iterations:3", 0.5}});
}
