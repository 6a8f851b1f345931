// The small masters' rules: ids, unique names, the owner of a subtype, the
// refusals of a delete and the delete with its cascade rows.
#include "engine/Table.h"
#include "inventory/InventoryMasters.h"
#include "inventory_fixture.h"
#include "report/engine/ReportGenerator.h"
#include "shell/masters/MasterListReport.h"
#include "shell/masters/MasterRules.h"

namespace vorlix::inventory {
namespace {

using shell::MasterRules;
using test::InventoryTest;

// Drives the saving and deleting of the small master tables through MasterRules and checks both
// the returned message and the rows left behind. The helpers take a master description, so one
// test can run the same steps over item types, subtypes and warehouses. A save goes through a
// table in insert state, the id it was given is read back by name, and a delete works on the
// record the table stands on.
class MasterRulesTest : public InventoryTest {
  protected:
    // Saves a new record with `name` (and the subtype's type); the problem's message, empty when saved.
    QString saveNew(const shell::MasterDescription& master, const QString& name, QVariant typeId = 1) {
        engine::Table t(db(), master.table);
        t.open();
        t.insert();
        t.fieldByName(master.nameField).setValue(name);
        // The type id is used only when the master has an owner field; for the others the argument
        // is ignored.
        if (master.owner)
            t.fieldByName(master.owner->field).setValue(typeId);
        const auto problem = MasterRules(db(), master).save(t);
        // A refused save must leave the new record pending in Insert, so that it can be corrected
        // and saved again; only a good save ends in Browse.
        EXPECT_EQ(t.state(), problem ? engine::DatasetState::Insert : engine::DatasetState::Browse);
        return problem ? problem->message : QString();
    }
    qint64 idOf(const shell::MasterDescription& master, const QString& name) {
        engine::Query q(db());
        // Table and field names come from the master description, while the name searched for is
        // bound as a parameter.
        q.sql = QStringList{"SELECT " + master.idField + " FROM " + master.table,
                            "WHERE " + master.nameField + " = :Name"};
        q.setParam("Name", name);
        q.open();
        return q.field(0).asInteger();
    }
    // Positions a list table on the record and deletes it through the rules.
    void deleteNamed(const shell::MasterDescription& master, const QString& name) {
        engine::Table t(db(), master.table);
        t.open();
        // ASSERT leaves only this helper: when the name is missing, nothing is deleted and the
        // failure is recorded, but the calling test runs on.
        ASSERT_TRUE(t.locate({master.nameField}, {name}));
        EXPECT_TRUE(MasterRules(db(), master).deleteCurrent(t));
    }
};

// A new id is the highest existing id plus one, so an id freed at the top is handed out again.
TEST_P(MasterRulesTest, IdsStartAtOneAndReuseTheHighestAfterItsDelete) {
    // The subtypes below are saved with the default type id 1, so that type has to exist first.
    addType(1, "Goods");
    for (const shell::MasterDescription* master :
         {&itemTypeMaster(), &itemSubtypeMaster(), &warehouseMaster()}) {
        // Goods already holds id 1 among the item types, so there Alpha gets 2, Beta 3 and, after
        // Beta's delete, Gamma 3 again. The other two tables start empty and give 1, 2 and 2.
        const qint64 offset = master == &itemTypeMaster() ? 1 : 0;
        EXPECT_EQ(saveNew(*master, "Alpha"), "");
        EXPECT_EQ(saveNew(*master, "Beta"), "");
        EXPECT_EQ(idOf(*master, "Alpha"), 1 + offset) << master->table.toStdString();
        EXPECT_EQ(idOf(*master, "Beta"), 2 + offset);
        deleteNamed(*master, "Beta");
        EXPECT_EQ(saveNew(*master, "Gamma"), "");
        EXPECT_EQ(idOf(*master, "Gamma"), 2 + offset);
    }
}

TEST_P(MasterRulesTest, NamesDifferingOnlyInCaseCollide) {
    // Owner for the subtype case, which is saved under type 1.
    addType(1, "Goods");
    const std::pair<const shell::MasterDescription*, const char*> cases[] = {
        {&itemTypeMaster(), "Type Name must be unique"},
        {&itemSubtypeMaster(), "Subtype Name must be unique"},
        {&warehouseMaster(), "Warehouse Name must be unique"},
    };
    for (const auto& [master, message] : cases) {
        EXPECT_EQ(saveNew(*master, "Tools"), "");
        // The same word in capitals counts as the same name, and each master has its own wording
        // for the refusal.
        EXPECT_EQ(saveNew(*master, "TOOLS"), message);
        // The refused record must not have reached the table.
        EXPECT_EQ(
            count("SELECT COUNT(*) FROM " + master->table + " WHERE " + master->nameField + " = 'TOOLS'"), 0);
    }
}

// In a folder company the save's transaction keeps other writers out; on a
// server another workstation can take the id between the read and the post.
class MasterRulesOnServer : public MasterRulesTest {};

TEST_P(MasterRulesOnServer, IdSavedMeanwhileByAnotherWorkstationIsSkipped) {
    // A second connection to the same database plays the other workstation.
    engine::Database& workstation2 = company.server().openAnother();
    engine::Table mine(db(), "Warehse");
    mine.open();
    mine.insert();
    mine.fieldByName("WarehouseName").setValue("North");
    // The other workstation saves id 1 after this one read the largest id, before its post.
    bool first = true;
    // The hook runs inside save, between the choice of the id and the write, which is the only
    // moment at which the clash can be staged.
    mine.beforePost = [&](engine::Dataset&) {
        // exchange returns the old value and clears the flag, so South is added at the first post
        // only. Without it, the second attempt would try to insert id 1 once more.
        if (!std::exchange(first, false))
            return;
        engine::Table theirs(workstation2, "Warehse");
        theirs.open();
        theirs.appendRecord({1, "South"});
    };
    // No problem is reported: the post with id 1 fails on South's row, and save tries again with
    // 2.
    EXPECT_EQ(MasterRules(db(), warehouseMaster()).save(mine), std::nullopt);
    EXPECT_EQ(idOf(warehouseMaster(), "South"), 1);
    EXPECT_EQ(idOf(warehouseMaster(), "North"), 2);
}

TEST_P(MasterRulesTest, SubtypeNeedsAnExistingType) {
    addType(1, "Goods");
    // A null type and type 0 both count as no value, while 7 is a value without a row and gets the
    // other message.
    EXPECT_EQ(saveNew(itemSubtypeMaster(), "Hammers", QVariant()), "Field 'Item Type' must have a value");
    EXPECT_EQ(saveNew(itemSubtypeMaster(), "Hammers", 0), "Field 'Item Type' must have a value");
    EXPECT_EQ(saveNew(itemSubtypeMaster(), "Hammers", 7), "Item Type no longer exists");
    EXPECT_EQ(saveNew(itemSubtypeMaster(), "", 1), "Field 'Subtype Name' must have a value");
    // A name made only of spaces is treated like an empty one.
    EXPECT_EQ(saveNew(itemTypeMaster(), " "), "Field 'Type Name' must have a value");
    EXPECT_EQ(saveNew(itemSubtypeMaster(), "Hammers", 1), "");
}

// The reasons are tested in a fixed order and only the first that applies is returned. The
// warehouse part adds its blocking records from the last reason to the first, so the message for
// warehouse 1 has to change each time although the older reasons still hold.
TEST_P(MasterRulesTest, DeleteRefusalsInTheirOrder) {
    addType(1, "Tools");
    addSubtype(1, "Hammers", 1);
    addItem(1, "A-1", 1, 1);
    const MasterRules types(db(), itemTypeMaster());
    EXPECT_EQ(types.deleteRefusal(1), "Item Subtype(s) exist for this item type");
    // refusalText puts the record's name in front of the bare reason that deleteRefusal returns.
    EXPECT_EQ(MasterRules::refusalText("Tools", *types.deleteRefusal(1)),
              "Unable to delete 'Tools'...\nItem Subtype(s) exist for this item type");
    EXPECT_EQ(MasterRules(db(), itemSubtypeMaster()).deleteRefusal(1), "Item(s) exist for this item subtype");
    engine::Query del(db());
    // The item still refers to type 1, so with the subtype gone it becomes the first reason found.
    del.setSql("DELETE FROM ItemSubtype");
    del.execSql();
    EXPECT_EQ(types.deleteRefusal(1), "Item(s) exist for this item type");

    const MasterRules warehouses(db(), warehouseMaster());
    addWarehouse(1, "Main");
    EXPECT_EQ(warehouses.deleteRefusal(1), std::nullopt);
    // Warehouse 1 is only the source of this adjustment, whose own warehouse is 2, hence the
    // message that ends in (From).
    insert("IAdjust", {{"AdjustmentID", 1}, {"WarehouseID", 2}, {"FromWarehouseID", 1}});
    EXPECT_EQ(warehouses.deleteRefusal(1), "Adjustment(s) exist for this warehouse. (From)");
    // Warehouse 3 was not added as a record: the refusal depends on the rows that refer to the id,
    // not on the warehouse's own row.
    insert("ARInv", {{"ARInvoiceID", 1}, {"WarehouseID", 3}});
    EXPECT_EQ(warehouses.deleteRefusal(3), "AR invoice(s) exist for this warehouse");
    // Adjustment 1 still names warehouse 1 as its source, but a match on WarehouseID is reported
    // before one on FromWarehouseID.
    insert("IAdjust", {{"AdjustmentID", 2}, {"WarehouseID", 1}});
    EXPECT_EQ(warehouses.deleteRefusal(1), "Adjustment(s) exist for this warehouse");
    insert("IReceipt", {{"ReceiptID", 1}, {"WarehouseID", 1}});
    EXPECT_EQ(warehouses.deleteRefusal(1), "Receipt(s) exist for this warehouse");
    insert("IHist", {{"ItemID", 1}, {"WarehouseID", 1}, {"Quantity", 1.0}});
    EXPECT_EQ(warehouses.deleteRefusal(1), "History exists for this warehouse");
}

// Balances do not block the delete of a warehouse, even with stock on hand; they are removed along
// with it.
TEST_P(MasterRulesTest, WarehouseGoesWithItsBalancesOnly) {
    addWarehouse(1, "Main");
    addWarehouse(2, "Other");
    insert("IBalance", {{"ItemID", 1}, {"WarehouseID", 1}, {"QtyOnHand", 5.0}});
    insert("IBalance", {{"ItemID", 2}, {"WarehouseID", 1}, {"QtyOnHand", 0.0}});
    // Item 1 has a balance in both warehouses, so the cascade must select by warehouse and not by
    // item.
    insert("IBalance", {{"ItemID", 1}, {"WarehouseID", 2}, {"QtyOnHand", 3.0}});
    deleteNamed(warehouseMaster(), "Main");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Warehse"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM IBalance WHERE WarehouseID = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM IBalance WHERE WarehouseID = 2"), 1);
}

TEST_P(MasterRulesTest, SubtypeReportLeavesOutSubtypesWithoutType) {
    addType(1, "Tools");
    addSubtype(1, "Saws", 1);
    addSubtype(2, "Drills", 1);
    // Type 9 does not exist, so this subtype has no type name to print and is left off the report.
    addSubtype(3, "Orphans", 9);
    shell::TrptMasterList report(db(), itemSubtypeMaster(), true);
    report::ReportGenerator generator(report);
    generator.run();
    ASSERT_EQ(generator.document().pageCount(), 1);
    const QString page = generator.document().pageText(0);
    for (const char* text : {"Item Subtypes", "Name", "Type", "Drills", "Saws", "Tools", "Page 1"})
        EXPECT_TRUE(page.contains(text)) << text;
    // Saws has the lower id, so Drills can come first only when the rows are sorted by name.
    EXPECT_LT(page.indexOf("Drills"), page.indexOf("Saws"));
    EXPECT_FALSE(page.contains("Orphans"));
}

VORLIX_BOTH_BACKENDS(MasterRulesTest);
// Runs on PostgreSQL alone, because the clash needs a second writer to get in during the save.
INSTANTIATE_TEST_SUITE_P(Server, MasterRulesOnServer, ::testing::Values(engine::Backend::PostgreSQL),
                         test::backendName);

}  // namespace
}  // namespace vorlix::inventory
