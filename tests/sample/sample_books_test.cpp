// The sample's books hang together: row counts, the chart and budget, the
// customer and vendor balances against their invoices, stock against its
// history, and the invoices' taxes and totals against their lines.
#include "sample_test_support.h"

#include "sample/SampleCompany.h"
#include "shell/CompanyTables.h"

#include <QSet>
#include <map>

namespace vorlix::sample::test {
namespace {

using engine::Currency;

// Generates the sample company and checks its tables against each other instead of trusting single
// values: balances are summed again from invoices, stock from its history, and invoice totals from
// their lines. Each test fills a fresh database through generate() and reads whole tables back as
// maps by field name. Fixed counts and a few known amounts pin the data itself, so a change to the
// sample's rows has to be matched here.
TEST_F(SampleCompanyTest, FillsFortyOneTablesAndLeavesTheOthersEmpty) {
    generate();
    const std::map<QString, int> expected{
        {"Company", 1},   {"Currency", 3},  {"Bank", 4},      {"Tax", 3},         {"Warehse", 2},
        {"Logo", 1},      {"GLAccnt", 73},  {"GLBudget", 16}, {"FStmt", 2},       {"FStmtCtl", 1},
        {"FStmtLin", 51}, {"FStmtLAc", 34}, {"FStmtLTo", 75}, {"Vendor", 10},     {"VendType", 3},
        {"VBalance", 10}, {"VendCtl", 1},   {"Customer", 7},  {"CusType", 3},     {"Salesman", 3},
        {"CBalance", 6},  {"CustCtl", 1},   {"ItemType", 5},  {"ItemSubtype", 7}, {"Item", 13},
        {"ItemCtl", 1},   {"IReceipt", 2},  {"IRecDet", 18},  {"IAdjust", 3},     {"IAdjDet", 21},
        {"IBalance", 18}, {"IHist", 79},    {"APInv", 12},    {"APInvDet", 26},   {"APInvCtl", 1},
        {"ARInv", 12},    {"ARInvDet", 47}, {"ARInvCtl", 1},  {"JV", 34},         {"JVDet", 267},
        {"JVCtl", 1},
    };
    // Equal sizes tie this list to the generator's own; a table added to one alone fails here
    // before the counts are compared.
    ASSERT_EQ(expected.size(), size_t(SampleCompany::tablesWritten().size()));
    // The loop runs over every defined table, not just the expected ones, so a stray row in a
    // table the sample should leave empty is caught too.
    for (const engine::TableDef& def : shell::CompanyTables::definitions()) {
        const auto it = expected.find(def.name);
        EXPECT_EQ(int(rows(def.name).size()), it == expected.end() ? 0 : it->second)
            << def.name.toStdString();
    }
}

TEST_F(SampleCompanyTest, ChartHasSeventyThreeAccountsAndABudgetProfitOf9295APeriod) {
    generate("United States", QDate(2026, 1, 15));
    std::map<int, QVariantMap> accounts;
    QStringList retained;
    for (const QVariantMap& a : rows("GLAccnt")) {
        accounts[a.value("GLAccountID").toInt()] = a;
        if (a.value("RetainedEarnings").toBool())
            retained << a.value("GLAccount").toString();
    }
    // Ids 1 to 75 without 6 and 25 make the 73 accounts.
    for (int id = 1; id <= 75; ++id)
        EXPECT_EQ(accounts.contains(id), id != 6 && id != 25) << id;
    EXPECT_EQ(retained, QStringList{"3110"});
    EXPECT_EQ(accounts[33].value("GLAccount").toString(), "3111");
    EXPECT_EQ(accounts[33].value("AccountType").toInt(), 4);  // an expense though it starts with 3
    EXPECT_EQ(accounts[13].value("AccountName").toString(), "Tax1 (GST) Receivable (compras)");
    EXPECT_EQ(accounts[19].value("AccountName").toString(), "Tax1 Payable");

    const Rows budget = rows("GLBudget");
    for (int period = 1; period <= 12; ++period) {
        const QByteArray field = "Amount" + QByteArray::number(period);
        // Income is negative and expense positive in these amounts, so a sum of -9295 is a profit
        // of 9295.
        EXPECT_EQ(sum(budget, field.constData()), money("-9295")) << period;
    }
    for (const QVariantMap& b : budget) {
        EXPECT_EQ(b.value("GLYear").toInt(), 2026);  // the calendar year, though the fiscal year is 2025
        EXPECT_TRUE(b.value("SubAccount1ID").isNull());
    }
}

// Sums a money field per id over rows.
std::map<int, Currency> totalsBy(const Rows& rows, const char* idField, const char* amountField) {
    // A new id starts from a default Currency, which has to be zero. An id without rows gets no
    // entry at all, so comparing two of these maps checks the set of ids as well as the sums.
    std::map<int, Currency> totals;
    for (const QVariantMap& row : rows)
        totals[row.value(idField).toInt()] += amount(row.value(amountField));
    return totals;
}

TEST_F(SampleCompanyTest, BalancesAreTheUnpaidInvoicesAndCountersFollowTheSample) {
    generate();
    const auto customerBalances = totalsBy(rows("CBalance"), "CustomerID", "Balance");
    EXPECT_EQ(customerBalances, totalsBy(rows("ARInv"), "CustomerID", "InvoiceAmount"));
    EXPECT_EQ(customerBalances.at(10000), money("57450.30"));
    // Customer 10005 exists but has no invoice, hence 7 customers and only 6 balances.
    EXPECT_FALSE(customerBalances.contains(10005));
    QSet<int> customers;
    for (const QVariantMap& c : rows("Customer"))
        customers.insert(c.value("CustomerID").toInt());
    EXPECT_EQ(customers, (QSet<int>{10000, 10001, 10002, 10003, 10004, 10005, 10017}));

    const auto vendorBalances = totalsBy(rows("VBalance"), "VendorID", "Balance");
    EXPECT_EQ(vendorBalances, totalsBy(rows("APInv"), "VendorID", "Owing"));
    EXPECT_EQ(vendorBalances.at(10006), money("2030.33"));

    const QVariantMap custCtl = rows("CustCtl").front();
    EXPECT_EQ(custCtl.value("NextCustomerNo").toInt(), 1019);
    // The next id is one past the highest in use, 10017, and not the first free one, which would
    // be 10006.
    EXPECT_EQ(custCtl.value("NextCustomerID").toInt(), 10018);
    const QVariantMap vendCtl = rows("VendCtl").front();
    EXPECT_EQ(vendCtl.value("NextVendorNo").toInt(), 1011);
    EXPECT_EQ(vendCtl.value("NextVendorID").toInt(), 10010);
}

TEST_F(SampleCompanyTest, QuantitiesOnHandAreTheNetOfTheHistory) {
    generate();
    std::map<std::pair<int, int>, double> net;
    for (const QVariantMap& h : rows("IHist")) {
        // TransType 2 takes stock out, so its quantity is subtracted; the other types are added
        // with the sign they carry.
        const double q = h.value("Quantity").toDouble();
        net[{h.value("ItemID").toInt(), h.value("WarehouseID").toInt()}] +=
            h.value("TransType").toInt() == 2 ? -q : q;
    }
    const Rows balances = rows("IBalance");
    // The size check finds history without a balance row, which the loop over the balances would
    // miss. A balance without history would be compared with zero, as net[key] creates the missing
    // entry.
    ASSERT_EQ(balances.size(), net.size());
    for (const QVariantMap& b : balances) {
        const std::pair key{b.value("ItemID").toInt(), b.value("WarehouseID").toInt()};
        // The doubles are compared exactly, so the sample's quantities must add up without
        // rounding error.
        EXPECT_EQ(b.value("QtyOnHand").toDouble(), net[key]) << key.first << "/" << key.second;
    }
}

// Cents of a money value, and a percentage of cents rounded half away from zero.
qint64 cents(const QVariant& v) {
    // One cent is 100 units, so 57450.30 is 574503000 units and gives 5745030 cents. The integer
    // division drops any part of a cent.
    return amount(v).units() / 100;
}
// Integer division cuts toward zero, so half of the divisor is added with the sign of the amount.
// For 5360750 cents at 7 percent, scaled is 37525250, plus 50 is 37525300, and the result is
// 375253 cents, or 3752.53.
qint64 percentOf(qint64 centsAmount, int rate) {
    const qint64 scaled = centsAmount * rate;
    return (scaled + (scaled >= 0 ? 50 : -50)) / 100;
}

TEST_F(SampleCompanyTest, ARInvoiceTaxesAndTotalsFollowTheirLines) {
    generate();
    const Rows lines = rows("ARInvDet");
    for (const QVariantMap& inv : rows("ARInv")) {
        SCOPED_TRACE(inv.value("InvoiceNo").toString().toStdString());
        std::map<QChar, qint64> taxable;
        qint64 total = 0;
        for (const QVariantMap& line : lines) {
            if (line.value("ARInvoiceID").toInt() != inv.value("ARInvoiceID").toInt())
                continue;
            // Each line is rounded to whole cents before it is added, so the total is a sum of
            // rounded lines and not a rounded sum.
            const qint64 lineCents = qRound64(line.value("Quantity").toDouble() *
                                              amount(line.value("UnitPrice")).toDouble() * 100);
            total += lineCents;
            // TaxCodes holds one letter per tax, so a line with two letters counts in full toward
            // both taxable amounts.
            for (QChar code : line.value("TaxCodes").toString())
                taxable[code] += lineCents;
        }
        for (int slot = 1; slot <= 3; ++slot) {
            // Taking the first character requires a code in all three slots, even where no line
            // carries it; taxable[code] is then zero.
            const QChar code = inv.value(QString("TaxableAmtCode%1").arg(slot)).toString().at(0);
            EXPECT_EQ(cents(inv.value(QString("TaxableAmount%1").arg(slot))), taxable[code]) << slot;
        }
        // There are three taxable amounts but only two taxes, and a tax id of 0 marks an unused
        // slot. The tax is worked out once on the taxable sum of its code, not line by line.
        for (int slot = 1; slot <= 2; ++slot) {
            if (inv.value(QString("Tax%1ID").arg(slot)).toInt() == 0)
                continue;
            const QChar code = inv.value(QString("Tax%1Code").arg(slot)).toString().at(0);
            total += percentOf(taxable[code], inv.value(QString("Tax%1Rate").arg(slot)).toInt());
        }
        EXPECT_EQ(cents(inv.value("InvoiceAmount")), total);
        EXPECT_EQ(inv.value("Owing"), inv.value("InvoiceAmount"));
        if (inv.value("CurrencyID").toInt() == 1) {
            // A null would also read as 0.0, so the null check is what shows that a zero is really
            // stored for currency 1.
            EXPECT_FALSE(inv.value("ExchangeRate").isNull());
            EXPECT_EQ(inv.value("ExchangeRate").toDouble(), 0.0);
        }
    }
}

TEST_F(SampleCompanyTest, InvoiceOf10254CarriesItsTaxes) {
    generate("Otro", QDate(2026, 1, 15));
    const QVariantMap inv = rows("ARInv").at(3);
    EXPECT_EQ(inv.value("InvoiceNo").toString(), "10254");
    EXPECT_EQ(amount(inv.value("TaxableAmount1")), money("41607.50"));
    EXPECT_EQ(amount(inv.value("TaxableAmount2")), money("53607.50"));
    EXPECT_EQ(amount(inv.value("TaxableAmount3")), money("53607.50"));
    // The lines come to 53607.50, and the taxes of 3752.53 and 2912.53 bring the invoice to
    // 60272.56.
    EXPECT_EQ(amount(inv.value("InvoiceAmount")), money("60272.56"));
    EXPECT_EQ(inv.value("InvoiceDate").toDate(), QDate(2025, 12, 15));
    EXPECT_EQ(inv.value("GLYear").toInt(), 2025);
    EXPECT_EQ(inv.value("GLPeriod").toInt(), 12);
    const Rows vouchers = rows("JVDet");
    Currency tax1, tax2;
    // Voucher 9 carries this invoice, and accounts 19 and 20 take its two taxes. They are credits,
    // so the amounts are negative: 7 percent of 53607.50 is 3752.525 and of 41607.50 is 2912.525,
    // both rounded up to the next cent.
    for (const QVariantMap& line : vouchers)
        if (line.value("JVID").toInt() == 9) {
            if (line.value("GLAccountID").toInt() == 19)
                tax1 = amount(line.value("GLAmount"));
            if (line.value("GLAccountID").toInt() == 20)
                tax2 = amount(line.value("GLAmount"));
        }
    EXPECT_EQ(tax1, money("-3752.53"));
    EXPECT_EQ(tax2, money("-2912.53"));
}

TEST_F(SampleCompanyTest, APInvoiceAmountsAreTheSumOfTheirLines) {
    generate();
    // Comparing the maps also fails for an invoice without lines or for lines without an invoice.
    EXPECT_EQ(totalsBy(rows("APInv"), "APInvoiceID", "InvoiceAmount"),
              totalsBy(rows("APInvDet"), "APInvoiceID", "GLAmount"));
}

}  // namespace
}  // namespace vorlix::sample::test
