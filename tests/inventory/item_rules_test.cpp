// The item's defaults and its two stages of checks before it is stored.
#include "engine/Table.h"
#include "inventory/items/ItemRules.h"
#include "inventory_fixture.h"

namespace vorlix::inventory {
namespace {

using test::InventoryTest;

// Puts an item row through ItemRules and compares the first problem reported, as field and
// message, with the expected text. The constructor leaves a new row that passes the checks, so a
// test has to spoil just the value it is about. The checks come in two stages, first the required
// values and then the comparison with the tables, and save stores the row when neither finds a
// problem. The other tests cover the defaults that ItemRules supplies for a new item.
class ItemRulesTest : public InventoryTest {
  protected:
    ItemRulesTest() : item(db(), "Item") {
        addAccount(1, "4000");
        addAccount(2, "5000");
        addAccount(3, "1200");
        addType(1, "Stock", true, 2);
        addType(2, "Service", false, 2);
        addTax(1, "PST", "P");
        addTax(2, "GST", "G");
        item.open();
        item.insert();
        item.fieldByName("ItemID").setValue(10000);
        item.fieldByName("ItemNo").setValue("P-7");
        item.fieldByName("ItemDescription").setValue("Saw");
        item.fieldByName("ItemTypeID").setValue(1);
        item.fieldByName("SalesGLAccountID").setValue(1);
        // Zero counts as a cost that was entered; a cleared field does not, and type 1 requires a
        // value here.
        item.fieldByName("StandardCost").setValue(0.0);
    }
    // An empty string means the row was accepted. This is more than a check, since save stores an
    // accepted row, and the duplicate number test relies on that.
    QString problem() {
        const auto p = ItemRules(db()).save(item);
        return p ? p->field + ": " + p->message : QString();
    }
    engine::Table item;
};

TEST_P(ItemRulesTest, DefaultTaxLettersInTaxNameOrder) {
    // The taxes were added as PST then GST, so \"GP\" shows that the order comes from the names
    // and not from the ids.
    EXPECT_EQ(ItemRules(db()).defaultTaxCodes(), "GP");  // GST before PST
    addTax(3, "HST", "H");
    addTax(4, "QST", "P");
    addTax(5, "Alpha", "P");
    EXPECT_EQ(ItemRules(db()).defaultTaxCodes(), "PGH");  // Alpha P, GST G, HST H; PST and QST repeat P
}

TEST_P(ItemRulesTest, RequiredValuesInOrder) {
    struct Case {
        const char* field;
        QVariant value;
        const char* expected;
    } cases[] = {
        // Undone from the last to the first: each row's problem is the first one left.
        {"InventoryGLAccountID", 3,
         "COGSGLAccountID: Field 'Cost of Goods Sold GL Account' must have a value if "
         "'Inventory GL Account' entered"},
        {"SalesGLAccountID", 0, "SalesGLAccountID: Field 'Sales GL Account' must have a value"},
        {"ItemTypeID", QVariant(), "ItemTypeID: Field 'Item Type' must have a value"},
        {"ItemDescription", QVariant(), "ItemDescription: Field 'Description' must have a value"},
        {"ItemNo", QVariant(), "ItemNo: Field 'Item no.' must have a value"},
    };
    // Values are not put back between cases. Each case spoils a field that is checked earlier than
    // those already spoiled, so by the last one all are wrong and the item number, checked first,
    // is the one reported.
    for (const Case& c : cases) {
        // The sales account is set to 0 rather than null: an account id of 0 counts as no value.
        item.fieldByName(c.field).setValue(c.value);
        EXPECT_EQ(problem(), c.expected) << c.field;
    }
}

TEST_P(ItemRulesTest, CostAndInventoryAccountsGoTogether) {
    // The reverse of the first case in RequiredValuesInOrder: whichever account of the pair is
    // filled, the problem is reported on the empty one.
    item.fieldByName("COGSGLAccountID").setValue(2);
    EXPECT_EQ(problem(),
              "InventoryGLAccountID: Field 'Inventory GL Account' must have a value if "
              "'Cost of Goods Sold GL Account' entered");
    item.fieldByName("InventoryGLAccountID").setValue(3);
    EXPECT_EQ(problem(), "");
}

TEST_P(ItemRulesTest, ChecksAgainstTheTablesAsTheyAreNow) {
    struct Case {
        const char* field;
        QVariant value;
        const char* expected;  // after setting the value; "" accepted (and the value put back)
    } cases[] = {
        {"TaxCodes", "PP", "TaxCodes: Tax Code 'P' occurs more than once"},
        {"TaxCodes", "GPG", "TaxCodes: Tax Code 'G' occurs more than once"},
        {"TaxCodes", "X", "TaxCodes: Tax Code 'X' does not exist on any taxes"},
        {"TaxCodes", "PX", "TaxCodes: Tax Code 'X' does not exist on any taxes"},
        {"ItemTypeID", 9, "ItemTypeID: Item Type no longer exists"},
        {"ItemSubtypeID", 5, "ItemSubtypeID: Item Subtype no longer exists or is not for selected Item Type"},
        {"SalesGLAccountID", 8, "SalesGLAccountID: GL Account no longer exists"},
        {"SalesSubAccount2ID", 4, "SalesSubAccount2ID: Subaccount 2 no longer exists"},
        {"StandardCost", QVariant(),
         "StandardCost: Field 'Standard Cost' must have a value if Item Type costing method is standard"},
    };
    // Subtype 5 does exist, but under type 2, while the item has type 1; being present in the
    // table is not enough.
    addSubtype(5, "Other type's", 2);
    for (const Case& c : cases) {
        // A refused save leaves the row open for changes, so the old value can be put back and the
        // next case starts from a valid item.
        const QVariant kept = item.fieldByName(c.field).value();
        item.fieldByName(c.field).setValue(c.value);
        EXPECT_EQ(problem(), c.expected) << c.field;
        item.fieldByName(c.field).setValue(kept);
    }
    // Both letters belong to a tax and neither repeats, so \"PG\" passes although the default
    // order is \"GP\".
    item.fieldByName("TaxCodes").setValue("PG");
    item.fieldByName("ItemTypeID").setValue(2);  // not stocked: no standard cost needed
    item.fieldByName("StandardCost").clear();
    EXPECT_EQ(problem(), "");
}

TEST_P(ItemRulesTest, NumberUsedInAnyCaseIsRefused) {
    // This save stores \"P-7\", which the second item then collides with.
    EXPECT_EQ(problem(), "");
    item.insert();
    item.fieldByName("ItemID").setValue(10001);
    item.fieldByName("ItemNo").setValue("p-7");
    item.fieldByName("ItemDescription").setValue("Saw");
    item.fieldByName("ItemTypeID").setValue(2);
    item.fieldByName("SalesGLAccountID").setValue(1);
    EXPECT_EQ(problem(), "ItemNo: Item no. must be unique");
    // The refused row is still being inserted, so what was entered is kept and can be corrected
    // and saved again.
    EXPECT_EQ(item.state(), engine::DatasetState::Insert);
}

TEST_P(ItemRulesTest, NewItemTakesTheCompanyDefaults) {
    engine::Table& companyRow = company.context().tblCompany();
    companyRow.edit();
    companyRow.fieldByName("DfltSalesGLAccountID").setValue(1);
    // The company row holds 0 for an account that was not chosen; the new item must get a null
    // there, not an account id of 0.
    companyRow.fieldByName("DfltCOGSGLAccountID").setValue(0);
    companyRow.fieldByName("DfltInventoryGLAccountID").setValue(3);
    companyRow.post();
    engine::Table fresh(db(), "Item");
    fresh.open();
    fresh.insert();
    ItemRules(db()).fillNewItem(fresh, companyRow);
    EXPECT_EQ(fresh.fieldByName("SalesGLAccountID").asInteger(), 1);
    EXPECT_TRUE(fresh.fieldByName("COGSGLAccountID").isNull());
    EXPECT_EQ(fresh.fieldByName("InventoryGLAccountID").asInteger(), 3);
    // The tax letters do not come from the company row but from the taxes the constructor added.
    EXPECT_EQ(fresh.fieldByName("TaxCodes").asString(), "GP");
    EXPECT_FALSE(fresh.fieldByName("Suspended").asBoolean());
}

VORLIX_BOTH_BACKENDS(ItemRulesTest);

}  // namespace
}  // namespace vorlix::inventory
