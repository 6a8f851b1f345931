// The generation as a whole: all or nothing, beside the main window's open
// company table, on both backends.
#include "sample_test_support.h"

#include "engine/EngineError.h"
#include "engine/Table.h"
#include "sample/SampleCompany.h"
#include "shell/CompanyTables.h"

namespace vorlix::sample::test {
namespace {

TEST_F(SampleCompanyTest, AFailingFillerLeavesNoCompanyBehindAndTheErrorReachesTheCaller) {
    // A warehouse already present makes the last filler fail on its second row.
    {
        engine::Table warehouses(db(), "Warehse");
        warehouses.open();
        warehouses.append();
        warehouses.fieldByName("WarehouseID").setValue(2);
        warehouses.fieldByName("WarehouseName").setValue("Existing");
        warehouses.post();
    }
    try {
        generate();
        FAIL() << "the generator reported success";
    } catch (const engine::EngineError& e) {
        EXPECT_EQ(e.code(), engine::KeyViolation);
    }
    for (const QString& table : SampleCompany::tablesWritten())
        EXPECT_EQ(rows(table).size(), table == "Warehse" ? 1u : 0u) << table.toStdString();
    EXPECT_EQ(rows("Warehse").front().value("WarehouseName").toString(), "Existing");
}

class SampleOnBothBackends : public vorlix::test::BothBackends {};

TEST_P(SampleOnBothBackends, GeneratesBesideTheOpenCompanyTable) {
    shell::CompanyTables(db()).CreateCompanyTables();
    engine::Table mainWindowCompany(db(), "Company");  // the main window holds it open
    mainWindowCompany.open();

    SampleCompany(db(), "United States").CreateSampleData(QDate(2026, 1, 15));

    mainWindowCompany.refresh();
    ASSERT_FALSE(mainWindowCompany.isEmpty());
    EXPECT_EQ(mainWindowCompany.fieldByName("CompanyName").asString(), "Sample Data (USA)");
    EXPECT_EQ(readRows(db(), "JVDet").size(), 267u);
    EXPECT_EQ(readRows(db(), "IHist").size(), 79u);
    const Rows logo = readRows(db(), "Logo");
    ASSERT_EQ(logo.size(), 1u);
    EXPECT_TRUE(logo.front().value("Logo").toByteArray().startsWith("BM"));
    EXPECT_EQ(amount(readRows(db(), "ARInv").at(3).value("InvoiceAmount")), money("60272.56"));
}

VORLIX_BOTH_BACKENDS(SampleOnBothBackends);

}  // namespace
}  // namespace vorlix::sample::test
