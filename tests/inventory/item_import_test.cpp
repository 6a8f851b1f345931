// Import of items from comma-separated text.
#include "engine/Table.h"
#include "inventory/items/ImportItemsForm.h"
#include "inventory/items/ItemImport.h"
#include "inventory_fixture.h"
#include "support/company/ImportFile.h"

#include <QLineEdit>
#include <QPushButton>
#include <QLocale>

namespace vorlix::inventory {
namespace {

using test::InventoryTest;

// Checks the import from single amounts up to the dialog that starts it. Amounts are read in the
// default QLocale, so the tests set that locale and put it back. An import reads a CSV file, takes
// ids from ItemCtl and the type and accounts from the company's setup, and uses a staging table
// while it runs. Refusals of the whole import come as exceptions, while a single bad line leads to
// a question whether to go on.
TEST(ItemImportAmounts, ReadInTheRegionalFormatRoundedToFourDecimals) {
    QLocale::setDefault(QLocale::c());
    // An empty field is a valid amount without a value. That differs from text that cannot be
    // read, which gives no result at all.
    EXPECT_EQ(ItemImport::amountOf(""), QVariant());
    EXPECT_EQ(ItemImport::amountOf(" 12.50 "), QVariant(12.5));
    // The fifth decimal rounds the fourth up: 1.23456 becomes 1.2346.
    EXPECT_EQ(ItemImport::amountOf("1.23456"), QVariant(1.2346));
    EXPECT_FALSE(ItemImport::amountOf("12,50x"));
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(ItemImport::amountOf("12,5"), QVariant(12.5));
    // In Spanish the point groups thousands, and two digits after it form no group, so the text is
    // refused rather than read as 1250.
    EXPECT_FALSE(ItemImport::amountOf("12.50"));
    QLocale::setDefault(QLocale::c());
}

// Adds the setup an import needs: item types, default accounts and counters. run() writes a text
// to a file and imports it, and items() returns the stored rows as one string. The locale is reset
// before and after each test.
class ItemImportTest : public InventoryTest {
  protected:
    ItemImportTest() {
        // Service has the lower id but comes after Hardware by name, so the tests can tell which
        // order picks the first type.
        addType(1, "Service");
        addType(2, "Hardware");
        setDefaults(10, 11, 12);
        insert("ItemCtl", {{"NextItemNo", 1001}, {"NextItemID", 0}});
        QLocale::setDefault(QLocale::c());
    }
    ~ItemImportTest() override { QLocale::setDefault(QLocale::c()); }

    // An empty QVariant stores null, which is how tests make a default account count as not set
    // up.
    void setDefaults(QVariant sales, QVariant cogs, QVariant inventory) {
        engine::Query q(db());
        q.setSql("UPDATE Company SET DfltSalesGLAccountID = :s, DfltCOGSGLAccountID = :c, DfltInventoryGLAccountID = :i");
        q.setParam("s", sales);
        q.setParam("c", cogs);
        q.setParam("i", inventory);
        q.execSql();
    }
    // The import's outcome: the refusal text, or "" when it ran.
    QString run(const QByteArray& text) {
        try {
            ItemImport(db()).run(csv.write(text));
        } catch (const std::runtime_error& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    // Fields are parted by blanks and rows by semicolons; a null shows as "-".
    std::string items() {
        return rowsOf("SELECT ItemID, ItemNo, ItemDescription, UnitPrice, StandardCost, ItemTypeID, SalesGLAccountID, "
                      "COGSGLAccountID, InventoryGLAccountID, Suspended FROM Item ORDER BY ItemID");
    }
    test::ImportFile csv{"items.csv"};
};

TEST_P(ItemImportTest, ImportsLinesWithFirstTypeAndDefaultAccountsAndAsksAboutRepeatedNumbers) {
    company.dialogs().answer(ui::Answer::Yes);
    // P-8 has no description and is passed over without a question or an id. The third line
    // repeats P-7 in lower case and leads to the one question. P-9 has empty amounts, which are
    // stored as null.
    EXPECT_EQ(run("P-7,Pump,12.50,7\nP-8,,1,1\np-7,Pump,1,1\nP-9,Valve,,\n"), "");
    // Hardware comes first by name; the counter at 0 gives id 1; the refused line keeps its id 2.
    EXPECT_EQ(items(), "1 P-7 Pump 12.5 7 2 10 11 12 False; 3 P-9 Valve - - 2 10 11 12 False");
    EXPECT_EQ(company.dialogs().log(),
              QStringList{"yesNo: Item 'p-7: Pump' was not imported because item no. and/or item description "
                          "already exists.\r\rContinue importing items?"});
    // The ids 1, 2 and 3 were used, so the next is 4. The item number counter stays, since the
    // numbers come from the file.
    EXPECT_EQ(count("SELECT NextItemID FROM ItemCtl"), 4);
    EXPECT_EQ(count("SELECT NextItemNo FROM ItemCtl"), 1001);
    // The staging table must be gone afterwards, or the next import would take it for one still
    // running.
    EXPECT_FALSE(db().tableExists(ItemImport::kStagingTable));
}

TEST_P(ItemImportTest, CommaDecimalLocaleAsksAboutThePointPriceAndNoStops) {
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // No ends the import quietly: run() returns no refusal, and the good line for P-9 is not read
    // any more.
    company.dialogs().answer(ui::Answer::No);
    EXPECT_EQ(run("P-7,Pump,12.50,7\nP-9,Valve,1,1\n"), "");
    EXPECT_EQ(items(), "");
    EXPECT_EQ(company.dialogs().log(),
              QStringList{"yesNo: Item 'P-7: Pump' was not imported because UnitPrice was bad: 12.50\r\r"
                          "Continue importing items?"});
}

TEST_P(ItemImportTest, MissingTypesOrDefaultAccountsRefuseBeforeAnythingIsRead) {
    // This local text hides the fixture's member of the same name, so the dialogs cannot be
    // reached through it in this test.
    const QString company = "\r(menu File | General | Your Company)\r\rThis is used for imported items.";
    setDefaults(10, QVariant(), 12);
    EXPECT_EQ(run("P-7,Pump,1,1\n"), "The default Cost of Goods Sold GL Account has not yet been set up." + company);
    setDefaults(QVariant(), 11, 12);
    EXPECT_EQ(run("P-7,Pump,1,1\n"), "The default Sales GL Account has not yet been set up." + company);
    engine::Query q(db());
    // The Sales account is still null here, yet the message is about item types, which shows that
    // they are checked before the accounts.
    q.setSql("DELETE FROM ItemType");
    q.execSql();
    EXPECT_EQ(run("P-7,Pump,1,1\n"),
              "No item types have been set up.\r(menu File | Inventory | Other | Item Types)\r\r"
              "At least one item type must be set up.\rThe first item type will be used for imported items.");
    EXPECT_EQ(items(), "");
}

TEST_P(ItemImportTest, SecondImportWhileOneRunsIsRefused) {
    engine::TableDef staging;
    staging.name = ItemImport::kStagingTable;
    staging.str("ItemNo", 35);
    db().createTable(staging);
    engine::Table running(db(), ItemImport::kStagingTable);
    // The existing, open staging table stands in for a second import in progress.
    running.open();
    EXPECT_EQ(run("P-7,Pump,1,1\n"), "Import Items is already running.\rMultiple instances are not allowed");
}

TEST_P(ItemImportTest, DialogKeepsARefusedFileAndEndsWithOkAfterTheImport) {
    TfrmImportItems dialog;
    EXPECT_EQ(dialog.windowTitle(), "Import Items");
    dialog.editFileFrom->setText("a.c");
    dialog.btnOKClick();
    EXPECT_EQ(company.dialogs().lastLine(), "error: File name invalid");
    // Rejected is also the value before any answer, so this shows that the refused name did not
    // accept the dialog. The button stays enabled for another try.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.btnOK->isEnabled());
    // The same dialog is used again with a proper file, so the earlier refusal must leave nothing
    // behind that blocks the import.
    dialog.editFileFrom->setText(csv.write("P-7,Pump,12.50,7\n"));
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Item"), 1);
}

VORLIX_BOTH_BACKENDS(ItemImportTest);

}  // namespace
}  // namespace vorlix::inventory
