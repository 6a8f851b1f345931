// A company holding a big stock, filled by raw statements: `items` items
// ("I0000001", "Item 1"), `warehouses` quantity rows per item and `history`
// inventory history rows spread evenly over the items and the years 2020 to
// 2024, with every transaction type. For the inventory benchmarks.
#pragma once

#include "LedgerCompany.h"

#include "engine/sqlite/UnicodeFunctions.h"
#include "support/company/TestCompany.h"

#include <cstdio>

namespace vorlix::bench {

// Builds a stocked company in its constructor and leaves a raw connection open on the same file.
// Each table is filled by one prepared statement that fill() steps once per row, a binder deriving
// the values from the row number and the counts, so equal counts give equal rows. The inserts
// share one transaction, and ANALYZE follows its commit so that the planner's statistics describe
// the full tables.
struct InventoryStock {
    test::TestCompany company;
    sqlite3* raw = nullptr;

    InventoryStock(int items, int warehouses, int history) {
        const QString file = company.directory() + "/company.DAT";
        checkSqlite(sqlite3_open(file.toUtf8().constData(), &raw), raw);
        sqlite3_busy_timeout(raw, 10000);
        // The company's indexes name the engine's collation, so this connection must know it
        // before inserting.
        checkSqlite(engine::sqlite::registerUnicodeFunctions(raw), raw);
        execSqlite(raw, "BEGIN");
        const Shape shape{items, warehouses, history};
        fill(
            "INSERT INTO Item (ItemID, ItemNo, ItemDescription, SalesGLAccountID, WgtAvgCost, StandardCost) "
            "VALUES (?1, printf('I%07d', ?1), 'Item ' || ?1, 1, 1.25, 2.5)",
            items, shape, [](sqlite3_stmt* st, const Shape&, int i) { sqlite3_bind_int(st, 1, i); });
        // With 3 warehouses, rows 1 to 3 are item 1 in warehouses 2, 3 and 1: no pair repeats.
        fill("INSERT INTO IBalance (ItemID, WarehouseID, QtyOnHand) VALUES (?, ?, ?)", items * warehouses,
             shape, [](sqlite3_stmt* st, const Shape& s, int i) {
                 sqlite3_bind_int(st, 1, 1 + (i - 1) / s.warehouses);
                 sqlite3_bind_int(st, 2, 1 + i % s.warehouses);
                 sqlite3_bind_double(st, 3, i % 97);
             });
        fill(
            "INSERT INTO IHist (ItemID, WarehouseID, GLYear, GLPeriod, TransType, TransDate, Quantity, "
            "TransDescription) VALUES (?, ?, ?, ?, ?, ?, ?, 'move')",
            history, shape, [](sqlite3_stmt* st, const Shape& s, int i) {
                // With 100 items and 1000 rows, row 250 is item 51 in step 2, so year 2021, period
                // 3. `history` must be at least `items`, or the year's divisor is zero.
                const int item = 1 + i % s.items, step = i / s.items;
                const int year = 2020 + step * 5 / (s.history / s.items), period = 1 + step % 12;
                char date[32];
                std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, period, 1 + i % 28);
                sqlite3_bind_int(st, 1, item);
                sqlite3_bind_int(st, 2, 1 + i % 2);
                sqlite3_bind_int(st, 3, year);
                sqlite3_bind_int(st, 4, period);
                sqlite3_bind_int(st, 5, 1 + i % 5);
                // SQLite must copy the date: the buffer is gone when fill() steps the statement.
                sqlite3_bind_text(st, 6, date, -1, SQLITE_TRANSIENT);
                sqlite3_bind_double(st, 7, 1 + i % 9);
            });
        execSqlite(raw, "COMMIT");
        execSqlite(raw, "ANALYZE");
    }
    ~InventoryStock() { sqlite3_close(raw); }
    InventoryStock(const InventoryStock&) = delete;
    InventoryStock& operator=(const InventoryStock&) = delete;

  private:
    struct Shape {
        int items, warehouses, history;
    };
    // `bind` is a plain function pointer, so its lambdas capture nothing and read the counts from
    // `shape`.
    void fill(const char* sql, int rows, const Shape& shape, void (*bind)(sqlite3_stmt*, const Shape&, int)) {
        sqlite3_stmt* st = nullptr;
        checkSqlite(sqlite3_prepare_v2(raw, sql, -1, &st, nullptr), raw);
        for (int i = 1; i <= rows; ++i) {
            bind(st, shape, i);
            checkSqlite(sqlite3_step(st), raw);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
    }
};

}  // namespace vorlix::bench
