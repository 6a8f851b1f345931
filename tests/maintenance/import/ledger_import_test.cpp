// An old chart without account ids: the accounts are numbered in read order,
// the ledger tables find them by number, one Equity account alone becomes the
// retained-earnings account, and a number the chart lacks is reported (left
// empty in a voucher line, refused where the account is required).
#include "ImportTesting.h"

#include "engine/EngineError.h"

namespace vorlix::maintenance {
namespace {

using namespace shell::tables;

// Imports a chart of accounts that lacks GLAccountID and RetainedEarnings, together with ledger
// tables that name their accounts by number. SetUp writes the old chart, each test adds the tables
// it needs, and the import runs with GLAccnt.DAT first, since the other tables find their accounts
// through it. The results are checked twice, in the imported rows and in the import's report. The
// names in this list are the key columns taken out of the old ledger layouts, where a GLAccount
// text column stands instead.
const QStringList kAccountKey{"GLAccountID", "SubAccount1ID", "SubAccount2ID", "SubAccount3ID"};

class LedgerImport : public ImportTesting {
  protected:
    void SetUp() override {
        // The rows are out of number order on purpose. Ids follow the reading, so 4000 gets 1,
        // 1000 gets 2, 3000 gets 3 and 3050 gets 4; sorting them here would hide a numbering by
        // account number.
        old.table("GLAccnt.DAT", test::columnsOf(GLAccntTable(), {"GLAccountID", "RetainedEarnings"}),
                  {account("4000", "Sales", 3), account("1000", "Cash", 0), account("3000", "Capital", 5),
                   account("3050", "Drawings", 5)});
    }
    static QVariantMap account(const char* number, const char* name, int type) {
        return {{"GLAccount", number}, {"AccountName", name}, {"AccountType", type}};
    }
    static QVariantMap totals(const char* number, double amount) {
        return {{"GLAccount", number}, {"GLYear", 2019}, {"ActualBudget", "A"}, {"Amount1", amount}};
    }
};

TEST_P(LedgerImport, AccountsAreNumberedInReadOrderAndFoundByNumber) {
    // The old ids 10 and 20 have a gap so that the check below can show the entries renumbered as
    // 1 and 2. Reconciled and Reconciling are absent from the old layout and must arrive as False.
    old.table("GLHist.DAT",
              test::columnsOf(GLHistTable(),
                              kAccountKey + QStringList{"JVID", "AdjustmentID", "Reconciled", "Reconciling"},
                              "GLAccount String(10)"),
              {{{"GLHistID", 10},
                {"GLAccount", "1000"},
                {"GLYear", 2019},
                {"GLPeriod", 1},
                {"Source", "GJ"},
                {"JVNumber", 1},
                {"TransDate", QDate(2019, 1, 5)},
                {"Amount", 100.0}},
               {{"GLHistID", 20},
                {"GLAccount", "3050"},
                {"GLYear", 2019},
                {"GLPeriod", 1},
                {"Source", "GJ"},
                {"JVNumber", 1},
                {"TransDate", QDate(2019, 1, 5)},
                {"Amount", -100.0}}});
    old.table("GLBudget.DAT", test::columnsOf(GLBudgetTable(), kAccountKey, "GLAccount String(10)"),
              {totals("4000", -500)});
    old.table("GLActual.DAT", test::columnsOf(GLActualTable(), kAccountKey, "GLAccount String(10)"),
              {totals("1000", 100), totals("3000", -100)});
    // The second line names 9999, which is not in the chart. A voucher line may lack its account,
    // so the line must survive with its amount of -10 and an empty GLAccountID.
    old.table(
        "JVDet.DAT",
        test::columnsOf(JVDetTable(), kAccountKey + QStringList{"LineDescription"}, "GLAccount String(10)"),
        {{{"JVID", 1}, {"Seq", 1}, {"GLAccount", "1000"}, {"GLAmount", 10.0}},
         {{"JVID", 1}, {"Seq", 2}, {"GLAccount", "9999"}, {"GLAmount", -10.0}}});

    importFiles({"GLAccnt.DAT", "GLHist.DAT", "GLBudget.DAT", "GLActual.DAT", "JVDet.DAT"});

    // Two accounts have type 5, 3000 and 3050, and just one of them may take the mark. The other
    // is counted in othersLeftUnmarked below.
    EXPECT_EQ(rows("GLAccnt", {"GLAccountID", "GLAccount", "RetainedEarnings"}),
              (QStringList{"1|4000|False", "2|1000|False", "3|3000|True", "4|3050|False"}));
    EXPECT_EQ(rows("GLHist", {"GLHistID", "GLAccountID", "Amount", "Reconciled", "Reconciling"}),
              (QStringList{"1|2|100|False|False", "2|4|-100|False|False"}));
    EXPECT_EQ(rows("GLBudget", {"GLAccountID", "Amount1"}), QStringList{"1|-500"});
    EXPECT_EQ(rows("GLActual", {"GLAccountID", "Amount1"}), (QStringList{"2|100", "3|-100"}));
    EXPECT_EQ(rows("JVDet", {"Seq", "GLAccountID", "GLAmount"}), (QStringList{"1|2|10", "2|~|-10"}));

    const ImportReport& report = import.report();
    EXPECT_EQ(report.unmatched, (std::vector<UnmatchedAccount>{{"JVDet.DAT", "GLAccount", "9999"}}));
    // The next lines read through this optional value, so the test has to end here when it is
    // empty.
    ASSERT_TRUE(report.retainedEarnings);
    EXPECT_EQ(report.retainedEarnings->number, "3000");
    EXPECT_EQ(report.retainedEarnings->name, "Capital");
    EXPECT_EQ(report.retainedEarnings->othersLeftUnmarked, 1);
    EXPECT_EQ(report.summary(),
              (QStringList{"JVDet.DAT: account 9999 (GLAccount) was not found; the account was left empty.",
                           "Account 3000 Capital was marked as the retained earnings account.",
                           "Other Equity accounts left unmarked: 1."}));
}

// The same unknown number that a voucher line tolerates raises an engine error in GLActual,
// because GLAccountID must have a value there. The known account 1000 comes first, so the failure
// comes from the second row.
TEST_P(LedgerImport, UnknownNumberWhereTheAccountIsRequiredStopsTheTable) {
    old.table("GLActual.DAT", test::columnsOf(GLActualTable(), kAccountKey, "GLAccount String(10)"),
              {totals("1000", 100), totals("9999", 5)});
    // This test calls run() table by table to catch the error of the second one, so it opens the
    // transaction itself. It never commits it.
    engine::Transaction transaction(company.db());
    import.run("GLAccnt.DAT");
    try {
        import.run("GLActual.DAT");
        FAIL() << "GLActual with an unknown account was imported";
    } catch (const engine::EngineError& e) {
        EXPECT_EQ(e.code(), engine::RequiredField);
        EXPECT_EQ(e.message(), "Field 'GLAccountID' must have a value");
    }
    // The number is noted before the row is refused, so the report still names 9999 after the
    // exception.
    EXPECT_EQ(import.report().unmatched,
              (std::vector<UnmatchedAccount>{{"GLActual.DAT", "GLAccount", "9999"}}));
}

// A chart that already keeps its ids and its retained-earnings marks is copied as it stands.
TEST_P(LedgerImport, CurrentChartIsCopiedAsItStands) {
    // Takes the place of the chart from SetUp, which has the same file name. The ids 7 and 9 would
    // become 1 and 2 if the import numbered them again, and 3000 would be marked if it chose the
    // account itself although 3900 already has the mark.
    old.table("GLAccnt.DAT", test::columnsOf(GLAccntTable()),
              {{{"GLAccountID", 7},
                {"GLAccount", "3000"},
                {"AccountName", "Capital"},
                {"AccountType", 5},
                {"RetainedEarnings", false}},
               {{"GLAccountID", 9},
                {"GLAccount", "3900"},
                {"AccountName", "Retained"},
                {"AccountType", 5},
                {"RetainedEarnings", true}}});
    importFiles({"GLAccnt.DAT"});
    EXPECT_EQ(rows("GLAccnt", {"GLAccountID", "RetainedEarnings"}), (QStringList{"7|False", "9|True"}));
    // Stays empty because the import marked nothing; it does not tell whether the chart has a
    // marked account.
    EXPECT_FALSE(import.report().retainedEarnings);
}

VORLIX_BOTH_BACKENDS(LedgerImport);

}  // namespace
}  // namespace vorlix::maintenance
