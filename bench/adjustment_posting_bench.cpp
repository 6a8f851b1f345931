// Adjustment posting against raw SQLite doing the same writes: one run posting
// 20,000 adjustments of five lines (2,000 with VORLIX_BENCH_QUICK), each with
// its voucher of ten lines, against plain inserts of the same IHist, JV and
// JVDet rows and the same IBalance upserts in one transaction on an identical
// company.
#include "BenchSupport.h"
#include "FreshCompany.h"
#include "RawSqlite.h"

#include "engine/Currency.h"
#include "engine/Database.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "engine/sqlite/UnicodeFunctions.h"
#include "inventory/adjustments/AdjustmentPosting.h"
#include "shell/CompanyTables.h"

#include <sqlite3.h>
#include <QDate>

#include <memory>
#include <string>

using namespace vorlix;
using engine::Currency;

namespace {

// Times the posting of inventory adjustments and, for comparison, the same rows written with
// prepared SQLite statements. The contents of every adjustment are computed from its number by
// `line`, `warehouseOf` and `costOf`, so the company that is seeded and the raw writer agree
// without the writer reading anything back. Each benchmark works on a `Company` with unposted
// adjustments, and main pairs the two by name. A change to the seeding formulas, accounts or dates
// has to be made in `rawPost` as well.
constexpr int kLinesPerAdjustment = 5;
// Forty and three share no factor, so the adjustments reach all 120 pairs of item and warehouse.
constexpr int kItems = 40;
constexpr int kWarehouses = 3;
int adjustments() {
    return bench::quick() ? 2'000 : 20'000;
}

// Line `seq` of adjustment `a`: an item of forty and a signed quantity.
struct Line {
    int item;
    double quantity;
};
Line line(int a, int seq) {
    return {1 + (a * 7 + seq * 13) % kItems, (a + seq) % 3 == 0 ? -1.5 : 2.0 + seq};
}
int warehouseOf(int a) {
    return 1 + a % kWarehouses;
}
// Seeded as the item's average cost and used again by `rawPost` to value the lines. Item 21 costs
// 11.75 and item 34 costs 18.25.
double costOf(int item) {
    return 1.25 + item * 0.5;
}

// A company with its tables, costed items and the unposted adjustments.
struct Company : bench::EmptyCompany {
    // Builds one item type, the forty items that use it, and then the adjustments with their
    // lines, all inside one transaction over the four tables.
    Company() {
        shell::CompanyTables(db).CreateCompanyTables();
        engine::Table type(db, "ItemType"), item(db, "Item"), adjust(db, "IAdjust"), det(db, "IAdjDet");
        for (engine::Table* t : {&type, &item, &adjust, &det})
            t->open();
        engine::Transaction tx(db, {"ItemType", "Item", "IAdjust", "IAdjDet"});
        type.insert();
        type.fieldByName("ItemTypeID").setValue(1);
        type.fieldByName("TypeName").setValue("Stock");
        type.fieldByName("CostingMethod").setValue(1);
        type.post();
        for (int i = 1; i <= kItems; ++i) {
            item.insert();
            item.fieldByName("ItemID").setValue(i);
            item.fieldByName("ItemNo").setValue(QString("I%1").arg(i));
            item.fieldByName("ItemDescription").setValue(QString("Item %1").arg(i));
            item.fieldByName("ItemTypeID").setValue(1);
            item.fieldByName("SalesGLAccountID").setValue(1);
            item.fieldByName("WgtAvgCost").setValue(QVariant::fromValue(Currency::fromDouble(costOf(i))));
            // `rawPost` repeats both account formulas instead of reading the item, so they must
            // stay equal there. Item 34 gets accounts 502 and 122.
            item.fieldByName("COGSGLAccountID").setValue(500 + i % 4);
            item.fieldByName("InventoryGLAccountID").setValue(120 + i % 4);
            item.post();
        }
        for (int a = 1; a <= adjustments(); ++a) {
            // The period and the month come from the same expression and so always agree:
            // adjustment 12 falls in period 1, on 13 January. The values are given by position,
            // without field names.
            adjust.appendRecord({a, 2025, 1 + a % 12, QDate(2025, 1 + a % 12, 1 + a % 28),
                                 QString("Count %1").arg(a), warehouseOf(a), false, 0});
            for (int seq = 1; seq <= kLinesPerAdjustment; ++seq)
                det.appendRecord({a, seq, line(a, seq).item, line(a, seq).quantity});
        }
        tx.commit();
    }
};

void BM_PostAdjustments(benchmark::State& state) {
    bench::timeOnFreshCompany<Company>(state, adjustments(), "posting failed", [](Company& company) {
        inventory::AdjustmentPosting posting(company.db);
        // `postAll` runs only once `acquire` has succeeded. The -1 otherwise can't be mistaken for
        // a number of adjustments.
        return posting.acquire() ? posting.postAll() : -1;
    });
}

struct Statements : bench::SqliteStatements {
    sqlite3_stmt *hist = nullptr, *update = nullptr, *insert = nullptr, *jv = nullptr, *jvDet = nullptr;
    explicit Statements(sqlite3* d) : SqliteStatements(d) {
        prepare(&hist,
                "INSERT INTO IHist (ItemID, WarehouseID, GLYear, GLPeriod, TransType, TransDate, Quantity, "
                "TransDescription, AdjustmentID) VALUES (?,?,?,?,1,?,?,?,?)");
        // The numbered parameters have the same meaning here as in `insert`, which lets one loop
        // bind either statement.
        prepare(&update,
                "UPDATE IBalance SET QtyOnHand = ROUND(QtyOnHand + ?3, 6) WHERE ItemID = ?1 AND WarehouseID "
                "= ?2");
        prepare(&insert, "INSERT INTO IBalance (ItemID, WarehouseID, QtyOnHand) VALUES (?1, ?2, ?3)");
        prepare(&jv,
                "INSERT INTO JV (JVID, GLYear, GLPeriod, JVNumber, Source, TransType, TransDate, "
                "TransDescription, AdjustmentID, JVAmount, Posted, AutoReverse, Recurring) "
                "VALUES (?,?,?,?,'IN','Adj',?,?,?,?,0,0,0)");
        prepare(&jvDet, "INSERT INTO JVDet (JVID, Seq, GLAccountID, GLAmount) VALUES (?,?,?,?)");
    }
};

// The same rows written straight into an identical company.
void rawPost(sqlite3* db) {
    // The statements are prepared once, before the transaction begins, and reused for every row.
    Statements s(db);
    bench::execSqlite(db, "BEGIN");
    for (int a = 1; a <= adjustments(); ++a) {
        const int period = 1 + a % 12;
        const std::string date = QDate(2025, period, 1 + a % 28).toString(Qt::ISODate).toStdString();
        const std::string text = "Count " + std::to_string(a);
        double total = 0;
        for (int seq = 1; seq <= kLinesPerAdjustment; ++seq) {
            const Line l = line(a, seq);
            sqlite3_bind_int(s.hist, 1, l.item);
            sqlite3_bind_int(s.hist, 2, warehouseOf(a));
            sqlite3_bind_int(s.hist, 3, 2025);
            sqlite3_bind_int(s.hist, 4, period);
            // SQLite copies the text, so the binding doesn't depend on how long the string lives.
            sqlite3_bind_text(s.hist, 5, date.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(s.hist, 6, l.quantity);
            sqlite3_bind_text(s.hist, 7, text.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(s.hist, 8, a);
            s.run(s.hist);
            // An upsert in two steps: the update is tried first, and the insert runs only when it
            // matched no row. Once a pair of item and warehouse has its row, later lines take the
            // update alone, so the insert runs at most 120 times.
            for (sqlite3_stmt* st : {s.update, s.insert}) {
                sqlite3_bind_int(st, 1, l.item);
                sqlite3_bind_int(st, 2, warehouseOf(a));
                sqlite3_bind_double(st, 3, l.quantity);
                s.run(st);
                // The count has to be read straight after the update, since the next write
                // replaces it.
                if (st == s.update && sqlite3_changes(db) > 0)
                    break;
            }
            total += std::abs(costOf(l.item) * l.quantity);
        }
        const std::string jvText = "Inventory: " + text;
        // The voucher takes the adjustment's number as its JVID, which is also what its lines are
        // stored under below.
        sqlite3_bind_int(s.jv, 1, a);
        sqlite3_bind_int(s.jv, 2, 2025);
        sqlite3_bind_int(s.jv, 3, period);
        sqlite3_bind_int(s.jv, 4, 1000 + a);
        sqlite3_bind_text(s.jv, 5, date.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s.jv, 6, jvText.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(s.jv, 7, a);
        sqlite3_bind_double(s.jv, 8, total);
        s.run(s.jv);
        for (int seq = 1; seq <= kLinesPerAdjustment; ++seq) {
            const Line l = line(a, seq);
            const double amount = costOf(l.item) * l.quantity;
            for (int half = 0; half < 2; ++half) {
                s.jvLine(s.jvDet, a, 2 * seq - 1 + half, half == 0 ? 500 + l.item % 4 : 120 + l.item % 4, half == 0 ? -amount : amount);
            }
        }
    }
    bench::execSqlite(db, "COMMIT");
}

void BM_RawAdjustmentWrites(benchmark::State& state) {
    // The JV table's case-insensitive index needs the engine's functions.
    bench::timeRawWrites<Company>(state, adjustments(), rawPost, engine::sqlite::registerUnicodeFunctions);
}

}  // namespace

// The fixed iteration count becomes part of the benchmark's name as "/iterations:1". The names in
// main must carry the same suffix to match.
BENCHMARK(BM_PostAdjustments)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawAdjustmentWrites)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return bench::runComparisons(argc, argv,
                                 {{"adjustment posting", "BM_PostAdjustments/iterations:1",
                                   "BM_RawAdjustmentWrites/iterations:1", 0.30}});
}
