// The year end against a raw SELECT of the rows it carries: a company of
// 10,000 accounts with 8 sub-account combinations each (80,000 "GLActual.DAT"
// rows of the closing year; 1,000 accounts with VORLIX_BENCH_QUICK), a quarter
// of whose positions already have a row in the new year. Ours runs the whole
// year end (lock, checks, carry-forward in one transaction); the baseline reads
// the same rows, joined to their accounts, straight from SQLite. The target
// allows for the writes: some 60,000 new rows go into a table of seven
// indexes, which alone costs plain SQL about ten times the baseline's read.
#include "BenchSupport.h"
#include "FreshCompany.h"
#include "RawSqlite.h"

#include "engine/Database.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "ledger/yearend/YearEndClose.h"
#include "shell/CompanyTables.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

using namespace vorlix;
using engine::Currency;

namespace {

constexpr int kClosingYear = 2024;
constexpr int kCombinations = 8;  // sub-accounts 1, 2 and 3 each used or not
constexpr int kRetainedEarnings = 3;
int accounts() {
    return bench::quick() ? 1'000 : 10'000;
}
int rows() {
    return accounts() * kCombinations;
}

QVariant money(double amount) {
    return QVariant::fromValue(Currency::fromDouble(amount));
}

// A company with the chart and the totals of the closing year (and some of the next).
struct Company : bench::EmptyCompany {
    Company() {
        shell::CompanyTables(db).CreateCompanyTables();
        engine::Table accnt(db, "GLAccnt"), actual(db, "GLActual");
        accnt.open();
        actual.open();
        engine::Transaction tx(db, {"GLAccnt", "GLActual"});
        const QVariant none;
        for (int a = 1; a <= accounts(); ++a) {
            const int type = a == kRetainedEarnings ? 5 : 1 + a % 5;
            accnt.appendRecord({a, QString::number(a), QString("Account %1").arg(a), none, type,
                                a == kRetainedEarnings, false});
            for (int c = 0; c < kCombinations; ++c) {
                const QVariant sub1 = c & 1 ? QVariant(1 + a % 7) : none, sub2 = c & 2 ? QVariant(2) : none,
                               sub3 = c & 4 ? QVariant(3) : none;
                QVariantList values{a, sub1, sub2, sub3, kClosingYear, "A", money(a % 100)};
                for (int p = 1; p <= 12; ++p)
                    values << money((a * 13 + c * 7 + p) % 500 - 250 + 0.25);
                actual.appendRecord(values);
                if ((a + c) % 4 == 0)
                    actual.appendRecord({a, sub1, sub2, sub3, kClosingYear + 1, "A", none, money(c + 1)});
            }
        }
        tx.commit();
    }
};

void BM_YearEnd(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto company = std::make_unique<Company>();
        state.ResumeTiming();
        if (!ledger::YearEndClose(company->db, kClosingYear).run())
            state.SkipWithError("year end not run");
        state.PauseTiming();
        company.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows());
}

// The rows the year end reads, with their account's type, every column read.
void rawSelect(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    bench::checkSqlite(
        sqlite3_prepare_v2(db,
                           "SELECT A.*, G.AccountType, G.RetainedEarnings FROM GLActual A "
                           "INNER JOIN GLAccnt G ON A.GLAccountID = G.GLAccountID WHERE A.GLYear = ?",
                           -1, &st, nullptr),
        db);
    sqlite3_bind_int(st, 1, kClosingYear);
    double sum = 0;
    int read = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            sum += sqlite3_column_double(st, i);
        ++read;
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(sum);
    if (read != rows())
        throw std::runtime_error("the raw select missed rows");
}

void BM_RawSelectOfTheYear(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto company = std::make_unique<Company>();
        company->db.close();
        sqlite3* db = nullptr;
        sqlite3_open((company->dir.path() + "/" + engine::Database::kFileName).toUtf8().constData(), &db);
        state.ResumeTiming();
        rawSelect(db);
        state.PauseTiming();
        sqlite3_close(db);
        company.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows());
}

}  // namespace

BENCHMARK(BM_YearEnd)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawSelectOfTheYear)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return bench::runComparisons(
        argc, argv, {{"year-end", "BM_YearEnd/iterations:1", "BM_RawSelectOfTheYear/iterations:1", 0.06}});
}
