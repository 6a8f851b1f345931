// A customer without a window: the numbers from "CustCtl.DAT" and the question
// when another workstation holds it, a new customer's values, the save checks
// in their order, the unique number and the currency kept once invoices exist.
#include "customer_fixture.h"
#include "receivables/customers/CustomerRules.h"

namespace vorlix::receivables {
namespace {

using test::CustomerTest;

// Tests the rules on bare tables: takeCustomerNumbers draws the number and id, fillNewCustomer
// puts them and the company's defaults into a record, and save checks and posts it. saveNew covers
// the last step alone with values chosen by the test.
class CustomerRulesTest : public CustomerTest {
  protected:
    // A customer in insert with the given values; the save's message, empty when saved.
    QString saveNew(Values values) {
        engine::Table t(db(), "Customer");
        t.open();
        t.insert();
        // These tests draw no numbers, so the id is set by hand. It can be the same each time,
        // because a refused record is never stored.
        t.fieldByName("CustomerID").setValue(10000);
        for (const auto& [field, value] : values)
            t.fieldByName(field).setValue(value);
        const auto problem = CustomerRules(db()).save(t);
        EXPECT_EQ(t.state(), problem ? engine::DatasetState::Insert : engine::DatasetState::Browse);
        // The field name is put in front of the message so that a test also sees which control
        // would be given the focus.
        return problem ? problem->field + ": " + problem->message : QString();
    }
};

// With no counters set, the first customer gets 1001 and 10000. After that the number and the id
// are judged separately: 1000 and 10,000,001 both restart the number at 1001 while the id 10500 is
// kept, 10,000,000 is still used, and an id of 0 restarts at 10000.
TEST_P(CustomerRulesTest, NumbersComeFromTheCountersAndRestartOutsideTheirRange) {
    const auto first = takeCustomerNumbers(db());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->customerNo, "1001");
    EXPECT_EQ(first->customerId, 10000);
    EXPECT_EQ(counters(), std::make_pair(qint64(1002), qint64(10001)));
    struct Case {
        qint64 nextNo, nextId;
        const char* customerNo;
        qint64 customerId;
    } cases[] = {
        {2500, 10500, "2500", 10500},
        {1000, 10500, "1001", 10500},
        {10'000'001, 10500, "1001", 10500},
        {10'000'000, 0, "10000000", 10000},
    };
    for (const Case& c : cases) {
        setCounters(c.nextNo, c.nextId);
        const auto numbers = takeCustomerNumbers(db());
        ASSERT_TRUE(numbers);
        EXPECT_EQ(numbers->customerNo, c.customerNo) << c.nextNo;
        EXPECT_EQ(numbers->customerId, c.customerId);
        // The counters are left one past what was handed out, also after a restart: a stored 1000
        // gives 1001 and leaves 1002.
        EXPECT_EQ(counters(), std::make_pair(numbers->customerNo.toLongLong() + 1, c.customerId + 1));
    }
}

TEST_P(CustomerRulesTest, ControlTableHeldElsewhereAsksRetryOrCancel) {
    // The second connection holds the control table exclusively, so taking numbers cannot open it.
    engine::Table held(company.server().openAnother(), "CustCtl.DAT");
    held.exclusive = true;
    held.open();
    // Retry tries again and asks again while the table is held; Cancel gives up without numbers.
    // This is why the same question is logged twice.
    company.dialogs().answer(ui::Answer::Retry).answer(ui::Answer::Cancel);
    EXPECT_FALSE(takeCustomerNumbers(db()));
    const QString question =
        "retryCancel: Unable to open Customer Control table exclusively...\nPlease try again later.";
    EXPECT_EQ(company.dialogs().log(), QStringList({question, question}));
    held.close();
    EXPECT_TRUE(takeCustomerNumbers(db()));
}

TEST_P(CustomerRulesTest, NewCustomerTakesItsNumbersAndTheCompanyDefaults) {
    engine::Table t(db(), "Customer");
    t.open();
    t.insert();
    CustomerRules::fillNewCustomer(t, {"2500", 10500}, company.context().tblCompany());
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "2500");
    EXPECT_EQ(t.fieldByName("CustomerID").asInteger(), 10500);
    EXPECT_EQ(t.fieldByName("CurrencyID").asInteger(), 1);
    EXPECT_EQ(t.fieldByName("Tax1ID").asInteger(), 1);
    EXPECT_EQ(t.fieldByName("Tax2ID").asInteger(), 2);
    for (const char* on : {"PrintStatement", "AllowBackorders"})
        EXPECT_TRUE(t.fieldByName(on).asBoolean()) << on;
    for (const char* off : {"COD", "Prepayment", "Suspended"}) {
        // The switches that are off must hold False and not null, so a new record has a definite
        // value in each.
        EXPECT_FALSE(t.fieldByName(off).isNull()) << off;
        EXPECT_FALSE(t.fieldByName(off).asBoolean()) << off;
    }
}

// Most cases break two rules, and the message shows which is checked first. Currency 0 counts as
// empty and is reported before the missing salesman 9. A currency that was given but does not
// exist, 9, comes after both the salesman and the customer type.
TEST_P(CustomerRulesTest, SaveChecksRunInOrderAndADeletedTaxDoesNotRefuse) {
    struct Case {
        Values values;
        const char* expected;
    } cases[] = {
        {{{"CustomerName", "Beta"}}, "CustomerNo: Field 'Customer no.' must have a value"},
        {{{"CustomerNo", "2001"}, {"CurrencyID", 1}}, "CustomerName: Field 'Customer Name' must have a value"},
        {{{"CustomerNo", "2001"}, {"CustomerName", "Beta"}, {"CurrencyID", 0}, {"SalesmanID", 9}},
         "CurrencyID: Field 'Currency' must have a value"},
        {{{"CustomerNo", "2001"}, {"CustomerName", "Beta"}, {"CurrencyID", 9}, {"SalesmanID", 9}},
         "SalesmanID: Salesman no longer exists"},
        {{{"CustomerNo", "2001"}, {"CustomerName", "Beta"}, {"CurrencyID", 9}, {"CustomerTypeID", 9}},
         "CustomerTypeID: Customer Type no longer exists"},
        {{{"CustomerNo", "2001"}, {"CustomerName", "Beta"}, {"CurrencyID", 9}}, "CurrencyID: Currency no longer exists"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(saveNew(c.values), c.expected);
    // The one row is the base fixture's customer, so no refused save has left anything behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Customer"), 1);
    // Tax 77 does not exist, yet the save goes through: unlike the salesman, type and currency, a
    // missing tax is no reason to refuse.
    EXPECT_EQ(saveNew({{"CustomerNo", "2001"}, {"CustomerName", "Beta"}, {"CurrencyID", 1}, {"Tax1ID", 77},
                       {"SalesmanID", 1}, {"CustomerTypeID", 1}}),
              "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Customer"), 2);
}

// "abc1" clashes with the stored "ABC1", as numbers are compared without case.
TEST_P(CustomerRulesTest, NumberUsedInAnyCaseIsRefused) {
    addCustomer(2, "ABC1", "First");
    EXPECT_EQ(saveNew({{"CustomerNo", "abc1"}, {"CustomerName", "Second"}, {"CurrencyID", 1}}),
              "CustomerNo: Customer no. must be unique");
}

TEST_P(CustomerRulesTest, CurrencyIsKeptOnceAnyInvoiceExists) {
    addCustomer(2, "2", "Beta");
    const CustomerRules rules(db());
    EXPECT_FALSE(rules.currencyChangeRefusal(2));
    // The invoice is not posted, and it still fixes the currency.
    addInvoice(1, 2, false);
    EXPECT_EQ(rules.currencyChangeRefusal(2).value_or(""), "Currency cannot be changed... \nInvoice(s) already exist");
}

VORLIX_BOTH_BACKENDS(CustomerRulesTest);

}  // namespace
}  // namespace vorlix::receivables
