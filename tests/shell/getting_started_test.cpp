// The new company wizard: the names it proposes per country, the values its
// pages refuse, and Finish, which writes a usable company in one transaction
// on both backends, or nothing at all.
#include "shell/newcompany/DefaultChartOfAccounts.h"
#include "shell/newcompany/GettingStartedForm.h"
#include "shell/newcompany/GettingStartedRules.h"
#include "shell/newcompany/GettingStartedWriter.h"
#include "shell/Globals.h"
#include "engine/Query.h"
#include "support/TestDatabase.h"
#include "support/company/TestCompany.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace vorlix::shell {
namespace {

// The valid baseline for the rule and writer tests: the country's proposed names plus a company,
// an address, a bank and a rate. A test spoils or clears only the fields it is about, so a refusal
// can be traced to them.
GettingStartedSetup completeSetup(const QString& country = "Peru") {
    GettingStartedSetup s = proposedSetup(country, 2026);
    s.CompanyName = "Andes Trading";
    s.AddressLine1 = "Av. Larco 101";
    s.BankName = "Banco Central";
    s.Rate = 18.0;
    return s;
}

// Turns "no refusal" into an empty string, so accepted and refused cases can share one comparison.
QString refusalOf(const std::optional<WizardRefusal>& r) {
    return r ? r->message : QString();
}

TEST(GettingStartedRulesTest, ProposedNamesByCountry) {
    struct Case {
        const char* country;
        const char* currency;
        const char* tax;
    };
    // An unknown country falls back to the same names as Mexico, Pesos and IVA. The other rows
    // each have their own currency name.
    const Case cases[] = {{"Peru", "Sol", "IGV"},           {"Canada", "Canadian Dollars", "GST"},
                          {"España", "Euro", "IVA"},        {"Mexico", "Pesos", "IVA"},
                          {"United Kingdom", "Pounds", "VAT"}, {"unknown", "Pesos", "IVA"}};
    for (const Case& c : cases) {
        // The country names are UTF-8 literals; converting them explicitly keeps the ñ of España
        // intact for the lookup.
        const GettingStartedSetup s = proposedSetup(QString::fromUtf8(c.country), 2026);
        EXPECT_EQ(s.CurrencyName, c.currency) << c.country;
        EXPECT_EQ(s.TaxName, c.tax) << c.country;
        EXPECT_EQ(s.FiscalYear, 2026);
        EXPECT_EQ(s.YearEndMonth, 12);
    }
}

TEST(GettingStartedRulesTest, CompanyPageYearsAndMonths) {
    struct Case {
        int year;
        std::optional<int> month;
        QString refusal;
    };
    // The year limits are inclusive: 1990 and 2050 pass, 1989 and 2051 do not. A month left out is
    // accepted, but an entered 0 is refused like 13, so "not entered" must stay a missing value
    // and never become 0.
    const Case cases[] = {
        {1989, 12, "Fiscal Year must be between 1990 and 2050"},
        {2051, 12, "Fiscal Year must be between 1990 and 2050"},
        {0, 12, "Fiscal Year must be between 1990 and 2050"},
        {1990, 12, ""},
        {2050, 1, ""},
        {2026, std::nullopt, ""},
        {2026, 13, "Último Mes del Año debe estar entre 1 y 12 (si se ingresó)."},
        {2026, 0, "Último Mes del Año debe estar entre 1 y 12 (si se ingresó)."},
    };
    for (const Case& c : cases) {
        GettingStartedSetup s = completeSetup();
        s.FiscalYear = c.year;
        s.YearEndMonth = c.month;
        EXPECT_EQ(refusalOf(GettingStartedRules::checkCompanyPage(s)), c.refusal) << c.year;
    }
    GettingStartedSetup unnamed = completeSetup();
    unnamed.CompanyName.clear();
    EXPECT_EQ(refusalOf(GettingStartedRules::checkCompanyPage(unnamed)), "Field 'Company Name' must have a value");
}

TEST(GettingStartedRulesTest, TaxPageNeedsNameAndRateTogether) {
    GettingStartedSetup s = completeSetup();
    // The test walks through three states: a name without a rate is refused, neither is accepted,
    // and a rate without a name is refused. Each step builds on the one before.
    s.Rate.reset();
    EXPECT_EQ(refusalOf(GettingStartedRules::checkTaxPage(s)),
              "Field 'Rate' must have a value (if tax name entered)");
    s.TaxName.clear();
    EXPECT_EQ(refusalOf(GettingStartedRules::checkTaxPage(s)), "");
    s.Rate = 7.0;
    EXPECT_EQ(refusalOf(GettingStartedRules::checkTaxPage(s)), "Field 'Tax Name' must have a value (if rate entered)");
}

TEST(GettingStartedRulesTest, NamesThatWouldDuplicateADefaultAccountAreRefused) {
    GettingStartedSetup s = completeSetup();
    // Lower case on purpose: the comparison with the default account "Sales" ignores case, while
    // the message repeats the name as typed.
    s.BankName = "sales";
    const auto bank = GettingStartedRules::checkCurrencyPage(s);
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->field, WizardField::BankName);
    EXPECT_EQ(bank->message, "Bank Name 'sales' is already the name of a default GL account.");

    s = completeSetup();
    // The tax name is not an account name by itself. The clash comes from the account derived from
    // it, "Accounts" plus " Payable".
    s.TaxName = "Accounts";  // "Accounts Payable"
    const auto tax = GettingStartedRules::checkTaxPage(s);
    ASSERT_TRUE(tax);
    EXPECT_EQ(tax->field, WizardField::TaxName);

    s = completeSetup();
    s.BankName = "visa";  // the card bank itself: no second bank, no clash
    EXPECT_FALSE(GettingStartedRules::checkAll(s));
    // The usual setup yields 47 accounts, counted in the writer test below. Here the bank is the
    // Visa account, so one account serves for both and 46 remain.
    EXPECT_EQ(defaultChartOfAccounts(s.BankName, s.TaxName, s.Country).size(), 46u);
}

// Renders the rows of a query, one line per row, fields joined by "|".
QString rows(engine::Database& db, const QString& sql) {
    // A query without rows gives an empty string, and so does a single row whose only field is
    // blank. Blank fields in a longer row show as adjacent bars, as in "4|||2".
    engine::Query q(db);
    q.setSql(sql);
    q.open();
    QStringList lines;
    for (q.first(); !q.eof(); q.next()) {
        QStringList fields;
        for (int i = 0; i < q.fieldCount(); ++i)
            fields << q.field(i).asString();
        lines << fields.join('|');
    }
    return lines.join('\n');
}

// Runs each test once per backend, on a company that starts without accounts, so the counts below
// are exactly what the writer added.
class GettingStartedWriterTest : public ::testing::TestWithParam<engine::Backend> {
protected:
    test::TestCompany company{GetParam()};
    engine::Database& db() { return company.db(); }
};

TEST_P(GettingStartedWriterTest, FinishWritesAUsableCompany) {
    GettingStartedWriter(db()).write(completeSetup());

    EXPECT_EQ(rows(db(), "SELECT COUNT(*) FROM GLAccnt"), "47");
    // The other tables refer to accounts by GLAccountID, not by the account number, so these IDs
    // are what later checks rely on. The bank name lands in account 1, and the tax name in both 12
    // (payable) and 47 (receivable).
    EXPECT_EQ(rows(db(), "SELECT GLAccount, GLAccountID, AccountName, AccountType FROM GLAccnt "
                         "WHERE GLAccountID IN (1, 4, 12, 14, 16, 44, 46, 47) ORDER BY GLAccountID"),
              "1006|1|Banco Central|1\n"
              "4000|4|Sales|3\n"
              "2040|12|IGV Payable|2\n"
              "3110|14|Retained Earnings|5\n"
              "5000|16|Cost of Goods Sold|4\n"
              "5128|44|Freight|4\n"
              "2210|46|Visa|2\n"
              "1195|47|IGV Receivable (compras)|1");
    EXPECT_EQ(rows(db(), "SELECT GLAccountID FROM GLAccnt WHERE RetainedEarnings = true"), "14");
    // The last three account columns point at rows checked above or written with them: 4 is Sales,
    // 16 is Cost of Goods Sold and 8 is the inventory account.
    EXPECT_EQ(rows(db(), "SELECT CompanyNo, CompanyName, FiscalYear, YearEndMonth, DefaultCurrencyID, DfltTax1ID, "
                         "DfltSalesGLAccountID, DfltCOGSGLAccountID, DfltInventoryGLAccountID, ApplicationVersion "
                         "FROM Company"),
              "1|Andes Trading|2026|12|1|1|4|16|8|2023.0S");
    EXPECT_EQ(rows(db(), "SELECT CurrencyName, APGLAccountID, APDiscGLAccountID, ARGLAccountID, ARDiscGLAccountID, "
                         "DfltWriteOffGLAccountID FROM Currency"),
              "Sol|3|6|2|5|5");
    // Two banks are written from one entered name. The entered one uses account 1, and the card
    // bank Visa uses account 46.
    EXPECT_EQ(rows(db(), "SELECT BankID, BankName, BankGLAccountID, CurrencyID FROM Bank ORDER BY BankID"),
              "1|Banco Central|1|1\n2|Visa|46|1");
    EXPECT_EQ(rows(db(), "SELECT TaxName, Rate, TaxCode, TaxDescription, TaxGLAccountID FROM Tax"), "IGV|18|I|IGV|12");
    EXPECT_EQ(rows(db(), "SELECT ItemID, ItemNo, SalesGLAccountID, COGSGLAccountID, InventoryGLAccountID, ItemTypeID, "
                         "TaxCodes FROM Item ORDER BY ItemID"),
              "10000|1001|4|16|8|3|I\n10001|1002|4|||2|I\n10002|1003|44|||1|I\n10004|1005|4|||1|I\n"
              "10005|1006|4|||1|I");
    // The counters stand one past the highest values in use: 10005 leads to 10006 and 1006 to
    // 1007. A counter left lower would hand out a value already taken.
    EXPECT_EQ(rows(db(), "SELECT NextItemID, NextItemNo FROM ItemCtl"), "10006|1007");
    // The cash customer takes ID 10000, so the next ID is 10001. Its number is 0, outside the
    // normal run, which begins at 1001.
    EXPECT_EQ(rows(db(), "SELECT NextCustomerID, NextCustomerNo FROM CustCtl"), "10001|1001");
    EXPECT_EQ(rows(db(), "SELECT CustomerID, CustomerNo, CustomerName, Tax1ID, CurrencyID FROM Customer"),
              "10000|0|Miscellaneous Cash|1|1");
    EXPECT_EQ(rows(db(), "SELECT COUNT(*) FROM ItemType"), "3");
}

TEST_P(GettingStartedWriterTest, WithoutTaxNoTaxIsReferenced) {
    GettingStartedSetup s = completeSetup();
    s.TaxName.clear();
    s.Rate.reset();
    GettingStartedWriter(db()).write(s);
    EXPECT_EQ(rows(db(), "SELECT COUNT(*) FROM Tax"), "0");
    // Account 12 is still created without a tax, under a general name, so the chart keeps the ID
    // even though no tax row uses it.
    EXPECT_EQ(rows(db(), "SELECT AccountName FROM GLAccnt WHERE GLAccountID = 12"), "Sales Tax Payable");
    // The reference stays blank; an ID of 1 here would point to a tax row that does not exist.
    EXPECT_EQ(rows(db(), "SELECT DfltTax1ID FROM Company"), "");
    EXPECT_EQ(rows(db(), "SELECT COUNT(*) FROM Item WHERE TaxCodes IS NOT NULL"), "0");
    EXPECT_EQ(rows(db(), "SELECT Tax1ID FROM Customer"), "");
}

TEST_P(GettingStartedWriterTest, ABankNamedLikeADefaultAccountWritesNothing) {
    GettingStartedSetup s = completeSetup();
    s.BankName = "Sales";
    // The writer refuses the name itself, so a caller that bypasses the wizard's pages cannot
    // store the clash either. It reports this as invalid_argument, not as an engine error.
    EXPECT_THROW(GettingStartedWriter(db()).write(s), std::invalid_argument);
    EXPECT_EQ(rows(db(), "SELECT COUNT(*) FROM GLAccnt"), "0");
    EXPECT_EQ(rows(db(), "SELECT COUNT(*) FROM Company"), "0");
}

TEST_P(GettingStartedWriterTest, AnEngineErrorHalfWayLeavesTheCompanyEmptyForTheNextRun) {
    // A row in the way of the first default item: Finish fails after the accounts.
    engine::Query blocker(db());
    // ItemID 10000 is the ID of the first default item, so the writer's own insert collides with
    // this row.
    blocker.setSql("INSERT INTO Item (ItemID, ItemNo, ItemDescription, SalesGLAccountID) "
                   "VALUES (10000, 'X', 'In the way', 1)");
    blocker.execSql();

    EXPECT_THROW(GettingStartedWriter(db()).write(completeSetup()), engine::EngineError);
    // The accounts had been inserted before the item failed, so zero rows here show that the whole
    // transaction was rolled back.
    EXPECT_EQ(rows(db(), "SELECT COUNT(*) FROM GLAccnt"), "0");
    EXPECT_EQ(rows(db(), "SELECT COUNT(*) FROM Company"), "0");
    EXPECT_EQ(rows(db(), "SELECT COUNT(*) FROM Bank"), "0");

    engine::Query clear(db());
    // Only the blocking row has to go. The second run uses the same database, which shows that the
    // failed one left no open transaction or stray rows in its way.
    clear.setSql("DELETE FROM Item");
    clear.execSql();
    GettingStartedWriter(db()).write(completeSetup());  // the wizard's next run succeeds
    EXPECT_EQ(rows(db(), "SELECT COUNT(*) FROM GLAccnt"), "47");
}

VORLIX_BOTH_BACKENDS(GettingStartedWriterTest);

class GettingStartedFormTest : public ::testing::Test {
protected:
    // The country is a global from which the wizard takes its proposed names, so it has to be set
    // before the form is constructed.
    void SetUp() override { UserCountry = "Peru"; }
    test::TestCompany company;
};

TEST_F(GettingStartedFormTest, PagesRefuseInPlaceAndFinishWritesTheCompany) {
    TfrmGettingStarted wizard;
    wizard.show();
    EXPECT_EQ(wizard.editCurrencyName->text(), "Sol");
    EXPECT_EQ(wizard.editTaxName->text(), "IGV");
    EXPECT_FALSE(wizard.btnBack->isEnabled());

    wizard.setCompanyName("Andes Trading");
    wizard.editFiscalYear->setText("1989");
    // The click handlers are called directly. A refused page shows its error and stays current, so
    // the test can correct the field and press Next again.
    wizard.btnNextClick();
    EXPECT_EQ(company.dialogs().lastLine(), "error: Fiscal Year must be between 1990 and 2050");
    EXPECT_EQ(wizard.pages->currentWidget(), wizard.PanelCompany);

    wizard.editFiscalYear->setText("2026");
    wizard.btnNextClick();
    // Passes the check for an empty field but clashes with a default account, so the refusal comes
    // on leaving the currency page, before anything is written.
    wizard.editBankName->setText("Sales");
    wizard.btnNextClick();
    EXPECT_EQ(company.dialogs().lastLine(), "error: Bank Name 'Sales' is already the name of a default GL account.");
    EXPECT_EQ(wizard.pages->currentWidget(), wizard.PanelCurrency);

    wizard.editBankName->setText("Banco Central");
    wizard.btnNextClick();
    wizard.editRate->setText("18");
    // Leaves the tax page with the name proposed for Peru and the rate just typed, a pair the tax
    // rule accepts.
    wizard.btnNextClick();
    EXPECT_EQ(wizard.pages->currentWidget(), wizard.PanelFinish);
    // The last page reuses the Next button. Its handler then writes the company and accepts the
    // dialog instead of turning a page.
    EXPECT_EQ(wizard.btnNext->text(), "&Finish");
    wizard.btnNextClick();
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(rows(company.db(), "SELECT CompanyName, FiscalYear FROM Company"), "Andes Trading|2026");
}

}  // namespace
}  // namespace vorlix::shell
