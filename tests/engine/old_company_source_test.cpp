// The stand-in reader of a previous-version company folder: fields with their
// old types, rows in primary-key order whatever order they were written in,
// and the three ways a table can fail to open.
#include "support/OldCompanyFolder.h"
#include "support/TestDatabase.h"

#include "engine/EngineError.h"
#include "engine/OldCompanySource.h"

#include <QFile>

namespace vorlix::test {
namespace {

using engine::FieldType;

// Each test builds a folder with OldCompanyFolder, opens it with openOldCompanyFolder and asks the
// resulting source for tables by file name. A table starts before its first row, so next has to be
// called before value, and it returns false after the last row. A second look at the rows takes a
// new openTable call. A missing or unreadable table gives a null pointer, while one held elsewhere
// throws, so callers have to handle both.
TEST(OldCompanySource, ReadsFieldsWithTheirOldTypesAndRowsInKeyOrder) {
    OldCompanyFolder folder;
    // Written as B2, A7, B1; the key is ItemNo and then IHistID, so reading must give A7, B1, B2.
    folder.table("IHist.DAT",
                 "IHistID AutoInc, ItemNo String(35), TransType String(10), Qty Float, Cost Currency, "
                 "TransDate Date, Posted Boolean, PRIMARY KEY (ItemNo, IHistID)",
                 {{{"IHistID", 2}, {"ItemNo", "B"}, {"TransType", "Sale"}},
                  {{"IHistID", 7},
                   {"ItemNo", "A"},
                   {"TransType", "Usage"},
                   {"Qty", 1.5},
                   {"Cost", 2.25},
                   {"TransDate", QDate(2019, 3, 4)},
                   {"Posted", true}},
                  {{"IHistID", 1}, {"ItemNo", "B"}}});
    const auto source = engine::openOldCompanyFolder(folder.path());
    EXPECT_EQ(source->tableFiles(), QStringList{"IHist.DAT"});

    // The file name is matched in any case, and name() returns it as written, without the ending.
    const auto table = source->openTable("ihist.dat");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->name(), "IHist");
    ASSERT_EQ(table->fields().size(), 7u);
    EXPECT_EQ(table->field("ihistid")->type, FieldType::AutoInc);
    EXPECT_EQ(table->field("TransType")->type, FieldType::String);
    EXPECT_EQ(table->field("TransType")->size, 10);
    EXPECT_FALSE(table->hasField("GLAccountID"));

    QStringList keys;
    while (table->next())
        keys << table->value("ItemNo").toString() + table->value("IHistID").toString();
    EXPECT_EQ(keys, (QStringList{"A7", "B1", "B2"}));

    const auto again = source->openTable("IHist.DAT");
    ASSERT_TRUE(again->next());
    EXPECT_EQ(again->value("TransDate").toDate(), QDate(2019, 3, 4));
    EXPECT_EQ(again->value("Posted").toBool(), true);
    EXPECT_DOUBLE_EQ(again->value("Qty").toDouble(), 1.5);
    // An unknown field throws and does not read as Null, which keeps it apart from a field that is
    // merely empty; hasField answers the question without throwing.
    EXPECT_EQ(codeOf([&] { again->value("NoSuchField"); }), engine::FieldNotFound);
    // This is row B1, written without a Qty, which must read as Null and not as 0.
    ASSERT_TRUE(again->next());
    EXPECT_TRUE(again->value("Qty").isNull());
}

TEST(OldCompanySource, MissingUnreadableAndHeldTables) {
    OldCompanyFolder folder;
    folder.table("Bank.DAT", "BankID Integer, BankName String(30)");
    folder.table("Logo.DAT", "Logo Graphic");
    // Named like a table file, but its content is not one.
    QFile junk(folder.path() + "/Tax.DAT");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a table file at all");
    junk.close();
    const auto source = engine::openOldCompanyFolder(folder.path());

    EXPECT_EQ(source->openTable("Customer.DAT"), nullptr);  // no file
    EXPECT_EQ(source->openTable("Tax.DAT"), nullptr);       // not a table file
    EXPECT_NE(source->openTable("Bank.DAT"), nullptr);

    const auto held = folder.hold("Bank.DAT");
    // The same source opened Bank.DAT a moment ago, so whether a table is held has to be found out
    // at each openTable call.
    EXPECT_EQ(codeOf([&] { source->openTable("Bank.DAT"); }), engine::TableInUse);
    EXPECT_NE(source->openTable("Logo.DAT"), nullptr);  // the other tables stay readable
}

}  // namespace
}  // namespace vorlix::test
