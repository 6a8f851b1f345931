// A vendor's rules without a window: a new vendor's values, the save checks in
// their order, the unique number, the currency kept once invoices exist and the
// default-account rows.
#include "payables/VendorRules.h"
#include "payables_fixture.h"

namespace vorlix::payables {
namespace {

using test::PayablesTest;

// Saves vendor rows straight through VendorRules on an engine table, with no form involved.
// saveNew drives a row from insert to the rules' verdict and turns that verdict into one
// comparable string.
class VendorRulesTest : public PayablesTest {
  protected:
    // A vendor in insert with the given values; the save's message, empty when saved.
    QString saveNew(Values values) {
        engine::Table t(db(), "Vendor");
        t.open();
        t.insert();
        // Set before the given values, so a case could override it. Two successful saves in one
        // test would carry the same VendorID.
        t.fieldByName("VendorID").setValue(10000);
        for (const auto& [field, value] : values)
            t.fieldByName(field).setValue(value);
        const auto problem = VendorRules(db()).save(t);
        // Checked on every call: a refusal must leave the row in insert so it can be corrected,
        // and a success must have posted it.
        EXPECT_EQ(t.state(), problem ? engine::DatasetState::Insert : engine::DatasetState::Browse);
        return problem ? problem->field + ": " + problem->message : QString();
    }
};

TEST_P(VendorRulesTest, NewVendorTakesItsNumbersAndTheCompanyCurrency) {
    engine::Table t(db(), "Vendor");
    t.open();
    t.insert();
    VendorRules::fillNewVendor(t, {"1001", 10000}, company.context().tblCompany());
    EXPECT_EQ(t.fieldByName("VendorNo").asString(), "1001");
    EXPECT_EQ(t.fieldByName("VendorID").asInteger(), 10000);
    EXPECT_EQ(t.fieldByName("CurrencyID").asInteger(), 1);
    // Tested before the value, so that the false below is a stored value and not just an empty
    // field.
    EXPECT_FALSE(t.fieldByName("Suspended").isNull());
    EXPECT_FALSE(t.fieldByName("Suspended").asBoolean());
}

TEST_P(VendorRulesTest, SaveChecksRunInOrder) {
    // Each case supplies what the one before lacked, so the next check is reached. The first has
    // neither number nor name, and the number is reported. Currency 0 counts as missing, while 9
    // counts as a currency that is gone.
    struct Case {
        Values values;
        const char* expected;
    } cases[] = {
        {{{"VendorName", ""}}, "VendorNo: Field 'Vendor no.' must have a value"},
        {{{"VendorNo", "1001"}}, "VendorName: Field 'Vendor Name' must have a value"},
        {{{"VendorNo", "1001"}, {"VendorName", "Acme"}, {"CurrencyID", 0}},
         "CurrencyID: Field 'Currency' must have a value"},
        {{{"VendorNo", "1001"}, {"VendorName", "Acme"}, {"CurrencyID", 9}}, "CurrencyID: Currency no longer exists"},
        {{{"VendorNo", "1001"}, {"VendorName", "Acme"}, {"CurrencyID", 1}, {"VendorTypeID", 7}},
         "VendorTypeID: Vendor Type no longer exists"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(saveNew(c.values), c.expected);
    // None of the refused saves may have left a row behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Vendor"), 0);
}

TEST_P(VendorRulesTest, NumberUsedInAnyCaseIsRefused) {
    addVendor(1, "V-1", "First");
    EXPECT_EQ(saveNew({{"VendorNo", "v-1"}, {"VendorName", "Second"}, {"CurrencyID", 1}}),
              "VendorNo: Vendor no. must be unique");
    // A vendor type of 0 passes, unlike a currency of 0: the type is optional.
    EXPECT_EQ(saveNew({{"VendorNo", "v-2"}, {"VendorName", "Second"}, {"CurrencyID", 1}, {"VendorTypeID", 0}}), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Vendor"), 2);
}

TEST_P(VendorRulesTest, CurrencyStaysWhileAnyInvoiceExists) {
    addVendor(1, "V-1", "Unposted");
    addVendor(2, "V-2", "Posted");
    addVendor(3, "V-3", "None");
    // One invoice has the flag false and one has it true; both must block the change, and vendor 3
    // with no invoice stays free.
    addInvoice(1, 1, false);
    addInvoice(2, 2, true);
    const VendorRules rules(db());
    const QString refusal = "Currency cannot be changed... \nInvoice(s) already exist";
    EXPECT_EQ(rules.currencyChangeRefusal(1).value_or(""), refusal);
    EXPECT_EQ(rules.currencyChangeRefusal(2).value_or(""), refusal);
    EXPECT_FALSE(rules.currencyChangeRefusal(3));
}

TEST_P(VendorRulesTest, AccountRowsNeedAnExistingAccountAndContinueFromTheHighestSeq) {
    const VendorRules rules(db());
    EXPECT_EQ(rules.nextAccountSeq(1), 1);
    for (int seq : {1, 2, 3})
        insert("VendGLAC", {{"VendorID", 1}, {"Seq", seq}, {"GLAccountID", 1}});
    // Another vendor's higher Seq must not influence vendor 1.
    insert("VendGLAC", {{"VendorID", 2}, {"Seq", 9}, {"GLAccountID", 1}});
    engine::Query del(db());
    del.setSql("DELETE FROM VendGLAC WHERE VendorID = 1 AND Seq = 2");
    del.execSql();
    // Rows 1 and 3 remain, so the answer is 3 + 1 = 4. Counting rows would give 3, which is taken,
    // and filling the gap would give 2.
    EXPECT_EQ(rules.nextAccountSeq(1), 4);
    // No account and an unknown account are told apart by their messages; an existing one gives no
    // problem.
    EXPECT_EQ(rules.accountRowProblem({}).value_or(""),
              "'GL Account' must be entered...\nMake changes or press Esc to undo");
    EXPECT_EQ(rules.accountRowProblem(99).value_or(""), "GL Account not found...\nMake changes or press Esc to undo");
    EXPECT_FALSE(rules.accountRowProblem(2));
}

// A TEST_P suite runs its tests through an instantiation like this one.
VORLIX_BOTH_BACKENDS(VendorRulesTest);

}  // namespace
}  // namespace vorlix::payables
