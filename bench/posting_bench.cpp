// Journal voucher posting against raw SQLite doing the same ledger writes: one
// run posting 20,000 vouchers of five lines (2,000 with VORLIX_BENCH_QUICK),
// against plain inserts of the same GLHist rows and the same GLActual upserts
// in one transaction on an identical company.
#include "BenchSupport.h"
#include "FreshCompany.h"
#include "RawSqlite.h"

#include "engine/Database.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "ledger/vouchers/posting/JVPosting.h"
#include "shell/CompanyTables.h"

#include <QDate>
#include <sqlite3.h>

#include <string>

using namespace vorlix;
using engine::Currency;

namespace {

// The credit formula in line() is written out for four debits, so this count and that formula must
// change together or the vouchers no longer balance.
constexpr int kLinesPerVoucher = 5;
int vouchers() { return bench::quick() ? 2'000 : 20'000; }

// Line `seq` of voucher `jv`: forty accounts, every fourth line on a sub-account,
// four debits balanced by one credit.
struct Line {
    // A value made on the fly by line(), so both benchmarks get the same ledger data without
    // storing it.
    int account;
    int sub1;  // 0: none
    int year, period;
    double amount;
};
Line line(int jv, int seq) {
    const int account = 1000 + (jv * 7 + seq * 13) % 40;
    const double debit = 10 + (jv % 97) + seq * 0.25;
    // The last line negates the sum of the four debits. For voucher 1 the debits are 11.25, 11.50,
    // 11.75 and 12.00, and the credit is -(40 + 4 + 2.5) = -46.50. Quarters are exact in binary,
    // so the sum is exactly zero.
    const double amount = seq < kLinesPerVoucher ? debit : -(4 * 10 + 4 * (jv % 97) + 0.25 * (1 + 2 + 3 + 4));
    return {account, (jv + seq) % 4 == 0 ? 1 + jv % 3 : 0, 2025, 1 + jv % 12, amount};
}

// A company with its 56 tables and the unposted vouchers.
struct Company : bench::EmptyCompany {
    Company() {
        shell::CompanyTables(db).CreateCompanyTables();
        engine::Table jv(db, "JV"), det(db, "JVDet");
        jv.open();
        det.open();
        engine::Transaction tx(db, {"JV", "JVDet"});
        const QVariant none;
        for (int v = 1; v <= vouchers(); ++v) {
            const Line first = line(v, 1);
            jv.appendRecord({v, first.year, first.period, 1000 + v, "GL", "JV", QDate(2024, 5, 1 + v % 28),
                             QString("Voucher %1").arg(v), none, none, none, none, none, none, none, none, false,
                             false, false});
            for (int seq = 1; seq <= kLinesPerVoucher; ++seq) {
                const Line l = line(v, seq);
                // Sub-account 0 is stored as an empty QVariant, which matches the NULL that
                // rawPost binds for the same line.
                det.appendRecord({v, seq, l.account, l.sub1 ? QVariant(l.sub1) : none, none, none,
                                  QVariant::fromValue(Currency::fromDouble(l.amount)), QString("Line %1").arg(seq)});
            }
        }
        tx.commit();
    }
};

void BM_PostVouchers(benchmark::State& state) {
    bench::timeOnFreshCompany<Company>(state, vouchers(), "posting failed", [](Company& company) {
        ledger::JVPosting posting(company.db);
        // postAll runs only once the tables are locked; if the lock is refused, -1 is returned in
        // place of its result.
        return posting.lockTables() ? posting.postAll() : -1;
    });
}

// The same history rows and bucket upserts, written straight into an identical company.
void rawPost(sqlite3* db) {
    // Indexed by whether the line has a sub-account, then by period - 1. A column name cannot be a
    // bound parameter, so every AmountN bucket needs its own statement text.
    sqlite3_stmt *insertHist = nullptr, *updateActual[2][12] = {}, *insertActual[2][12] = {};
    bench::checkSqlite(sqlite3_prepare_v2(db,
                             "INSERT INTO GLHist (GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, GLYear, "
                             "GLPeriod, Source, TransType, JVNumber, TransDate, Amount, TransDescription, VendorID, "
                             "APInvoiceID, ChequeID, CustomerID, ARInvoiceID, PaymentID, AdjustmentID, JVID, "
                             "Reconciled, Reconciling) VALUES (?,?,NULL,NULL,?,?,'GL','JV',?,?,?,?,0,0,0,0,0,0,0,?,0,0)",
                             -1, &insertHist, nullptr),
          db);
    for (int withSub = 0; withSub < 2; ++withSub)
        for (int p = 1; p <= 12; ++p) {
            const std::string bucket = "Amount" + std::to_string(p);
            // In SQL a comparison with = NULL is never true, so lines without a sub-account need
            // IS NULL. That text has no ?2, but ?4 still makes the statement count four
            // parameters, so binding the second one stays valid.
            const std::string sub = withSub ? "SubAccount1ID = ?2" : "SubAccount1ID IS NULL";
            const std::string update = "UPDATE GLActual SET " + bucket + " = ROUND(COALESCE(" + bucket +
                                       ", 0) + ?4, 4) WHERE GLAccountID = ?1 AND " + sub +
                                       " AND SubAccount2ID IS NULL AND SubAccount3ID IS NULL AND GLYear = ?3";
            bench::checkSqlite(sqlite3_prepare_v2(db, update.c_str(), -1, &updateActual[withSub][p - 1], nullptr), db);
            const std::string insert = "INSERT INTO GLActual (GLAccountID, SubAccount1ID, GLYear, ActualBudget, " +
                                       bucket + ") VALUES (?1, ?2, ?3, 'A', ?4)";
            bench::checkSqlite(sqlite3_prepare_v2(db, insert.c_str(), -1, &insertActual[withSub][p - 1], nullptr), db);
        }
    // Without an explicit transaction SQLite would commit after each statement, and the time would
    // mostly measure commits.
    bench::execSqlite(db, "BEGIN");
    for (int v = 1; v <= vouchers(); ++v) {
        const std::string text = "Voucher " + std::to_string(v);
        const std::string date = QDate(2024, 5, 1 + v % 28).toString(Qt::ISODate).toStdString();
        for (int seq = 1; seq <= kLinesPerVoucher; ++seq) {
            const Line l = line(v, seq);
            const std::string description = text + " Line " + std::to_string(seq);
            sqlite3_bind_int(insertHist, 1, l.account);
            // Bindings survive sqlite3_reset, so NULL has to be bound explicitly or the
            // sub-account of an earlier line would carry over.
            l.sub1 ? sqlite3_bind_int(insertHist, 2, l.sub1) : sqlite3_bind_null(insertHist, 2);
            sqlite3_bind_int(insertHist, 3, l.year);
            sqlite3_bind_int(insertHist, 4, l.period);
            sqlite3_bind_int(insertHist, 5, 1000 + v);
            sqlite3_bind_text(insertHist, 6, date.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(insertHist, 7, l.amount);
            sqlite3_bind_text(insertHist, 8, description.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insertHist, 9, v);
            bench::checkSqlite(sqlite3_step(insertHist), db);
            sqlite3_reset(insertHist);
        }
        for (int seq = 1; seq <= kLinesPerVoucher; ++seq) {
            const Line l = line(v, seq);
            // Periods run from 1 to 12, so period - 1 stays within the twelve statements.
            sqlite3_stmt* update = updateActual[l.sub1 ? 1 : 0][l.period - 1];
            // An upsert in two steps: the update runs first, and the insert follows only if no row
            // matched. Both statements number their parameters alike, so one set of binds serves
            // either.
            for (sqlite3_stmt* st : {update, insertActual[l.sub1 ? 1 : 0][l.period - 1]}) {
                sqlite3_bind_int(st, 1, l.account);
                l.sub1 ? sqlite3_bind_int(st, 2, l.sub1) : sqlite3_bind_null(st, 2);
                sqlite3_bind_int(st, 3, l.year);
                sqlite3_bind_double(st, 4, l.amount);
                bench::checkSqlite(sqlite3_step(st), db);
                sqlite3_reset(st);
                if (st == update && sqlite3_changes(db) > 0)
                    break;
            }
        }
    }
    bench::execSqlite(db, "COMMIT");
    // SQLite will not close a connection with sqlite3_close while prepared statements remain, so
    // all of them are finalized here.
    sqlite3_finalize(insertHist);
    for (auto& row : updateActual)
        for (sqlite3_stmt* st : row)
            sqlite3_finalize(st);
    for (auto& row : insertActual)
        for (sqlite3_stmt* st : row)
            sqlite3_finalize(st);
}

void BM_RawPostingWrites(benchmark::State& state) {
    bench::timeRawWrites<Company>(state, vouchers(), rawPost);
}

}  // namespace

// Iterations(1) adds "/iterations:1" to the reported name, and main looks the results up by that
// full name. Changing the count here means changing the strings there.
BENCHMARK(BM_PostVouchers)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(bench::kRepeats);
BENCHMARK(BM_RawPostingWrites)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(bench::kRepeats);

int main(int argc, char** argv) {
    return bench::runComparisons(argc, argv,
                                 {{"posting", "BM_PostVouchers/iterations:1" + bench::kRepeated,
                                   "BM_RawPostingWrites/iterations:1" + bench::kRepeated, 0.30}});
}
