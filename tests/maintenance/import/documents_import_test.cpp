// Older layouts of customers, invoices, invoice lines, items and contacts:
// bill-to customers, currencies and items found through the tables already
// imported, prices before discount, and auto-increment numbers given afresh.
#include "ImportTesting.h"

namespace vorlix::maintenance {
namespace {

using namespace shell::tables;

// Imports older layouts of linked documents and checks how their values are found through rows
// imported before them. The first test takes a chain of six tables through importFiles, in which
// later tables look up accounts, customers and items from earlier ones. The other two call
// import.run inside a transaction they do not commit, because the import is expected to throw, and
// check the error's code and text.
class DocumentsImport : public ImportTesting {};

TEST_P(DocumentsImport, OlderReceivablesAndItemsTakeTheirValuesFromImportedRows) {
    old.table("GLAccnt.DAT", test::columnsOf(GLAccntTable()),
              {{{"GLAccountID", 5}, {"GLAccount", "4000"}, {"AccountName", "Sales"}, {"AccountType", 3}}});
    old.table("Item.DAT",
              test::columnsOf(
                  ItemTable(),
                  {"ItemID", "SalesGLAccountID", "ItemTypeID", "COGSGLAccountID", "InventoryGLAccountID",
                   "WgtAvgCost", "StandardCost", "ItemSubtypeID", "SalesSubAccount1ID", "SalesSubAccount2ID",
                   "SalesSubAccount3ID", "COGSSubAccount1ID", "COGSSubAccount2ID", "COGSSubAccount3ID",
                   "InventorySubAccount1ID", "InventorySubAccount2ID", "InventorySubAccount3ID"},
                  "SalesGLAccount String(10)"),
              {{{"ItemNo", "W-2"}, {"ItemDescription", "Widget two"}, {"SalesGLAccount", "4000"}},
               {{"ItemNo", "W-1"}, {"ItemDescription", "Widget one"}, {"SalesGLAccount", "4000"}}});
    // The customer without a currency is left out, the bill-to columns are dropped;
    // a layout without prepayments gets False.
    old.table("Customer.DAT",
              test::columnsOf(CustomerTable(), {"Prepayment"}, "BillToNo String(10), BillToOnly Boolean"),
              {{{"CustomerID", 1}, {"CustomerNo", "C1"}, {"CurrencyID", 1}},
               {{"CustomerID", 2}, {"CustomerNo", "C2"}},
               {{"CustomerID", 3}, {"CustomerNo", "C3"}, {"CurrencyID", 2}, {"BillToNo", "C1"}}});
    old.table("CContact.DAT", test::columnsOf(CContactTable()),
              {{{"ContactID", 7}, {"CustomerID", 1}, {"LastName", "Ruiz"}},
               {{"ContactID", 9}, {"CustomerID", 3}, {"LastName", "Sanz"}}});
    // The invoice names customer 3 but bills customer 1 and has no currency of its own, so the two
    // customers, with currencies 2 and 1, show which of them supplies what.
    old.table("ARInv.DAT", test::columnsOf(ARInvTable(), {}, "BillToID Integer"),
              {{{"ARInvoiceID", 1}, {"CustomerID", 3}, {"BillToID", 1}, {"InvoiceNo", "1001"}}});
    // W-1 is an item imported before, X-9 is not. Both lines lack a price before discount, and
    // only the first has an ItemOvDesc.
    old.table(
        "ARInvDet.DAT",
        test::columnsOf(ARInvDetTable(), {"ItemID", "UnitPriceB4Disc", "Notes"},
                        "ItemNo String(35), ItemOvDesc String(40)"),
        {{{"ARInvoiceID", 1}, {"Seq", 1}, {"ItemNo", "W-1"}, {"UnitPrice", 12.3456}, {"ItemOvDesc", "Blue"}},
         {{"ARInvoiceID", 1}, {"Seq", 2}, {"ItemNo", "X-9"}, {"UnitPrice", 2.5}}});

    // Reordering this list breaks the lookups: items need the accounts, invoices need the
    // customers and their currencies, and invoice lines need the items.
    importFiles({"GLAccnt.DAT", "Item.DAT", "Customer.DAT", "CContact.DAT", "ARInv.DAT", "ARInvDet.DAT"});

    // The old layout has no ItemID, so items are numbered in the order they were written: W-2 gets
    // 1 and W-1 gets 2. SalesGLAccountID 5 is the account whose number is 4000.
    EXPECT_EQ(rows("Item", {"ItemID", "ItemNo", "SalesGLAccountID", "ItemTypeID"}),
              (QStringList{"1|W-2|5|~", "2|W-1|5|~"}));
    EXPECT_EQ(rows("Customer", {"CustomerID", "CustomerNo", "CurrencyID", "Prepayment"}),
              (QStringList{"1|C1|1|False", "3|C3|2|False"}));
    // The contacts' old IDs 7 and 9 become 1 and 2, while customers keep theirs, so CustomerID 3
    // still points to C3.
    EXPECT_EQ(rows("CContact", {"ContactID", "CustomerID", "LastName"}),
              (QStringList{"1|1|Ruiz", "2|3|Sanz"}));
    // The bill-to customer 1 becomes the invoice's customer, but the currency 2 is that of
    // customer 3, whom the old row named.
    EXPECT_EQ(rows("ARInv", {"ARInvoiceID", "CustomerID", "CurrencyID"}), QStringList{"1|1|2"});
    // W-1 leads to ItemID 2, and the unknown X-9 is stored as Null without stopping the import.
    // UnitPrice is copied to the price before discount, and ItemOvDesc ends up in Notes.
    EXPECT_EQ(rows("ARInvDet", {"Seq", "ItemID", "UnitPrice", "UnitPriceB4Disc", "Notes"}),
              (QStringList{"1|2|12.3456|12.3456|Blue", "2|~|2.5|2.5|~"}));
}

TEST_P(DocumentsImport, CustomerNumbersDifferingInCaseStopAtCustomerWithTheDuplicateMessage) {
    old.table("Customer.DAT", test::columnsOf(CustomerTable()),
              {{{"CustomerID", 1}, {"CustomerNo", "ab1"}}, {{"CustomerID", 2}, {"CustomerNo", "AB1"}}});
    engine::Transaction transaction(company.db());
    try {
        import.run("Customer.DAT");
        FAIL() << "duplicate customer numbers were imported";
    } catch (const engine::EngineError& e) {
        EXPECT_EQ(e.code(), engine::KeyViolation);
        // Double returns separate the three parts and single ones the lines within a part, so
        // exactly two "\r\r" are expected. The middle part is the engine's and is only searched
        // for the word customer.
        const QStringList parts = e.message().split("\r\r");
        ASSERT_EQ(parts.size(), 3) << e.message().toStdString();
        EXPECT_EQ(parts[0],
                  "An error occurred while trying to import data from Customer.DAT\r"
                  "This version does not allow duplicate data such as item number, customer number, etc.\r"
                  "See following message for details...");
        EXPECT_TRUE(parts[1].contains("customer", Qt::CaseInsensitive))
            << parts[1].toStdString();  // the engine's own text
        EXPECT_EQ(parts[2],
                  "This must be corrected using the old version of the program before data can be imported.");
    }
}

// An older layout that differs in fields no conversion names: a strict copy stops
// at the first current field the old table lacks, the bill-to customers at an old
// field the current table lacks.
TEST_P(DocumentsImport, LayoutsLackingAFieldStopWithFieldNotFound) {
    struct Case {
        const char* file;
        QString columns;
        QVariantMap row;
        const char* field;
    };
    // TaxGLAccount and BillToNo are fields that select a conversion for their tables, so both
    // cases get past the choice and fail on the one field that conversion does not deal with.
    // TaxGLAccountID is missing too but is not the field reported.
    const Case cases[] = {
        {"Tax.DAT",
         test::columnsOf(TaxTable(), {"TaxGLAccountID", "TaxCode"}, "TaxGLAccount String(10)"),
         {{"TaxID", 1}, {"TaxName", "VAT"}},
         "TaxCode"},
        {"Customer.DAT",
         test::columnsOf(CustomerTable(), {}, "BillToNo String(10), Region String(10)"),
         {{"CustomerID", 1}, {"CustomerNo", "C1"}, {"CurrencyID", 1}},
         "Region"},
    };
    for (const Case& c : cases) {
        old.table(c.file, c.columns, {c.row});
        engine::Transaction transaction(company.db());
        try {
            import.run(c.file);
            // ADD_FAILURE does not leave the test as FAIL would, so the second case still runs.
            ADD_FAILURE() << c.file << " was imported";
        } catch (const engine::EngineError& e) {
            EXPECT_EQ(e.code(), engine::FieldNotFound) << c.file;
            EXPECT_EQ(e.message(), QString("Field '%1' not found").arg(c.field)) << c.file;
        }
    }
}

VORLIX_BOTH_BACKENDS(DocumentsImport);

}  // namespace
}  // namespace vorlix::maintenance
