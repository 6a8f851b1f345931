// A statement's ranges against the chart: the three lists by statement kind.
#include "ledger_reports/designer/FStmtValidationForm.h"
#include "ledger_reports/designer/StatementValidation.h"

#include <QTableWidget>
#include "statement_fixture.h"

namespace vorlix::ledger_reports::test {

namespace {

// Stores small statements over a chart of one asset, one revenue and two expense accounts and
// checks which accounts validation reports as covered twice, missing or of the wrong type. A test
// stores the header first, because the title and the statement kind come from it, then adds lines
// with ranges and calls validateStatement. The last test runs the same check through the window
// and reads its grids.
class StatementValidationTest : public StatementTest {
  protected:
    void SetUp() override {
        account(1, "1000", "Cash", 1);
        account(2, "3000", "Sales", 3);
        account(3, "4100", "Rent", 4);
        account(4, "4200", "Wages", 4);
    }
    void header(const QString& format, const QString& title = "Statement") {
        append("FStmt", {0, title, format, QVariant()});
    }
    // Reduces the entries to their account numbers in list order, so the comparisons depend on
    // that order too.
    static std::vector<QString> numbers(const std::vector<ValidationEntry>& entries) {
        std::vector<QString> result;
        for (const ValidationEntry& entry : entries)
            result.push_back(entry.account);
        return result;
    }
};

using Numbers = std::vector<QString>;

TEST_F(StatementValidationTest, ARangeAndASingleAccountOverlapping) {
    header("Net Change: Simple", "Income");
    line(1, 1, "Revenue", "Detail Revenue");
    range(1, "3000");
    line(2, 2, "Expenses", "Detail");
    range(2, "4000", "4999");
    range(2, "4100", {}, SubAccounts(7));  // a sub-account restriction does not count
    const StatementValidation result = validateStatement(db(), 0);
    // 4100 lies in 4000 to 4999 and is also named by itself. 4200 is covered once, and the asset
    // 1000 is neither missing nor wrong, since an income statement does not need it. One filled
    // list is enough to make the statement invalid.
    EXPECT_EQ(numbers(result.moreThanOnce), Numbers{"4100"});
    EXPECT_TRUE(result.missing.empty());
    EXPECT_TRUE(result.typeDiscrepancy.empty());
    EXPECT_FALSE(result.valid());
    EXPECT_EQ(result.title, "Income");
}

TEST_F(StatementValidationTest, IncomeStatementListsMissingIncomeAccountsAndCoveredBalanceAccounts) {
    header("Net Change: Compare year");
    line(1, 1, "Lines", "Detail");
    range(1, "1000");
    range(1, "3000", "4100");
    const StatementValidation result = validateStatement(db(), 0);
    // The range ends at 4100, which is included, so 4200 is the one income account left out.
    EXPECT_EQ(numbers(result.missing), Numbers{"4200"});
    EXPECT_EQ(numbers(result.typeDiscrepancy), Numbers{"1000"});
    EXPECT_EQ(result.typeDiscrepancy.front().typeName, "Asset");
    EXPECT_TRUE(result.incomeStatement);
}

TEST_F(StatementValidationTest, OtherFormatsAreValidatedAsABalanceSheet) {
    header("Balance: Compare budget");
    line(1, 1, "Lines", "Detail");
    range(1, "3000", "4999");
    const StatementValidation result = validateStatement(db(), 0);
    EXPECT_FALSE(result.incomeStatement);
    EXPECT_EQ(numbers(result.missing), Numbers{"1000"});
    // Income accounts on a balance sheet are no discrepancy, even though this statement covers
    // nothing else.
    EXPECT_TRUE(result.typeDiscrepancy.empty());
}

TEST_F(StatementValidationTest, TheWindowShowsTheListsUnderTheStatementTitle) {
    header("Net Change: Simple", "Income");
    line(1, 1, "Lines", "Detail");
    range(1, "1000", "4100");
    TfrmFStmtValidation window(db());
    // The window lives on the stack, so Qt must not delete it when it closes.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // StmtID has to be set before ValidateStatement, which fills the grids for that statement.
    window.StmtID = 0;
    window.ValidateStatement();
    EXPECT_FALSE(window.StatementValid);
    EXPECT_EQ(window.windowTitle(), "Financial Statement Validation: Income");
    EXPECT_EQ(window.grdMissing->item(0, 0)->text(), "4200");
    EXPECT_EQ(window.grdAccountType->item(0, 2)->text(), "Asset");
    // An empty list keeps one row without items, so a row count of 1 does not mean one entry.
    EXPECT_EQ(window.grdMoreThanOnce->rowCount(), 1);  // one blank row
    EXPECT_EQ(window.grdMoreThanOnce->item(0, 0), nullptr);
}

}  // namespace

}  // namespace vorlix::ledger_reports::test
