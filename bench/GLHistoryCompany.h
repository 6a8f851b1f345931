// A test company with a chart of accounts and posted GL history written by raw
// SQLite inserts, shared by the benchmarks of the ledger's read paths.
#pragma once

#include "BenchSupport.h"

#include "engine/Table.h"
#include "engine/Transaction.h"
#include "support/company/TestCompany.h"

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace vorlix::bench {

// The join the GL history window reads, in its period-descending order.
inline const char* const kRawHistorySelect =
    "SELECT H.*, G.GLAccount, G.AccountName, G.AccountType, S1.SubAccount, S1.SubAccountName, S2.SubAccount, "
    "S2.SubAccountName, S3.SubAccount, S3.SubAccountName FROM GLHist H "
    "LEFT OUTER JOIN GLAccnt G ON G.GLAccountID = H.GLAccountID "
    "LEFT OUTER JOIN GLAcSub1 S1 ON S1.SubAccountID = H.SubAccount1ID "
    "LEFT OUTER JOIN GLAcSub2 S2 ON S2.SubAccountID = H.SubAccount2ID "
    "LEFT OUTER JOIN GLAcSub3 S3 ON S3.SubAccountID = H.SubAccount3ID "
    "ORDER BY H.GLYear DESC, H.GLPeriod DESC, H.TransDate DESC, H.JVNumber DESC, H.GLHistID DESC";

inline void checkSqlite(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

inline void execSqlite(sqlite3* db, const char* sql) {
    checkSqlite(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db);
}

// The chart, through the engine (its name indexes use the engine's collation):
// `accounts` accounts numbered from 1001 and three sub-accounts.
inline void fillChart(engine::Database& db, int accounts) {
    engine::Transaction transaction(db);
    engine::Table chart(db, "GLAccnt"), subs(db, "GLAcSub1");
    chart.open();
    subs.open();
    for (int a = 1; a <= accounts; ++a)
        chart.appendRecord(
            {a, QString::number(1000 + a), "Account " + QString::number(1000 + a), QVariant(), 1});
    for (int s = 1; s <= 3; ++s)
        subs.appendRecord({s, "0" + QString::number(s), "Branch " + QString::number(s), false});
    transaction.commit();
}

// `rows` history lines by raw inserts in one transaction: sub-account 1 on
// every third line, ten years of twelve periods.
inline void fillHistory(sqlite3* db, int rows, int accounts) {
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
    for (int i = 1; i <= rows; ++i) {
        const int year = 2015 + i % 10, period = 1 + i % 12;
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

// A company whose history is filled by raw inserts, with its raw connection.
struct GLHistoryCompany {
    test::TestCompany company;
    sqlite3* raw = nullptr;

    GLHistoryCompany(int rows, int accounts) {
        const QString file = company.directory() + "/company.DAT";
        checkSqlite(sqlite3_open(file.toUtf8().constData(), &raw), raw);
        sqlite3_busy_timeout(raw, 10000);
        fillChart(company.db(), accounts);
        fillHistory(raw, rows, accounts);
    }
    ~GLHistoryCompany() { sqlite3_close(raw); }
    GLHistoryCompany(const GLHistoryCompany&) = delete;
    GLHistoryCompany& operator=(const GLHistoryCompany&) = delete;
};

}  // namespace vorlix::bench
