// The import of an old ledger history against raw SQLite inserts of the same
// GLHist rows in one transaction: ours reads an old "GLHist.DAT" of 500,000
// rows (50,000 with VORLIX_BENCH_QUICK) that keeps account numbers, looks each
// number up in the imported chart and appends every row through a table
// cursor, so it may take up to three times as long.
#include "BenchSupport.h"
#include "FreshCompany.h"
#include "RawSqlite.h"

#include "engine/Database.h"
#include "engine/OldCompanySource.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "maintenance/import/ImportTable.h"
#include "shell/CompanyTables.h"
#include "shell/tables/CompanyTableDefs.h"
#include "support/OldCompanyFolder.h"


#include <memory>

using namespace vorlix;

namespace {

constexpr int kAccounts = 1000;
qint64 historyRows() {
    return bench::quick() ? 50'000 : 500'000;
}

// Row i of the history: an account number, a period and an amount that vary with i.
struct HistoryRow {
    int account;  // GLAccountID; its number is 10000 + id
    int period;
    double amount;
    QDate date;
};
HistoryRow historyRow(qint64 i) {
    const int period = 1 + int(i % 12);
    return {1 + int(i % kAccounts), period, double(i % 997) - 498.25, QDate(2019, period, 1 + int(i % 28))};
}

// The old company folder, written once for every run.
const test::OldCompanyFolder& oldCompany() {
    static const std::unique_ptr<test::OldCompanyFolder> folder = [] {
        auto f = std::make_unique<test::OldCompanyFolder>();
        const QStringList dropped{"GLAccountID", "SubAccount1ID", "SubAccount2ID", "SubAccount3ID",
                                  "JVID",        "AdjustmentID",  "Reconciled",    "Reconciling"};
        f->table("GLHist.DAT", test::columnsOf(shell::tables::GLHistTable(), dropped, "GLAccount String(10)"),
                 historyRows(), [](qint64 i) {
                     const HistoryRow r = historyRow(i);
                     return QVariantMap{{"GLHistID", i + 1},
                                        {"GLAccount", QString::number(10000 + r.account)},
                                        {"GLYear", 2019},
                                        {"GLPeriod", r.period},
                                        {"Source", "GJ"},
                                        {"TransType", "JV"},
                                        {"JVNumber", qint64(i / 4)},
                                        {"TransDate", r.date},
                                        {"Amount", r.amount},
                                        {"TransDescription", "Monthly entry"}};
                 });
        return f;
    }();
    return *folder;
}

// A fresh company with the chart already imported and an empty GLHist.
struct BenchCompany : bench::EmptyCompany {
    BenchCompany() {
        shell::CompanyTables tables(db);
        tables.CreateTableGLAccnt();
        tables.CreateTableGLHist();
        engine::Table accounts(db, "GLAccnt");
        accounts.open();
        for (int id = 1; id <= kAccounts; ++id)
            accounts.appendRecord(
                {id, QString::number(10000 + id), QStringLiteral("Account %1").arg(id), {}, 4, false, false});
    }
};

void BM_OldHistoryImport(benchmark::State& state) {
    const auto source = engine::openOldCompanyFolder(oldCompany().path());
    bench::timeOnFreshCompany<BenchCompany>(state, historyRows(), "not every row was imported", [&](BenchCompany& company) {
        maintenance::ImportTable import(company.db, *source);
        engine::Transaction transaction(company.db);
        const qint64 written = import.run("GLHist.DAT");
        transaction.commit();
        return written;
    });
}

void rawInsert(sqlite3* db) {
    bench::insertRows(db,
                      "INSERT INTO GLHist (GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, GLYear, "
                      "GLPeriod, Source, TransType, JVNumber, TransDate, Amount, TransDescription, "
                      "Reconciled, Reconciling) "
                      "VALUES (?,NULL,NULL,NULL,2019,?,'GJ','JV',?,?,?,'Monthly entry',0,0)",
                      historyRows(), [](sqlite3_stmt* insert, qint64 i) {
                          const HistoryRow r = historyRow(i);
                          sqlite3_bind_int(insert, 1, r.account);
                          sqlite3_bind_int(insert, 2, r.period);
                          sqlite3_bind_int64(insert, 3, i / 4);
                          sqlite3_bind_text(insert, 4, r.date.toString(Qt::ISODate).toUtf8().constData(), -1,
                                            SQLITE_TRANSIENT);
                          sqlite3_bind_double(insert, 5, r.amount);
                      });
}

void BM_RawHistoryInserts(benchmark::State& state) {
    bench::timeRawWrites<BenchCompany>(state, historyRows(), rawInsert);
}

BENCHMARK(BM_OldHistoryImport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawHistoryInserts)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bench::runComparisons(argc, argv,
                                 {{"old-history-import", "BM_OldHistoryImport/iterations:3",
                                   "BM_RawHistoryInserts/iterations:3", 0.33}});
}
