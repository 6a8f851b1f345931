// The bank's rules: the currency guard, the required fields in their order,
// the unique name, the first id and the delete refusals.
#include "bank_fixture.h"
#include "banks/BankMaster.h"
#include "banks/BankRules.h"
#include "engine/Query.h"
#include "report/engine/ReportGenerator.h"
#include "shell/masters/MasterListReport.h"
#include "shell/masters/MasterRules.h"

namespace vorlix::banks {
namespace {

using shell::MasterRules;
using test::BankTest;

// The problem of a save as (field, message); empty when saved.
using Outcome = std::pair<QString, QString>;

// Checks the bank rules on the database alone, without opening a window. saveNew() puts one new
// row through MasterRules with the bank's master definition and returns the refused field and
// message, or an empty pair when the row was stored. The other tests add uses of a bank and ask
// which refusal comes back, and the last one runs the list report. Uses pile up within a test, so
// the order in which they are added is what shows which check wins.
class BankRulesTest : public BankTest {
  protected:
    // Saves a new bank.
    Outcome saveNew(const QString& name, QVariant currencyId, QVariant accountId) {
        // A table of its own for each call, so a refused row is not carried into the next one.
        engine::Table t(db(), "Bank");
        t.open();
        t.insert();
        t.fieldByName("BankName").setValue(name);
        t.fieldByName("CurrencyID").setValue(currencyId);
        t.fieldByName("BankGLAccountID").setValue(accountId);
        const auto problem = MasterRules(db(), bankMaster()).save(t);
        // A refused save must leave the row in Insert, still open for correction; a successful one
        // returns the table to Browse.
        EXPECT_EQ(t.state(), problem ? engine::DatasetState::Insert : engine::DatasetState::Browse);
        return problem ? Outcome(problem->field, problem->message) : Outcome();
    }
    // Reads the first field without checking that a row came back, so ask only for names that were
    // saved.
    qint64 idOf(const QString& name) {
        engine::Query q(db());
        q.sql = QStringList{"SELECT BankID FROM Bank WHERE BankName = :Name"};
        q.setParam("Name", name);
        q.open();
        return q.field(0).asInteger();
    }
};

TEST_P(BankRulesTest, CurrencyGuardNamesTheFirstKindOfPayment) {
    addBank(1, "Main");
    addBank(2, "Visa");
    EXPECT_EQ(currencyChangeRefusal(db(), 1), std::nullopt);
    addUse("ARPmt", 1);
    EXPECT_EQ(currencyChangeRefusal(db(), 1), QString("Currency cannot be changed... \nExisten pago(s) AR"));
    // Bank 1 now has both kinds of payment and the message changes from AR to AP, which shows that
    // AP payments are looked at first.
    addUse("APCheq", 1);
    EXPECT_EQ(currencyChangeRefusal(db(), 1), QString("Currency cannot be changed... \nAP payment(s) already exist"));
    addUse("ARInv", 2);  // a point-of-sale payment does not hold the currency
    EXPECT_EQ(currencyChangeRefusal(db(), 2), std::nullopt);
}

TEST_P(BankRulesTest, SaveChecksFieldsInOrder) {
    struct Case {
        QString name;
        QVariant currency, account;
        QString field, message;
    };
    // Each case gets one step further than the one before. A currency of 0 counts as missing, and
    // the unknown currency 9 is not reported while the account is still empty, so the required
    // fields are all checked before any id is looked up.
    const Case cases[] = {
        {"", QVariant(), QVariant(), "BankName", "Field 'Bank Name' must have a value"},
        {"Main", 0, QVariant(), "CurrencyID", "Field 'Currency' must have a value"},
        {"Main", 9, QVariant(), "BankGLAccountID", "Field 'Bank GL Account' must have a value"},
        {"Main", 9, 1, "CurrencyID", "Currency no longer exists"},
        {"Main", 1, 9, "BankGLAccountID", "GL Account no longer exists"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(saveNew(c.name, c.currency, c.account), Outcome(c.field, c.message)) << c.message.toStdString();
}

TEST_P(BankRulesTest, FirstBankIsOneAndNamesAreUniqueWithoutCase) {
    EXPECT_EQ(saveNew("Main", 1, 1), Outcome());
    EXPECT_EQ(idOf("Main"), 1);
    // Currency and account are valid here, so only the name can be refused. Visa then gets id 2,
    // so the refused save used up no id.
    EXPECT_EQ(saveNew("MAIN", 2, 2), Outcome("BankName", "Bank Name must be unique"));
    EXPECT_EQ(saveNew("Visa", 2, 2), Outcome());
    EXPECT_EQ(idOf("Visa"), 2);
}

TEST_P(BankRulesTest, DeleteRefusalsInOrder) {
    addBank(1, "Main");
    const MasterRules rules(db(), bankMaster());
    EXPECT_EQ(rules.deleteRefusal(1), std::nullopt);
    // Each use added below takes over the message from the last, so the order of checks is AP
    // payments, AR payments, then invoices. An invoice use blocks deletion although it leaves the
    // currency free to change.
    addUse("ARInv", 1);
    EXPECT_EQ(rules.deleteRefusal(1), QString("AR invoice(s) exist for this bank. (POS payment)."));
    addUse("ARPmt", 1);
    EXPECT_EQ(rules.deleteRefusal(1), QString("AR payment(s) exist for this bank"));
    addUse("APCheq", 1);
    EXPECT_EQ(rules.deleteRefusal(1), QString("AP payment(s) exist for this bank"));
    EXPECT_EQ(MasterRules::refusalText("Main", *rules.deleteRefusal(1)),
              "Unable to delete 'Main'...\nAP payment(s) exist for this bank");
}

TEST_P(BankRulesTest, ReportListsNameAndCurrencyInNameOrder) {
    // The banks are stored against name order, so a report sorted by id would print Visa first and
    // fail.
    addBank(1, "Visa", 2);
    addBank(2, "Main", 1);
    shell::TrptMasterList report(db(), bankMaster(), true);
    report::ReportGenerator generator(report);
    generator.run();
    ASSERT_EQ(generator.document().pageCount(), 1);
    const QString page = generator.document().pageText(0);
    for (const char* text : {"Bancos y Tarjetas de Credito", "Name", "Currency", "Dollar", "Euro", "Page 1"})
        EXPECT_TRUE(page.contains(text)) << text;
    EXPECT_LT(page.indexOf("Main"), page.indexOf("Visa"));
    // Dollar belongs to Main and Euro to Visa, so their order shows that each currency follows its
    // own bank.
    EXPECT_LT(page.indexOf("Dollar"), page.indexOf("Euro"));
}

VORLIX_BOTH_BACKENDS(BankRulesTest);

}  // namespace
}  // namespace vorlix::banks
