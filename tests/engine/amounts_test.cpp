// Amounts keep every digit on both backends: written through a table, read back
// through the table and a query, and added up in SQL; an amount with more digits
// than the books keep, or a number that is not one, is refused and not written.
#include "SampleTables.h"
#include "support/TestDatabase.h"

#include "engine/Currency.h"
#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Transaction.h"

namespace vorlix::test {
namespace {

using engine::Currency;
using engine::Query;
using engine::Table;

class Amounts : public BothBackends {
  protected:
    void SetUp() override {
        BothBackends::SetUp();
        if (HasFatalFailure())
            return;
        db().createTable(customerDef());
    }

    QStringList storedBalances() {
        Query q(db());
        q.setSql("SELECT Balance FROM Customer ORDER BY CustomerID");
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << q.fieldByName("Balance").asCurrency().toPlainString();
        return out;
    }

    QString sumOfBalances() {
        Query q(db());
        q.setSql("SELECT SUM(Balance) AS Total FROM Customer");
        q.open();
        return q.fieldByName("Total").asCurrency().toPlainString();
    }
};

TEST_P(Amounts, EveryStorableAmountReadsBackAndAddsUpExactly) {
    const QStringList amounts{
        "50000000", "5000000000", "999999999999.99", "-999999999999.99", "99999999999.9999", "12345678.9012",
        "0.0001",   "1.00005",    "-0.01",           "10000000000000"};
    const QStringList expected{
        "50000000", "5000000000", "999999999999.99", "-999999999999.99", "99999999999.9999", "12345678.9012",
        "0.0001",   "1.0001",     "-0.01",           "10000000000000"};
    Table t(db(), "Customer");
    t.open();
    for (int i = 0; i < amounts.size(); ++i) {
        t.append();
        t.fieldByName("CustomerNo").setValue(QString("A%1").arg(i));
        t.fieldByName("Balance").setText(amounts[i]);
        t.post();
    }
    EXPECT_EQ(storedBalances(), expected);
    QStringList viaTable;
    for (t.first(); !t.eof(); t.next())
        viaTable << t.fieldByName("Balance").asCurrency().toPlainString();
    EXPECT_EQ(viaTable, expected);

    // A big amount and 2,000 cents: added as doubles, the cents drift off by 0.0076.
    t.close();
    Query clear(db());
    clear.setSql("DELETE FROM Customer");
    clear.execSql();
    t.open();
    {
        engine::Transaction tx(db());
        t.appendRecord({QVariant(), "BIG", "", QVariant::fromValue(Currency::fromUnits(500000000000000LL))});
        for (int i = 1; i <= 2000; ++i)
            t.appendRecord(
                {QVariant(), QString("C%1").arg(i), "", QVariant::fromValue(Currency::fromUnits(100))});
        tx.commit();
    }
    EXPECT_EQ(sumOfBalances(), "50000000020");
}

TEST_P(Amounts, AmountsBeyondTheDigitsAndNonNumbersAreRefusedUnwritten) {
    Table t(db(), "Customer");
    t.open();
    t.append();
    t.fieldByName("CustomerNo").setValue("X");
    for (const char* text : {"999999999999.9999", "123456789012.3456"})
        EXPECT_EQ(codeOf([&] { t.fieldByName("Balance").setText(text); }), engine::ValueOutOfRange) << text;
    for (const char* text : {"nan", "NaN", "inf", "-inf", "infinity"})
        EXPECT_NE(codeOf([&] { t.fieldByName("Balance").setText(text); }), 0) << text;
    // The same amount set as a value is refused when written.
    t.fieldByName("Balance").setValue(QVariant::fromValue(Currency::fromUnits(9999999999999999LL)));
    EXPECT_EQ(codeOf([&] { t.post(); }), engine::ValueOutOfRange);
    t.cancel();
    EXPECT_TRUE(storedBalances().isEmpty());

    Query q(db());
    q.setSql("SELECT COUNT(*) AS N FROM Customer WHERE Balance < :bound");
    q.setParam("bound", std::nan(""));
    EXPECT_EQ(codeOf([&] { q.open(); }), engine::ValueOutOfRange);
}

VORLIX_BOTH_BACKENDS(Amounts);

}  // namespace
}  // namespace vorlix::test
