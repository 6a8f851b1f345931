// The printed items list follows the list's order and filter.
#include "engine/Table.h"
#include "inventory/items/ItemsReport.h"
#include "inventory_fixture.h"
#include "report/engine/ReportGenerator.h"

namespace vorlix::inventory {
namespace {

using test::InventoryTest;

// Prints the items list from a table that has already been given an index, a filter and its open
// state, then checks the text of the first page. The report gets that same table, so the rows and
// their order on the page have to come from the table's settings.
class ItemsReport : public InventoryTest {};

TEST_P(ItemsReport, FilteredListByDescriptionPrintsTheSameRowsInOrder) {
    addType(1, "Hardware");
    addType(2, "Service");
    addItem(1, "A-1", 1);
    addItem(2, "B-1", 2);
    addItem(3, "C-1", 2);
    engine::Query q(db());
    // The descriptions run against the ids: Valve is item 2 and Pump is item 3, so only a sort by
    // description puts Pump first. Zinc has type 1 and falls outside the filter.
    q.setSql("UPDATE Item SET ItemDescription = CASE ItemID WHEN 1 THEN 'Zinc' WHEN 2 THEN 'Valve' ELSE 'Pump' END, "
             "UnitPrice = 1234.5");
    q.execSql();
    engine::Table shown(db(), "Item");
    shown.setIndexName("ItemDescription1");
    shown.setFilter("(ItemTypeID = 2)");
    shown.setFiltered(true);
    shown.open();

    TrptItems report(shown);
    report::ReportGenerator generator(report);
    generator.run();
    const QString page = generator.document().pageText(0);
    EXPECT_TRUE(page.contains("Imp.")) << page.toStdString();
    EXPECT_FALSE(page.contains("Taxes"));
    EXPECT_FALSE(page.contains("Zinc"));
    EXPECT_TRUE(page.contains("1,234.50"));
    // indexOf gives -1 for missing text, so Valve has to be found before its position is compared.
    ASSERT_GE(page.indexOf("Valve"), 0);
    EXPECT_LT(page.indexOf("Pump"), page.indexOf("Valve"));
}

VORLIX_BOTH_BACKENDS(ItemsReport);

}  // namespace
}  // namespace vorlix::inventory
