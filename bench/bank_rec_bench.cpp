// The bank reconciliation over the posted ledger of 1,000,000 lines (100,000
// with VORLIX_BENCH_QUICK) spread over 20 accounts: the refresh of an account
// with 100,000 unreconciled lines (10,000 quick) against a raw SELECT SUM of
// its unticked lines, and Select All over an account of 50,000 lines (5,000
// quick) against a raw UPDATE of the same lines in one transaction.
#include "BenchSupport.h"
#include "LedgerCompany.h"

#include "banks/reconciliation/BankRecForm.h"

#include <QApplication>

#include <memory>

using namespace vorlix;

namespace {

constexpr int kAccounts = 20;

// Bank 1 posts to account 1, which also takes account 2's lines (twice the
// others); bank 3 posts to account 3.
struct Reconciliation {
    bench::LedgerCompany data{kAccounts};
    std::unique_ptr<banks::TfrmBankRec> window;

    Reconciliation() {
        bench::execSqlite(data.raw, "UPDATE GLHist SET GLAccountID = 1 WHERE GLAccountID = 2");
        engine::Table bank(data.company.db(), "Bank");
        bank.open();
        for (int id : {1, 3}) {
            bank.insert();
            bank.fieldByName("BankID").setValue(id);
            bank.fieldByName("BankName").setValue(QString("Bank %1").arg(id));
            bank.fieldByName("BankGLAccountID").setValue(id);
            bank.post();
        }
        window = std::make_unique<banks::TfrmBankRec>();
    }
    void untickAll() { bench::execSqlite(data.raw, "UPDATE GLHist SET Reconciling = 0"); }
};

std::unique_ptr<Reconciliation> reconciliation;

Reconciliation& data() {
    if (!reconciliation)
        reconciliation = std::make_unique<Reconciliation>();
    return *reconciliation;
}

void BM_RecRefresh(benchmark::State& state) {
    Reconciliation& r = data();
    r.window->SetBankID(1);
    r.window->mnuRefreshClick();  // untimed: the first read after the fill meets pages not yet cached
    for (auto _ : state)
        r.window->mnuRefreshClick();
}

void BM_RawOutstandingSum(benchmark::State& state) {
    sqlite3* raw = data().data.raw;
    sqlite3_stmt* sum = nullptr;
    bench::checkSqlite(sqlite3_prepare_v2(raw,
                                          "SELECT SUM(Amount) FROM GLHist WHERE GLAccountID = 1 "
                                          "AND (Reconciled IS NULL OR Reconciled = 0) "
                                          "AND (Reconciling IS NULL OR Reconciling = 0)",
                                          -1, &sum, nullptr),
                       raw);
    for (auto _ : state) {
        while (sqlite3_step(sum) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_double(sum, 0));
        sqlite3_reset(sum);
    }
    sqlite3_finalize(sum);
}

void BM_RecSelectAll(benchmark::State& state) {
    Reconciliation& r = data();
    r.window->SetBankID(3);
    r.window->mnuRefreshClick();
    for (auto _ : state) {
        r.window->btnSelectAllClick();
        state.PauseTiming();
        r.untickAll();
        state.ResumeTiming();
    }
}

void BM_RawSelectAll(benchmark::State& state) {
    Reconciliation& r = data();
    for (auto _ : state) {
        bench::execSqlite(r.data.raw,
                          "BEGIN; UPDATE GLHist SET Reconciling = 1 WHERE GLAccountID = 3 "
                          "AND (Reconciled IS NULL OR Reconciled = 0) "
                          "AND (Reconciling IS NULL OR Reconciling = 0); COMMIT");
        state.PauseTiming();
        r.untickAll();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_RecRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOutstandingSum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecSelectAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSelectAll)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rc =
        bench::runComparisons(argc, argv,
                              {{"bank-rec-refresh-100k", "BM_RecRefresh", "BM_RawOutstandingSum", 0.3},
                               {"bank-rec-select-all-50k", "BM_RecSelectAll", "BM_RawSelectAll", 0.3}});
    reconciliation.reset();  // the window goes before the application
    return rc;
}
