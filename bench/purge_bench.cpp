// Inventory purge of an IHist of 1,000,000 movements (100,000 with
// VORLIX_BENCH_QUICK) in 20,000 item and warehouse groups over ten years,
// purged before the sixth: PurgeRun against raw SQL summing the groups, then
// deleting and inserting per group with prepared statements in one
// transaction. Each run starts from the same copy of the database file.
#include "BenchSupport.h"
#include "PristineCompany.h"

#include "maintenance/PurgeRun.h"

#include <QApplication>
#include <QDate>
#include <QFile>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace vorlix;

namespace {

// Times maintenance::PurgeRun and a hand-written SQL purge over one generated movement history.
// fillHistory writes the rows once, through the Company that data() builds on first use, and both
// benchmark functions hand their work to that object for timing. The raw version sums the old
// movements for each item and warehouse, then replaces them with one balance row. main releases
// the shared company while the QApplication still exists.
constexpr int kGroups = 20'000;
// The raw SQL below spells out the same cutoff as 2020 and 2019, and the same run date as
// 2025-01-15, so these must change together.
constexpr int kPurgeYear = 2020;

int historyRows() {
    return bench::quick() ? 100'000 : 1'000'000;
}

using bench::checkSqlite;
using bench::execSqlite;

// Spreads the rows by arithmetic on i, so each run gets the same data. With 100,000 rows i /
// kGroups only reaches 4, which leaves the years 2015 to 2019; the full million goes through all
// ten years five times.
void fillHistory(sqlite3* db) {
    execSqlite(db, "BEGIN");
    sqlite3_stmt* st = nullptr;
    checkSqlite(sqlite3_prepare_v2(db,
                             "INSERT INTO IHist (ItemID, WarehouseID, GLYear, GLPeriod, TransType, TransDate, "
                             "Quantity, TransDescription) VALUES (?, ?, ?, ?, ?, ?, ?, 'Movement')",
                             -1, &st, nullptr),
          db);
    char date[16];
    for (int i = 0; i < historyRows(); ++i) {
        // Row 20,001 gives group 1, year 2016 and period 10. The group then splits into item 1 + 1
        // / 4 = 1 and warehouse 1 + 1 % 4 = 2, so four groups in a row share an item.
        const int group = i % kGroups, year = 2015 + (i / kGroups) % 10, period = 1 + i % 12;
        // The day stays within 1 to 28, so it exists in every month.
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, period, 1 + i % 28);
        sqlite3_bind_int(st, 1, 1 + group / 4);
        sqlite3_bind_int(st, 2, 1 + group % 4);
        sqlite3_bind_int(st, 3, year);
        sqlite3_bind_int(st, 4, period);
        // Because kGroups is a multiple of 5, all rows of a group have the same type. Quantities
        // are positive, so no group nets to zero.
        sqlite3_bind_int(st, 5, 1 + i % 5);
        sqlite3_bind_text(st, 6, date, -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 7, 1 + i % 7);
        checkSqlite(sqlite3_step(st), db);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    execSqlite(db, "COMMIT");
}

struct Company : bench::PristineCompany {
    Company() : PristineCompany(fillHistory) {}
};

std::unique_ptr<Company> company;

// Called before the state is handed on for timing, so the fill isn't measured.
Company& data() {
    if (!company)
        company = std::make_unique<Company>();
    return *company;
}

void BM_PurgeInventory(benchmark::State& state) {
    data().timeEngine(state, [](engine::Database& db) {
        maintenance::PurgeRun(db, kPurgeYear, QDate(2025, 1, 15), [](int, int) {}).purgeInventory();
    });
}

void BM_RawPurgeInventory(benchmark::State& state) {
    data().timeRaw(state, [](sqlite3* raw) {
        execSqlite(raw, "BEGIN");
        execSqlite(raw, "DELETE FROM IAdjust WHERE GLYear < 2020 AND Posted = 1");
        // Details go by the absence of their header, so the headers must be deleted first.
        execSqlite(raw, "DELETE FROM IAdjDet WHERE AdjustmentID NOT IN (SELECT AdjustmentID FROM IAdjust)");
        execSqlite(raw, "DELETE FROM IReceipt WHERE GLYear < 2020 AND Posted = 1");
        execSqlite(raw, "DELETE FROM IRecDet WHERE ReceiptID NOT IN (SELECT ReceiptID FROM IReceipt)");
        struct Group {
            int item, warehouse;
            double quantity;
        };
        std::vector<Group> groups;
        sqlite3_stmt* sums = nullptr;
        // Types 1, 3 and 4 add and types 2 and 5 subtract. In a quick run item 1 in warehouse 1
        // has type 1 and quantities 1 to 5, giving 15; warehouse 2 has type 2 and quantities 2 to
        // 6, giving -20.
        checkSqlite(sqlite3_prepare_v2(raw,
                                 "SELECT ItemID, WarehouseID, SUM(CASE WHEN TransType IN (1, 3, 4) THEN Quantity "
                                 "ELSE -Quantity END) FROM IHist WHERE GLYear < 2020 AND TransType BETWEEN 1 AND 5 "
                                 "GROUP BY ItemID, WarehouseID",
                                 -1, &sums, nullptr),
              raw);
        while (sqlite3_step(sums) == SQLITE_ROW)
            groups.push_back({sqlite3_column_int(sums, 0), sqlite3_column_int(sums, 1), sqlite3_column_double(sums, 2)});
        sqlite3_finalize(sums);
        sqlite3_stmt *remove = nullptr, *insert = nullptr;
        checkSqlite(sqlite3_prepare_v2(raw,
                                 "DELETE FROM IHist WHERE GLYear < 2020 AND TransType BETWEEN 1 AND 5 "
                                 "AND ItemID = ? AND WarehouseID = ?",
                                 -1, &remove, nullptr),
              raw);
        checkSqlite(sqlite3_prepare_v2(raw,
                                 "INSERT INTO IHist (ItemID, WarehouseID, GLYear, GLPeriod, TransType, TransDate, "
                                 "Quantity, TransDescription) VALUES (?, ?, 2019, 12, 1, '2025-01-15', ?, "
                                 "'Balance Forward')",
                                 -1, &insert, nullptr),
              raw);
        // Delete comes before insert: the balance row has year 2019 and type 1, so the group's own
        // delete would match it.
        for (const Group& g : groups) {
            sqlite3_bind_int(remove, 1, g.item);
            sqlite3_bind_int(remove, 2, g.warehouse);
            checkSqlite(sqlite3_step(remove), raw);
            sqlite3_reset(remove);
            // The tolerance treats rounding residue as zero, and such a group gets no balance row.
            // A negative balance is stored with its sign under type 1, which a later sum adds
            // unchanged.
            if (g.quantity < -0.000001 || g.quantity > 0.000001) {
                sqlite3_bind_int(insert, 1, g.item);
                sqlite3_bind_int(insert, 2, g.warehouse);
                sqlite3_bind_double(insert, 3, g.quantity);
                checkSqlite(sqlite3_step(insert), raw);
                sqlite3_reset(insert);
            }
        }
        sqlite3_finalize(remove);
        sqlite3_finalize(insert);
        execSqlite(raw, "COMMIT");
    });
}

}  // namespace

// The fixed iteration count becomes part of the benchmark's name, which main must repeat as
// "/iterations:1".
BENCHMARK(BM_PurgeInventory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawPurgeInventory)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // A platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rc = bench::runComparisons(
        argc, argv,
        {{"inventory-purge-1M", "BM_PurgeInventory/iterations:1", "BM_RawPurgeInventory/iterations:1", 0.33}});
    company.reset();
    return rc;
}
