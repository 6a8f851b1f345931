// The item import against a raw baseline: the same file read into the same
// staging table, then the same Item rows written by one prepared insert in one
// transaction. The import adds the duplicate and amount checks and the id
// taken from the control table; it must keep at least 0.3 of the baseline's pace.
#include "BenchSupport.h"
#include "FreshCompany.h"

#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "inventory/items/ItemImport.h"
#include "shell/CompanyTables.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace vorlix;

namespace {

// Both benchmarks and the CSV file take their size from here, so the rows written, the rows
// expected and the reported rate stay in step.
int itemCount() { return bench::quick() ? 10'000 : 100'000; }

// Writes the CSV on the first call and hands back the same path afterwards. Both benchmarks call
// it before their timed loop, so writing the file costs them nothing. The directory is static as
// well, declared ahead of the path that is built inside it, and lasts until the program ends.
const QString& itemsFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath("items.csv");
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        // Row 170 reads "P-170,Item 170,70.50,30": the price repeats after 100 rows and the cost
        // after 70, while the item number stays unique. There is no heading line.
        for (int i = 1; i <= itemCount(); ++i)
            f.write(QStringLiteral("P-%1,Item %1,%2.50,%3\n").arg(i).arg(i % 100).arg(i % 70).toUtf8());
        return p;
    }();
    return path;
}

// A fresh company with the tables the import reads and writes.
struct BenchCompany : bench::EmptyCompany {
    BenchCompany() {
        shell::CompanyTables tables(db);
        tables.CreateTableItem();
        tables.CreateTableItemCtl();
        tables.CreateTableItemType();
        tables.CreateTableCompany();
        // Type 1 and the accounts 1, 2 and 3 of the company row are the same values the raw insert
        // writes as constants.
        exec("INSERT INTO ItemType (ItemTypeID, TypeName) VALUES (1, 'Hardware')");
        exec("INSERT INTO Company (CompanyName, DfltSalesGLAccountID, DfltCOGSGLAccountID, DfltInventoryGLAccountID) "
             "VALUES ('Bench', 1, 2, 3)");
    }
    void exec(const QString& sql) {
        engine::Query q(db);
        q.setSql(sql);
        q.execSql();
    }
};

void BM_ItemImport(benchmark::State& state) {
    const QString& path = itemsFile();
    // The lambda is the measured work: it returns the result of run, and itemCount() goes along as
    // the number of rows expected.
    bench::timeOnFreshCompany<BenchCompany>(state, itemCount(), "not every item was imported", [&](BenchCompany& company) { return inventory::ItemImport(company.db).run(path); });
}

void BM_RawItemInserts(benchmark::State& state) {
    const QString& path = itemsFile();
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that the company can be destroyed by reset while the timing is
        // paused.
        auto company = std::make_unique<BenchCompany>();
        engine::TableDef stagingDef;
        stagingDef.name = inventory::ItemImport::kStagingTable;
        stagingDef.str("ItemNo", 35).str("ItemDescription", 40).str("UnitPrice", 20).str("StandardCost", 20);
        company->db.createTable(stagingDef);
        state.ResumeTiming();
        {
            // The inner block closes the staging table, the transaction and the query before the
            // company they refer to is reset.
            engine::Table staging(company->db, inventory::ItemImport::kStagingTable);
            staging.open();
            staging.importTable(path, ',', {"ItemNo", "ItemDescription", "UnitPrice", "StandardCost"});
            // Begun after importTable, so this transaction covers the Item rows but not the
            // loading of the staging table.
            engine::Transaction tx(company->db, {"Item"});
            engine::Query insert(company->db);
            insert.setSql(
                "INSERT INTO Item (ItemID, ItemNo, ItemDescription, UnitPrice, StandardCost, Suspended, "
                "SalesGLAccountID, COGSGLAccountID, InventoryGLAccountID, ItemTypeID) "
                "VALUES (:id, :number, :description, :price, :cost, false, 1, 2, 3, 1)");
            // Item starts empty, so a plain counter gives unique ids without a control table.
            qint64 id = 1;
            for (staging.findNearest({}); !staging.eof(); staging.next()) {
                insert.setParam("id", id++);
                insert.setParam("number", staging.fieldByName("ItemNo").asString());
                insert.setParam("description", staging.fieldByName("ItemDescription").asString());
                // The staging columns are strings, so the text "1.50" is turned into a number
                // here, once per row.
                insert.setParam("price", staging.fieldByName("UnitPrice").asString().toDouble());
                insert.setParam("cost", staging.fieldByName("StandardCost").asString().toDouble());
                insert.execSql();
            }
            tx.commit();
        }
        state.PauseTiming();
        company.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * itemCount());
}

// The fixed count becomes part of the benchmark's name as "/iterations:3", which main has to
// repeat exactly.
BENCHMARK(BM_ItemImport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawItemInserts)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// scripts/bench.sh --quick sets VORLIX_BENCH_QUICK for the 10,000-item size.
int main(int argc, char** argv) {
    return bench::runComparisons(argc, argv, {{"item-import", "BM_ItemImport/iterations:3",
                                               "BM_RawItemInserts/iterations:3", 0.3}});
}
