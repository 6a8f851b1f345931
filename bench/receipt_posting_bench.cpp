// Receipt posting against raw SQLite doing the same writes: one run posting
// 20,000 receipts of five lines (2,000 with VORLIX_BENCH_QUICK) against plain
// inserts of the same IHist rows, the same IBalance upserts and an Item cost
// update per line in one transaction on an identical company.
#include "BenchSupport.h"
#include "FreshCompany.h"
#include "RawSqlite.h"

#include "engine/Currency.h"
#include "engine/Database.h"
#include "engine/Session.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "engine/sqlite/UnicodeFunctions.h"
#include "inventory/receipts/ReceiptPosting.h"
#include "shell/CompanyTables.h"

#include <sqlite3.h>
#include <QDate>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <string>

using namespace vorlix;
using engine::Currency;

namespace {

// Compares posting receipts through inventory::ReceiptPosting with issuing the resulting writes
// directly to SQLite. Company seeds the tables, while line() and warehouseOf() derive each
// receipt's contents from its number alone. rawPost can therefore recompute the same lines instead
// of reading them back, and any change to those two functions reaches both sides. Dates, periods
// and document numbers are worked out separately in Company and rawPost and have to be kept in
// step.
constexpr int kLinesPerReceipt = 5;
constexpr int kItems = 40;
constexpr int kWarehouses = 3;
int receipts() {
    return bench::quick() ? 2'000 : 20'000;
}

struct Line {
    int item;
    double quantity, cost;
};
Line line(int r, int seq) {
    return {1 + (r * 7 + seq * 13) % kItems, 1.0 + (r + seq) % 4, 1.25 + (r % 9) * 0.5};
}
int warehouseOf(int r) {
    return 1 + r % kWarehouses;
}

// A company with its tables, items, one vendor and the unposted receipts.
struct Company {
    // Members are destroyed in reverse order: the database goes first, then the session it was
    // built on, and the directory holding its files last.
    QTemporaryDir dir;
    engine::Session session;
    engine::Database db{session};

    Company() {
        db.setDirectory(dir.path());
        db.open();
        shell::CompanyTables(db).CreateCompanyTables();
        engine::Table vendor(db, "Vendor"), item(db, "Item"), receipt(db, "IReceipt"), det(db, "IRecDet");
        for (engine::Table* t : {&vendor, &item, &receipt, &det})
            t->open();
        // One transaction covers the whole seed, so the receipts aren't committed one by one.
        engine::Transaction tx(db, {"Vendor", "Item", "IReceipt", "IRecDet"});
        vendor.insert();
        vendor.fieldByName("VendorID").setValue(1);
        vendor.fieldByName("VendorNo").setValue("V1");
        vendor.fieldByName("VendorName").setValue("Vendor");
        vendor.post();
        for (int i = 1; i <= kItems; ++i) {
            item.insert();
            item.fieldByName("ItemID").setValue(i);
            item.fieldByName("ItemNo").setValue(QString("I%1").arg(i));
            item.fieldByName("ItemDescription").setValue(QString("Item %1").arg(i));
            item.fieldByName("SalesGLAccountID").setValue(1);
            item.fieldByName("WgtAvgCost").setValue(QVariant::fromValue(Currency::fromDouble(2.0)));
            item.post();
        }
        for (int r = 1; r <= receipts(); ++r) {
            // The values carry no field names and so depend on the table's column order. The
            // period equals the month of the date, as in rawPost.
            receipt.appendRecord({r, QString::number(1000 + r), 2025, 1 + r % 12,
                                  QDate(2025, 1 + r % 12, 1 + r % 28), QString("PO%1").arg(r), 1,
                                  warehouseOf(r), false});
            for (int seq = 1; seq <= kLinesPerReceipt; ++seq) {
                const Line l = line(r, seq);
                det.appendRecord(
                    {r, seq, l.item, l.quantity, QVariant::fromValue(Currency::fromDouble(l.cost))});
            }
        }
        tx.commit();
    }
};

void BM_PostReceipts(benchmark::State& state) {
    bench::timeOnFreshCompany<Company>(state, receipts(), "posting failed", [](Company& company) {
        inventory::ReceiptPosting posting(company.db);
        // A failed acquire() gives -1, which can't be mistaken for the receipts() count passed
        // above.
        return posting.acquire() ? posting.postAll() : -1;
    });
}

// Holds the four statements prepared once and rebound for each line, so SQL parsing isn't repeated
// in the loop.
struct Statements : bench::SqliteStatements {
    sqlite3_stmt *hist = nullptr, *update = nullptr, *insert = nullptr, *cost = nullptr;
    explicit Statements(sqlite3* d) : SqliteStatements(d) {
        prepare(&hist,
                "INSERT INTO IHist (ItemID, WarehouseID, GLYear, GLPeriod, TransType, TransDate, Quantity, "
                "UnitCost, TransDescription, ReceiptID) VALUES (?,?,?,?,3,?,?,?,?,?)");
        // The numbered parameters give this statement and the insert the same binding positions,
        // although ?3 comes first in the text here. Rounding to six places keeps binary fractions
        // from building up over many additions.
        prepare(&update,
                "UPDATE IBalance SET QtyOnHand = ROUND(QtyOnHand + ?3, 6) WHERE ItemID = ?1 AND WarehouseID "
                "= ?2");
        prepare(&insert, "INSERT INTO IBalance (ItemID, WarehouseID, QtyOnHand) VALUES (?1, ?2, ?3)");
        // Stores the line's own cost; no average is computed on this side.
        prepare(&cost, "UPDATE Item SET WgtAvgCost = ? WHERE ItemID = ?");
    }
};

void rawPost(sqlite3* db) {
    Statements s(db);
    bench::execSqlite(db, "BEGIN");
    for (int r = 1; r <= receipts(); ++r) {
        const int period = 1 + r % 12;
        const std::string date = QDate(2025, period, 1 + r % 28).toString(Qt::ISODate).toStdString();
        // Receipt 1 gives "Receipt: 1001   PO: PO1", built from the numbers Company stored.
        const std::string text = "Receipt: " + std::to_string(1000 + r) + "   PO: PO" + std::to_string(r);
        for (int seq = 1; seq <= kLinesPerReceipt; ++seq) {
            const Line l = line(r, seq);
            sqlite3_bind_int(s.hist, 1, l.item);
            sqlite3_bind_int(s.hist, 2, warehouseOf(r));
            sqlite3_bind_int(s.hist, 3, 2025);
            sqlite3_bind_int(s.hist, 4, period);
            sqlite3_bind_text(s.hist, 5, date.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(s.hist, 6, l.quantity);
            sqlite3_bind_double(s.hist, 7, l.cost);
            sqlite3_bind_text(s.hist, 8, text.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(s.hist, 9, r);
            s.run(s.hist);
            for (sqlite3_stmt* st : {s.update, s.insert}) {
                sqlite3_bind_int(st, 1, l.item);
                sqlite3_bind_int(st, 2, warehouseOf(r));
                sqlite3_bind_double(st, 3, l.quantity);
                s.run(st);
                // The change count must be read straight after the update, before another write
                // replaces it.
                if (st == s.update && sqlite3_changes(db) > 0)
                    break;
            }
            sqlite3_bind_double(s.cost, 1, l.cost);
            sqlite3_bind_int(s.cost, 2, l.item);
            s.run(s.cost);
        }
    }
    bench::execSqlite(db, "COMMIT");
}

void BM_RawReceiptWrites(benchmark::State& state) {
    bench::timeRawWrites<Company>(state, receipts(), rawPost, engine::sqlite::registerUnicodeFunctions);
}

}  // namespace

// Iterations and repetitions both extend the reported name, so main appends "/iterations:1" and
// bench::kRepeated to find these results.
BENCHMARK(BM_PostReceipts)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(bench::kRepeats);
BENCHMARK(BM_RawReceiptWrites)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(bench::kRepeats);

int main(int argc, char** argv) {
    return bench::runComparisons(argc, argv,
                                 {{"receipt posting", "BM_PostReceipts/iterations:1" + bench::kRepeated,
                                   "BM_RawReceiptWrites/iterations:1" + bench::kRepeated, 0.30}});
}
