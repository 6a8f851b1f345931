// A company of posted sales for the sales benchmarks: 10,000 items of five
// types, 5,000 customers with 20 salesmen, invoices of ten lines spread over
// the years 2019 to 2023, every one posted. `raw` is a plain SQLite connection
// to the same file for the baselines.
#pragma once

#include "BenchSupport.h"
#include "RawSqlite.h"

#include "engine/sqlite/UnicodeFunctions.h"
#include "support/company/TestCompany.h"

#include <cstdio>

namespace vorlix::bench {

// Fills a test company with sales rows through a second SQLite connection, so benchmarks can read
// them both ways. The constructor opens the company's file, then inserts item types, salesmen,
// items and customers before the invoices and lines that refer to them by computed number. All
// values come from the row's index, so two companies of the same size hold the same sales.
constexpr int kLinesPerInvoice = 10;

struct SalesCompany {
    test::TestCompany company;
    sqlite3* raw = nullptr;

    explicit SalesCompany(int lines) {
        const QString file = company.directory() + "/company.DAT";
        checkSqlite(sqlite3_open(file.toUtf8().constData(), &raw), raw);
        // The company has its own connection to this file, so a lock held there is waited for, up
        // to ten seconds, instead of failing at once.
        sqlite3_busy_timeout(raw, 10000);
        checkSqlite(engine::sqlite::registerUnicodeFunctions(raw), raw);
        const int invoices = lines / kLinesPerInvoice;
        execSqlite(
            raw,
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5) "
            "INSERT INTO ItemType (ItemTypeID, TypeName, NonSales) SELECT i, 'Type ' || i, 0 FROM n");
        execSqlite(raw,
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20) "
                          "INSERT INTO Salesman (SalesmanID, FirstName, LastName) "
                          "SELECT i, 'Sam', 'Seller ' || i FROM n");
        execSqlite(raw,
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                          "INSERT INTO Item (ItemID, ItemNo, ItemDescription, SalesGLAccountID, ItemTypeID) "
                          "SELECT i, printf('I%07d', i), 'Item ' || i, 1, 1 + i % 5 FROM n");
        execSqlite(raw,
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                          "INSERT INTO Customer (CustomerID, CustomerNo, CustomerName, Country, SalesmanID) "
                          "SELECT i, printf('C%05d', i), 'Customer ' || i, 'Canada', 1 + i % 20 FROM n");
        insertRows(
            raw,
            "INSERT INTO ARInv (ARInvoiceID, CustomerID, InvoiceNo, InvoiceDate, GLYear, GLPeriod, "
            "ExchangeRate, Posted) VALUES (?1, 1 + ?1 % 5000, printf('%08d', ?1), ?2, ?3, ?4, "
            "IIF(?1 % 3 = 0, 1.25, 1), 1)",
            invoices, [invoices](sqlite3_stmt* st, qint64 i) {
                // Multiplying before dividing splits the invoices into five equal runs: of 1,000,
                // index 199 gives 2019 and index 200 gives 2020. The day stops at 28, so it exists
                // in every month.
                const int year = 2019 + int(i * 5 / invoices), period = 1 + int(i % 12);
                char date[32];
                std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, period, 1 + int(i % 28));
                sqlite3_bind_int64(st, 1, i + 1);
                // The row is executed after this function returns, when `date` is gone, so SQLite
                // must take its own copy.
                sqlite3_bind_text(st, 2, date, -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(st, 3, year);
                sqlite3_bind_int(st, 4, period);
            });
        insertRows(raw,
                          "INSERT INTO ARInvDet (ARInvoiceID, Seq, ItemID, Quantity, UnitPrice, UnitCost) "
                          "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                          lines, [](sqlite3_stmt* st, qint64 i) {
                              sqlite3_bind_int64(st, 1, 1 + i / kLinesPerInvoice);
                              sqlite3_bind_int(st, 2, int(i % kLinesPerInvoice) + 1);
                              sqlite3_bind_int(st, 3, 1 + int(i % 10000));
                              sqlite3_bind_double(st, 4, 1 + double(i % 9));
                              sqlite3_bind_double(st, 5, 10.005 + double(i % 50));
                              sqlite3_bind_double(st, 6, 4.5);
                          });
        // Runs after the inserts, so the planner's statistics describe the filled tables.
        execSqlite(raw, "ANALYZE");
    }
    // The body runs before `company` is destroyed, so the file is closed first.
    ~SalesCompany() { sqlite3_close(raw); }
};

}  // namespace vorlix::bench
