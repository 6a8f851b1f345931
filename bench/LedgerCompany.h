// The posted ledger shared by the ledger benchmarks: a company with 200
// accounts (or as many as asked) and three sub-accounts, 1,000,000 GLHist lines
// (100,000 with VORLIX_BENCH_QUICK) over ten years (2015 to 2024), sub-account 1
// on every third line, and the GLActual totals that posting them would give.
// The history and totals are written by raw SQLite statements.
#pragma once

#include "BenchSupport.h"
#include "RawSqlite.h"

#include "engine/Table.h"
#include "engine/Transaction.h"
#include "support/company/TestCompany.h"

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace vorlix::bench {

constexpr int kLedgerAccounts = 200;
constexpr int kLedgerLastYear = 2024;

inline int ledgerHistoryRows() {
    return quick() ? 100'000 : 1'000'000;
}

// The join the GL history window reads, in its period-descending order.
inline const char* const kRawHistorySelect =
    "SELECT H.*, G.GLAccount, G.AccountName, G.AccountType, S1.SubAccount, S1.SubAccountName, S2.SubAccount, "
    "S2.SubAccountName, S3.SubAccount, S3.SubAccountName FROM GLHist H "
    "LEFT OUTER JOIN GLAccnt G ON G.GLAccountID = H.GLAccountID "
    "LEFT OUTER JOIN GLAcSub1 S1 ON S1.SubAccountID = H.SubAccount1ID "
    "LEFT OUTER JOIN GLAcSub2 S2 ON S2.SubAccountID = H.SubAccount2ID "
    "LEFT OUTER JOIN GLAcSub3 S3 ON S3.SubAccountID = H.SubAccount3ID "
    "ORDER BY H.GLYear DESC, H.GLPeriod DESC, H.TransDate DESC, H.JVNumber DESC, H.GLHistID DESC";

// The chart, through the engine (its name indexes use the engine's collation):
// `count` accounts numbered from 1001 and three sub-accounts.
inline void fillLedgerChart(engine::Database& db, int count) {
    engine::Transaction transaction(db);
    engine::Table accounts(db, "GLAccnt"), subs(db, "GLAcSub1");
    accounts.open();
    subs.open();
    for (int a = 1; a <= count; ++a)
        accounts.appendRecord(
            {a, QString::number(1000 + a), "Account " + QString::number(1000 + a), QVariant(), 1});
    for (int s = 1; s <= 3; ++s)
        subs.appendRecord({s, "0" + QString::number(s), "Branch " + QString::number(s), false});
    transaction.commit();
}

inline void fillLedgerHistory(sqlite3* db, int accounts) {
    execSqlite(db, "BEGIN");
    sqlite3_stmt* st = nullptr;
    checkSqlite(
        sqlite3_prepare_v2(db,
                           "INSERT INTO GLHist (GLAccountID, SubAccount1ID, GLYear, GLPeriod, Source, "
                           "TransType, JVNumber, TransDate, Amount, TransDescription, JVID) "
                           "VALUES (?, ?, ?, ?, 'GL', 'JV', ?, ?, ?, ?, ?)",
                           -1, &st, nullptr),
        db);
    char date[16];
    for (int i = 1; i <= ledgerHistoryRows(); ++i) {
        const int year = kLedgerLastYear - 9 + i % 10, period = 1 + i % 12;
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, period, 1 + i % 28);
        const std::string text = "Line " + std::to_string(i);
        sqlite3_bind_int(st, 1, 1 + i % accounts);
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
        checkSqlite(sqlite3_step(st), db);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    execSqlite(db, "COMMIT");
}

// One GLActual row per position and year with the history's sum per period.
inline void fillLedgerTotals(sqlite3* db) {
    std::string periods;
    for (int p = 1; p <= 12; ++p)
        periods += ", SUM(CASE WHEN GLPeriod = " + std::to_string(p) + " THEN Amount ELSE 0 END)";
    std::string columns;
    for (int p = 1; p <= 12; ++p)
        columns += ", Amount" + std::to_string(p);
    execSqlite(db,
               "INSERT INTO GLActual (GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, GLYear, "
               "ActualBudget, OpeningBal" +
                   columns +
                   ") SELECT GLAccountID, SubAccount1ID, SubAccount2ID, "
                   "SubAccount3ID, GLYear, 'A', 0" +
                   periods +
                   " FROM GLHist GROUP BY GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, GLYear");
}

// The company and a raw connection to its file, made once per benchmark program.
struct LedgerCompany {
    test::TestCompany company;
    sqlite3* raw = nullptr;

    explicit LedgerCompany(int accounts = kLedgerAccounts) {
        const QString file = company.directory() + "/company.DAT";
        checkSqlite(sqlite3_open(file.toUtf8().constData(), &raw), raw);
        sqlite3_busy_timeout(raw, 10000);
        fillLedgerChart(company.db(), accounts);
        fillWithLargeCache(raw, [&] {
            fillLedgerHistory(raw, accounts);
            fillLedgerTotals(raw);
        });
    }
    ~LedgerCompany() { sqlite3_close(raw); }
    LedgerCompany(const LedgerCompany&) = delete;
    LedgerCompany& operator=(const LedgerCompany&) = delete;
};

}  // namespace vorlix::bench
