// Which conversion an old layout gets: the first of its table whose condition
// holds, else the general rule, also for the current layouts.
#include "maintenance/import/TableConversion.h"
#include "support/OldCompanyFolder.h"

#include "engine/OldCompanySource.h"

#include <gtest/gtest.h>

namespace vorlix::maintenance {
namespace {

// Checks which conversion number is picked for an old table from its file name and columns. The
// first test writes every layout of kChoices as a table without rows, opens it through the old
// company source and hands it to TableConversion::pick. The second pins the conversion list to the
// numbers 1 to 23 in order, which the numbers in kChoices rely on.
struct Choice {
    const char* file;
    const char* columns;
    int conversion;  // 0: the general rule
};

// Neighbouring rows often differ by the one field that decides. ARInvDet with ItemNo gives 5; with
// ItemID but no UnitPriceB4Disc it gives 6; with that price but no Notes 7; with both 0. For IHist
// the type decides and not the name: TransType as String gives 20, as Smallint 0. Numbers 1 to 23
// all occur, so a new conversion needs a row here too.
const Choice kChoices[] = {
    {"APInv.DAT", "APInvoiceID Integer, VendorID Integer", 1},
    {"APInv.DAT", "APInvoiceID Integer, VendorID Integer, CurrencyID Integer", 0},
    {"APInvDet.DAT", "APInvoiceID Integer, GLAccount String(10)", 2},
    {"ARInv.DAT", "ARInvoiceID Integer, BillToID Integer", 3},  // also lacks CurrencyID: the first row wins
    {"ARInv.DAT", "ARInvoiceID Integer, BillToID Integer, CurrencyID Integer", 3},
    {"ARInv.DAT", "ARInvoiceID Integer, CustomerID Integer", 4},
    {"ARInv.DAT", "ARInvoiceID Integer, CustomerID Integer, CurrencyID Integer", 0},
    {"ARInvDet.DAT", "ARInvoiceID Integer, ItemNo String(35)", 5},
    {"ARInvDet.DAT", "ARInvoiceID Integer, ItemID Integer", 6},
    {"ARInvDet.DAT", "ARInvoiceID Integer, ItemID Integer, UnitPriceB4Disc Currency", 7},
    {"ARInvDet.DAT", "ARInvoiceID Integer, ItemID Integer, UnitPriceB4Disc Currency, Notes Memo", 0},
    {"ARInvPmt.DAT", "ARInvoiceID Integer, WriteOffGLAccount String(10)", 8},
    {"ARPmt.DAT", "PaymentID Integer, BillToID Integer", 9},
    {"Bank.DAT", "BankID Integer, BankGLAccount String(10)", 10},
    {"Company.DAT", "CompanyName String(40), DfltSalesGLAccount String(10)", 11},
    {"Currency.DAT", "CurrencyID Integer, APGLAccountID Integer, APExchangeGLAccount String(10)", 12},
    {"Currency.DAT", "CurrencyID Integer, GainLossExchangeGLAccount String(10)", 13},
    {"Currency.DAT", "CurrencyID Integer, APGLAccountID Integer", 0},
    {"Customer.DAT", "CustomerID Integer, BillToNo String(10)", 14},
    {"GLAccnt.DAT", "GLAccount String(10), AccountType Smallint", 15},
    {"GLAccnt.DAT", "GLAccountID Integer, AccountType Smallint", 16},
    {"GLAccnt.DAT", "GLAccountID Integer, AccountType Smallint, RetainedEarnings Boolean", 0},
    {"GLActual.DAT", "GLAccount String(10), GLYear Smallint", 17},
    {"GLBudget.DAT", "glaccount String(10), GLYear Smallint", 18},  // field names ignore letter case
    {"GLHist.DAT", "GLHistID AutoInc, GLAccount String(10)", 19},
    {"IHist.DAT", "IHistID AutoInc, TransType String(10)", 20},
    {"IHist.DAT", "IHistID AutoInc, TransType Smallint", 0},
    {"Item.DAT", "ItemNo String(35), SalesGLAccount String(10)", 21},
    {"JVDet.DAT", "JVID Integer, GLAccount String(10)", 22},
    {"Tax.DAT", "TaxID Integer, TaxGLAccount String(10)", 23},
    {"Vendor.DAT", "VendorID Integer", 0},
};

TEST(TableConversionChoice, FirstMatchingConversionOfTheTableElseTheGeneralRule) {
    for (const Choice& c : kChoices) {
        // A new folder for each row, because the same file name returns with different columns.
        test::OldCompanyFolder folder;
        folder.table(c.file, c.columns);
        // The source is a temporary that is gone at the end of this statement, so the opened table
        // must be usable without it.
        const auto table = engine::openOldCompanyFolder(folder.path())->openTable(c.file);
        ASSERT_TRUE(table) << c.file;
        const TableConversion conversion = TableConversion::pick(c.file, *table);
        EXPECT_EQ(conversion.number(), c.conversion) << c.file << ": " << c.columns;
        // For number 0 the kind is checked as well, so that 0 really stands for the general rule.
        if (c.conversion == 0) {
            EXPECT_EQ(conversion.kind(), FillKind::General) << c.file << ": " << c.columns;
        }
    }
}

TEST(TableConversionChoice, ListKeepsItsTwentyThreeRowsInOrder) {
    const auto& list = conversionList();
    ASSERT_EQ(list.size(), 23u);
    // The number is the position plus one, so a row inserted in the middle or moved shows up here,
    // as does a changed order of precedence between conversions of one table.
    for (size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i].number, int(i) + 1);
}

}  // namespace
}  // namespace vorlix::maintenance
