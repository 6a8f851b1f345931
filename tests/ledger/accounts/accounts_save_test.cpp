// Saving chart rows: identifiers, uniqueness and the must-have-a-value order.
#include "../accounts_fixture.h"

#include "ledger/accounts/AccountSave.h"

using namespace vorlix;
using ledger::ChartList;

namespace {

// Saves chart rows through saveChartRow and checks the id it gives, the values it insists on and
// its tests for duplicates. The save helper fills a new GLAccnt row, lets saveChartRow complete it
// and reads the id back from the same row. The saveError helper turns a refusal into its message,
// with an empty string for success. Sub-account rows take the same path with a ChartList that
// names their level.
class AccountSave : public test::AccountsTest {
protected:
    // Inserts a main account through the entry window's save; returns its id.
    qint64 save(const QString& number, const QString& name, QVariant type = 1) {
        engine::Table t(db(), "GLAccnt");
        t.open();
        t.insert();
        t.fieldByName("GLAccount").setValue(number);
        t.fieldByName("AccountName").setValue(name);
        t.fieldByName("AccountType").setValue(type);
        // The id is not set by the helper, so the value read on the next line is the one given
        // during the save.
        ledger::saveChartRow(t, ChartList{});
        return t.fieldByName("GLAccountID").asInteger();
    }
    QString saveError(const QString& number, const QString& name, QVariant type = 1) {
        try {
            save(number, name, type);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
};

TEST_P(AccountSave, NewAccountTakesLargestIdPlusOneEvenWhenLowerIdsAreFree) {
    // In an empty table the first id is 1. After id 7 is added the next is 8, and the gap from 2
    // to 6 is not filled.
    EXPECT_EQ(save("1000", "Cash"), 1);
    addAccount(7, "2000", "Payables");
    EXPECT_EQ(save("3000", "Capital"), 8);
}

TEST_P(AccountSave, NameIsUniqueWithoutCaseButNumberWithCase) {
    save("100a", "Cash");
    // CASH clashes with Cash although the number 200 is new. Below, 100A is accepted beside 100a,
    // and an exact repeat of 100a is refused under a new name.
    EXPECT_EQ(saveError("200", "CASH"), "Account no. and Name must be unique");
    EXPECT_EQ(saveError("100A", "Bank"), "");
    EXPECT_EQ(saveError("100a", "Other"), "Account no. and Name must be unique");
    // Two of the four saves succeeded, and the refused ones left no row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLAccnt"), 2);
}

TEST_P(AccountSave, EmptyFieldsFailInOrderNumberNameType) {
    struct Case {
        QString number, name;
        QVariant type;
        QString message;
    };
    // Each case fills one more field than the one before, so the message shows which check comes
    // first. A type of 0 counts as missing, just like null.
    const Case cases[] = {
        {"", "", QVariant(), "Field 'Account no.' must have a value"},
        {"1000", "", QVariant(), "Field 'Account Name' must have a value"},
        {"1000", "Cash", QVariant(), "Field 'Account Type' must have a value"},
        {"1000", "Cash", 0, "Field 'Account Type' must have a value"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(saveError(c.number, c.name, c.type), c.message) << c.message.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLAccnt"), 0);
}

TEST_P(AccountSave, SubAccountsHaveTheirOwnIdsMessagesAndOrder) {
    // The existing id 4 in the second list makes 5 the id expected at the end, whatever the main
    // accounts hold.
    addSubAccount(2, 4, "10", "Branch");
    engine::Table t(db(), "GLAcSub2");
    t.open();
    t.insert();
    // The inner catch looks at the text and the field name, then throws again so that the outer
    // check still sees the exception type.
    EXPECT_THROW(
        {
            try {
                ledger::saveChartRow(t, ChartList{2});
            } catch (const ledger::MissingValueError& e) {
                EXPECT_STREQ(e.what(), "Field 'Subaccount no.' must have a value");
                EXPECT_EQ(e.field, "SubAccount");
                throw;
            }
        },
        ledger::MissingValueError);
    // The same row is used on: a failed save leaves it open for the missing values.
    t.fieldByName("SubAccount").setValue("20");
    t.fieldByName("SubAccountName").setValue("BRANCH");
    try {
        ledger::saveChartRow(t, ChartList{2});
        ADD_FAILURE() << "duplicate name saved";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Subaccount no. and Name must be unique");
    }
    // A refused duplicate keeps the row in insert state, so changing the name is enough to save it
    // on the next try.
    EXPECT_EQ(t.state(), engine::DatasetState::Insert);
    t.fieldByName("SubAccountName").setValue("Office");
    ledger::saveChartRow(t, ChartList{2});
    EXPECT_EQ(t.fieldByName("SubAccountID").asInteger(), 5);
}

VORLIX_ACCOUNTS_BACKENDS(AccountSave);

}  // namespace
