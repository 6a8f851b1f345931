// Line arithmetic, the taxable buckets with their room, the stock shortfall,
// the point-of-sale checks, profit and the customer's aged owing.
#include "invoice_fixture.h"

#include "receivables/PaidBy.h"
#include "receivables/invoices/InvoiceFigures.h"
#include "receivables/invoices/InvoiceLines.h"
#include "receivables/invoices/InvoicePopups.h"
#include "receivables/invoices/PosPayment.h"

#include <QLabel>

namespace vorlix::receivables {
namespace {

// Amounts that end in half a cent go up, and a missing factor gives null, which is not the same as
// 0.
TEST(InvoiceLineArithmetic, AmountDiscountAndConversionRoundToCents) {
    // The exact product is 16.415, and the next one 31.665: both sit on the half cent, where a
    // plain double may lie just below it and round down.
    EXPECT_DOUBLE_EQ(lineAmount(7.0, 2.345).toDouble(), 16.42);
    EXPECT_DOUBLE_EQ(lineAmount(3.0, 10.555).toDouble(), 31.67);
    EXPECT_TRUE(lineAmount({}, 2.0).isNull());
    // 9.99 less 12.5 % is 8.74125, and 10.55 less 15 % is 8.9675, so one rounds down and the other
    // up.
    EXPECT_DOUBLE_EQ(discountedPrice(9.99, 12.5).toDouble(), 8.74);
    EXPECT_DOUBLE_EQ(discountedPrice(10.55, 15.0).toDouble(), 8.97);
    // No discount leaves the price as it is, while no price stays null even with a discount.
    EXPECT_DOUBLE_EQ(discountedPrice(9.99, {}).toDouble(), 9.99);
    EXPECT_TRUE(discountedPrice({}, 10.0).isNull());
    // A rate within a tiny distance of 1 counts as 1, and a rate of 0 asks for no conversion,
    // which also keeps it away from the division below.
    EXPECT_FALSE(rateChangesPrices(1.0000005));
    EXPECT_FALSE(rateChangesPrices(0));
    EXPECT_TRUE(rateChangesPrices(1.25));
    // Home prices are divided by the rate: 100 / 1.25 = 80. The profit figures go the other way
    // and multiply.
    EXPECT_DOUBLE_EQ(priceInCurrency(100.00, 1.25), 80.00);
    EXPECT_EQ(convertPriceQuestion("Widget", 1.25),
              "Convert 'Widget' default unit price to customer currency?\n(Exchange rate is 1.25)");
}

// An invoice has three slots for taxable amounts, keyed by code. Amounts with the same code add up
// in one slot, and a slot whose amount falls to 0 can be taken by another code.
TEST(InvoiceBuckets, SlotsFillInOrderFreeAtZeroAndRefuseAFourthCode) {
    TaxableBuckets b;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(b.add("G", 33.33));
    EXPECT_DOUBLE_EQ(b.amounts[0], 99.99);
    // 5 % of 99.99 is 4.9995, which rounds to 5.00. Taxing the three lines one by one would give 3
    // x 1.67 = 5.01.
    EXPECT_DOUBLE_EQ(taxOnBuckets(b, {"G", 5, ""}), 5.00);

    TaxableBuckets slots;
    for (const char* code : {"G", "P", "H"})
        slots.add(code, 10);
    EXPECT_EQ(slots.codes, (std::array<QString, 3>{"G", "P", "H"}));
    // An empty old code with amount 0 stands for a line that was not there before. The empty
    // result tells the caller to refuse the line.
    EXPECT_FALSE(slots.afterLineChange("", 0, "X", 5));  // a fourth code: nothing changes
    // The line of "G" becomes one of "X": G is freed first, so X finds room.
    const auto moved = slots.afterLineChange("G", 10, "X", 5);
    // Has to hold before the result is dereferenced below.
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->codes, (std::array<QString, 3>{"X", "P", "H"}));
    EXPECT_DOUBLE_EQ(moved->amounts[0], 5);

    // A "GP" line for a customer taxed on G only: P holds the amount and gives no tax.
    TaxableBuckets gp;
    // A code of two letters is split, and the full 100 goes into the slot of each letter: G in
    // slot 0, P in slot 1.
    gp = *gp.afterLineChange("", 0, "GP", 100);
    EXPECT_DOUBLE_EQ(gp.amounts[1], 100);
    // 5 % of the 100 under G; the empty second tax adds nothing.
    EXPECT_DOUBLE_EQ(invoiceTaxes(gp, {"G", 5, "GST"}, {}).total(), 5.00);
}

TEST(PaidByTexts, MapEveryCodeAndBack) {
    // The order matters: the text of code n stands at index n - 1.
    const QStringList texts{"Caja",       "Cheque",           "Transferencia", "Visa",
                            "Mastercard", "American Express", "Otro"};
    for (int code = 1; code <= 7; ++code) {
        EXPECT_EQ(PaidByText(code, false), texts[code - 1]);
        EXPECT_EQ(paidByCode(texts[code - 1]).toInt(), code);
    }
    // The flag switches the spelling of code 2 from "Cheque" to "Check".
    EXPECT_EQ(PaidByText(2, true), "Check");
    // A code past the last one gives an empty text, and a text outside the list gives null, so
    // neither falls back to some other way of paying.
    EXPECT_EQ(PaidByText(8, false), "");
    EXPECT_TRUE(paidByCode("Cash").isNull());
    // Thousands separators are skipped; text that is no number counts as 0.
    EXPECT_DOUBLE_EQ(ParseAmountEdit("1,234.50"), 1234.50);
    EXPECT_DOUBLE_EQ(ParseAmountEdit("abc"), 0);
    EXPECT_DOUBLE_EQ(ParseAmountEdit(""), 0);
}

// One item per kind of type: 100 is stocked, 101 is a service without stock, and 102 is marked
// non-sales. Two are on hand of item 100, and bank 4 is kept in currency 2, so that a payment in
// currency 1 clashes with it.
class InvoiceLineData : public test::InvoiceTest {
  protected:
    InvoiceLineData() {
        addItemType(1, "Stock", true);
        addItemType(2, "Service", false, false, 2);
        addItemType(3, "Freight", false, true);
        addItem(100, "Widget", 1, 50.00);
        addItem(101, "Repair", 2, 10.00);
        addItem(102, "Shipping", 3, 1.00);
        insert("IBalance", {{"ItemID", 100}, {"WarehouseID", 1}, {"QtyOnHand", 2.0}});
        addCurrency(1, "Peso");
        addCurrency(2, "Dollar");
        insert("Bank",
               {{"BankID", 4}, {"BankName", "Dollar account"}, {"BankGLAccountID", 1}, {"CurrencyID", 2}});
    }
};

TEST_P(InvoiceLineData, StockShortfallOnlyForShortInventoryItems) {
    // Five wanted with two on hand leaves three missing, the figures the text shows.
    const auto short5 = stockShortfall(db(), 100, 1, 5);
    ASSERT_TRUE(short5);
    EXPECT_EQ(stockWarningText(*short5, "Main", false),
              "No hay suficiente 'Widget' en Main...\n2 disponible (excluyendo facturas no registradas)\n3 "
              "faltante");
    // The last argument adds the question, for the case where the user can choose to go on.
    EXPECT_TRUE(
        stockWarningText(*short5, "Main", true).endsWith("\n\n¿Continuar revisando items en este factura?"));
    // Exactly the quantity on hand is enough. Zero and negative quantities take nothing out, and
    // item 101 has no stock to run short of.
    EXPECT_FALSE(stockShortfall(db(), 100, 1, 2));
    EXPECT_FALSE(stockShortfall(db(), 100, 1, 0));
    EXPECT_FALSE(stockShortfall(db(), 100, 1, -4));
    EXPECT_FALSE(stockShortfall(db(), 101, 1, 50));
    EXPECT_DOUBLE_EQ(stockShortfall(db(), 100, 9, 1)->onHand, 0);  // no balance row in that warehouse
}

// The payment starts with several faults and is mended one at a time, so each message shows which
// check comes next.
TEST_P(InvoiceLineData, PosPaymentChecksInOrder) {
    PosPayment p{25.0, 2, {}, "", 1};
    // Reference and bank are both missing here, and the reference is reported first.
    EXPECT_EQ(posPaymentRefusal(db(), p, false)->message,
              "'Reference' must be entered (cheque number) if paid by cheque");
    EXPECT_EQ(posPaymentRefusal(db(), p, true)->message,
              "'Reference' must be entered (check number) if paid by check");
    p.reference = "1001";
    EXPECT_EQ(posPaymentRefusal(db(), p, false)->message, "'Bank' must be entered");
    p.bankId = 9;
    EXPECT_EQ(posPaymentRefusal(db(), p, false)->message, "Bank no longer exists");
    // The bank now exists but is in currency 2, while the payment is in currency 1.
    p.bankId = 4;
    EXPECT_EQ(posPaymentRefusal(db(), p, false)->message, "'Bank' must be same currency as customer");
    EXPECT_EQ(posPaymentRefusal(db(), p, false)->focus, PosField::Bank);
    p.currencyId = 2;
    EXPECT_FALSE(posPaymentRefusal(db(), p, false));
    // An amount without a way of paying is refused even when the rest is right.
    p.paidBy = {};
    EXPECT_EQ(posPaymentRefusal(db(), p, false)->focus, PosField::PaidBy);

    // With amount 0 the leftover details are emptied, and a payment of 0 then passes without a
    // bank or reference.
    PosPayment none{0, 2, 4, "1001", 1};
    none.clearWhenZero();
    EXPECT_TRUE(none.paidBy.isNull() && none.bankId.isNull() && none.reference.isEmpty());
    EXPECT_FALSE(posPaymentRefusal(db(), none, false));
}

TEST_P(InvoiceLineData, ProfitLeavesNonSalesOutAndAgesSplitAtThirtyDays) {
    addInvoice(7, "700", 0);
    insert("ARInvDet",
           {{"ARInvoiceID", 7}, {"Seq", 1}, {"ItemID", 100}, {"Quantity", 2.0}, {"UnitPrice", money(40)}});
    insert("ARInvDet",
           {{"ARInvoiceID", 7}, {"Seq", 2}, {"ItemID", 102}, {"Quantity", 1.0}, {"UnitPrice", money(9)}});
    // Price is 2 x 40 x 1.25 = 100 and cost 2 x 50 = 100, with the rate applied to the price
    // alone. The shipping line would have added 11.25 to the price.
    const InvoiceProfit p = invoiceProfit(db(), 7, 1.25);
    EXPECT_DOUBLE_EQ(p.price, 100.00);
    EXPECT_DOUBLE_EQ(p.cost, 100.00);
    EXPECT_DOUBLE_EQ(p.profit(), 0.00);
    EXPECT_EQ(p.costPercent(), "100%");
    EXPECT_EQ(p.profitPercent(), "0%");
    // Without a price there is nothing to divide by, so the percentage stays blank.
    EXPECT_EQ(InvoiceProfit{}.costPercent(), "");

    engine::Query del(db());
    del.setSql("DELETE FROM ARInv");
    del.execSql();
    const QDate today(2026, 6, 1);
    int id = 10;
    // Each invoice owes as much as it is days old, so a sum shows who is in it: 10 + 30 = 40 is
    // current and 31 + 45 = 76 is over 30. Day 30 itself still counts as current.
    for (int days : {10, 30, 31, 45, 75, 120})
        insert("ARInv", {{"ARInvoiceID", id++},
                         {"CustomerID", 1},
                         {"InvoiceNo", QString::number(id)},
                         {"InvoiceDate", today.addDays(-days)},
                         {"Owing", money(days)}});
    const AgedOwing aged = agedOwing(db(), 1, today);
    EXPECT_DOUBLE_EQ(aged.current, 40);
    EXPECT_DOUBLE_EQ(aged.over30, 76);
    EXPECT_DOUBLE_EQ(aged.over60, 75);
    EXPECT_DOUBLE_EQ(aged.over90, 120);
    EXPECT_DOUBLE_EQ(aged.total(), 311);
}

TEST_P(InvoiceLineData, PopupsShowProfitAndOneAmountPerAge) {
    addInvoice(7, "700", 0);
    insert("ARInvDet",
           {{"ARInvoiceID", 7}, {"Seq", 1}, {"ItemID", 100}, {"Quantity", 2.0}, {"UnitPrice", money(40)}});
    TfrmProfit profit;
    // Called directly with the invoice and the rate; no window has to appear. The figures are
    // those of the stocked line in the previous test.
    profit.FormShow(7, 1.25);
    EXPECT_EQ(profit.lblPrice->text(), "100.00");
    EXPECT_EQ(profit.lblProfit->text(), "0.00");
    EXPECT_EQ(profit.lblCostPercent->text(), "100%");

    engine::Query q(db());
    // TermsText is filled in although the expected label comes from the discount and net days: the
    // text alone does not replace them.
    q.setSql(
        "UPDATE Customer SET CreditLimit = 250, DiscPC = 2, DiscDays = 10, NetDays = 30, "
        "TermsText = 'Ignored' WHERE CustomerID = 1");
    q.execSql();
    q.setSql("DELETE FROM ARInv");
    q.execSql();
    const QDate today(2026, 6, 1);
    int id = 10;
    // The amounts add up to 250, exactly the credit limit set above.
    for (int days : {10, 45, 75, 120})
        insert("ARInv", {{"ARInvoiceID", id++},
                         {"CustomerID", 1},
                         {"InvoiceNo", QString::number(id)},
                         {"InvoiceDate", today.addDays(-days)},
                         {"Owing", money(days)}});
    TfrmCustPaymentSummary summary;
    summary.FormShow(1, today);
    EXPECT_EQ((QStringList{summary.lblCurrent->text(), summary.lblOver30->text(), summary.lblOver60->text(),
                           summary.lblOver90->text(), summary.lblOwing->text()}),
              (QStringList{"10.00", "45.00", "75.00", "120.00", "250.00"}));
    EXPECT_EQ(summary.lblTerms->text(), "Terms: 2% 10   Net 30");
    EXPECT_EQ(summary.lblCreditLimit->text(), "Credit Limit: 250");
    EXPECT_FALSE(summary.lblCreditLimit->font().bold());  // 250 owing does not exceed 250
    insert("ARInv", {{"ARInvoiceID", 20},
                     {"CustomerID", 1},
                     {"InvoiceNo", "20"},
                     {"InvoiceDate", today},
                     {"Owing", money(1)}});
    // The same window is filled again and now finds 251 owing, over the limit of 250.
    summary.FormShow(1, today);
    EXPECT_TRUE(summary.lblCreditLimit->font().bold());
}

// Parameterized tests run through such an instantiation; the plain TEST cases above touch no
// database and run once.
VORLIX_BOTH_BACKENDS(InvoiceLineData);

}  // namespace
}  // namespace vorlix::receivables
