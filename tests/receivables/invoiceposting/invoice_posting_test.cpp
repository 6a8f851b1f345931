// Posting AR invoices: the voucher of a converted invoice with stock and tax,
// home-currency lines of every kind, the point-of-sale payment and its
// voucher, voucher numbering, and the runs that are refused, fail or are
// cancelled at a lock, leaving nothing written and nothing held.
#include "posting_fixture.h"

#include "engine/EngineError.h"

namespace vorlix::receivables {
namespace {

using test::PostingTest;

// Rows compare as text, with fields joined by spaces and "-" standing for an empty field. The
// invoice has one line of 3 pieces at 20, so 60 net and 66 with tax, at a rate of 0.8.
TEST_P(PostingTest, AConvertedInvoiceWritesItsVoucherStockBalanceAndCost) {
    addPrinted(1, "1001", Euro, 66.00, 60.00);
    addPricedLine(1, 1, 10, 3, 20.00);
    exec("INSERT INTO IBalance (ItemID, WarehouseID, QtyOnHand) VALUES (10, 1, 5)");

    EXPECT_EQ(post(), 1);
    // JVAmount is the debit side of the voucher, not the invoice total: 37.5 of cost plus 66
    // receivable gives 103.5.
    EXPECT_EQ(rows("SELECT JVID, JVNumber, GLYear, GLPeriod, Source, TransType, TransDate, TransDescription, "
                   "CustomerID, ARInvoiceID, PaymentID, JVAmount, Posted, AutoReverse, Recurring FROM JV"),
              QStringList{"0 1001 2026 3 AR Inv 2026-03-10 AR Invoice 1001 1 1 - 103.5 False False False"});
    // Each row is sequence, account, amount. Sales and tax are converted (60 x 0.8 = 48, 6 x 0.8 =
    // 4.8) and cost is 3 x 12.5 = 37.5, already in home currency. The receivable stays at 66 in
    // the invoice's currency, so the exchange account takes 52.8 - 66 = -13.2, which brings the
    // six lines to zero.
    EXPECT_EQ(voucherLines(0),
              (QStringList{"1 2 -48", "2 4 37.5", "3 5 -37.5", "4 8 -4.8", "5 3 66", "6 6 -13.2"}));
    // The customer's balance is kept in the invoice's currency: 66, not 52.8.
    EXPECT_EQ(balance(), QStringList{"1 66"});
    EXPECT_EQ(rows("SELECT UnitCost FROM ARInvDet"), QStringList{"12.5"});
    EXPECT_EQ(rows("SELECT ItemID, WarehouseID, GLYear, GLPeriod, TransType, TransDate, Quantity, "
                   "TransDescription, ARInvoiceID, UnitCost FROM IHist"),
              QStringList{"10 1 2026 3 2 2026-03-10 3 AR Invoice: 1001 1 -"});
    // 5 on hand less the 3 sold.
    EXPECT_EQ(stock(), QStringList{"10 1 2"});
    EXPECT_EQ(rows("SELECT Posted, ExchangeRate FROM ARInv"), QStringList{"True 0.8"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARPmt"), 0);
    expectNothingHeld();
}

// Both invoices go through one run, so the customer's balance and the voucher ids carry over from
// the first to the second.
TEST_P(PostingTest, HomeCurrencyLinesOfEveryKindAndACreditInvoiceMirrored) {
    addStockedItem(11, 4.00, 0);  // stocked, without a cost account
    addPrinted(1, "1001", Home, 70.00);
    addPricedLine(1, 1, 20, 1, 50.00);  // service
    addPricedLine(1, 2, 11, 2, 10.00);  // no IBalance row in warehouse 1 yet
    addPrinted(2, "1002", Home, -20.00);
    addPricedLine(2, 1, 10, -1, 20.00);

    EXPECT_EQ(post(), 2);
    // Without a cost account, item 11 gets only its sales line, with no cost and inventory pair. A
    // home-currency invoice has no exchange line either, so -50 - 20 + 70 balances without one.
    EXPECT_EQ(voucherLines(0), (QStringList{"1 2 -50", "2 2 -20", "3 3 70"}));
    // A negative quantity turns every sign round: sales are debited 20, 12.5 moves from cost back
    // to inventory, and the receivable falls by 20.
    EXPECT_EQ(voucherLines(1), (QStringList{"1 2 20", "2 4 -12.5", "3 5 12.5", "4 3 -20"}));
    // The amount stays positive for a credit too, because it again adds up the debits: 20 + 12.5 =
    // 32.5.
    EXPECT_EQ(rows("SELECT JVID, JVAmount FROM JV ORDER BY JVID"), (QStringList{"0 70", "1 32.5"}));
    // Item 11 has its unit cost recorded although no cost was booked, while the service line keeps
    // none.
    EXPECT_EQ(rows("SELECT ARInvoiceID, Seq, UnitCost FROM ARInvDet ORDER BY ARInvoiceID, Seq"),
              (QStringList{"1 1 -", "1 2 4", "2 1 12.5"}));
    EXPECT_EQ(rows("SELECT ItemID, Quantity, ARInvoiceID FROM IHist ORDER BY ARInvoiceID"),
              (QStringList{"11 2 1", "10 -1 2"}));
    // The missing balance rows are created from zero. Returning one of item 10 gives 1, and
    // selling two of item 11 gives -2, so stock may go below zero.
    EXPECT_EQ(stock(), (QStringList{"10 1 1", "11 1 -2"}));
    // 70 from the invoice less 20 from the credit.
    EXPECT_EQ(balance(), QStringList{"1 50"});
}

TEST_P(PostingTest, APointOfSaleAmountBecomesAPostedPaymentWithItsOwnVoucher) {
    addPrinted(1, "1001", Home, 100.00);
    addPricedLine(1, 1, 20, 1, 100.00);
    addPosPayment(1, 40.00, 1, "R-7");

    EXPECT_EQ(post(), 1);
    // The customer owes only what the payment leaves open: 100 - 40 = 60.
    EXPECT_EQ(balance(), QStringList{"1 60"});
    EXPECT_EQ(
        rows("SELECT PaymentID, ChequeNo, CustomerID, BankID, GLYear, GLPeriod, PaymentDate, ChequeAmount, "
             "PaidBy, Posted, Reconciled FROM ARPmt"),
        QStringList{"1 R-7 1 1 2026 3 2026-03-10 40 1 True False"});
    EXPECT_EQ(rows("SELECT ARInvoiceID, PaymentID, Seq, PaymentAmount FROM ARInvPmt"),
              QStringList{"1 1 1 40"});
    // The payment's voucher comes after the invoice's and takes the next id and number. It is
    // linked through PaymentID and leaves ARInvoiceID empty, so a search by invoice finds only the
    // invoice's own voucher.
    EXPECT_EQ(
        rows("SELECT JVID, JVNumber, TransType, TransDescription, ARInvoiceID, PaymentID, JVAmount FROM JV "
             "ORDER BY JVID"),
        (QStringList{"0 1001 Inv AR Invoice 1001 1 - 100", "1 1002 Pmt AR Payment: Caja R-7 - 1 40"}));
    // The payment credits the receivable, account 3, and debits the bank's account, 7.
    EXPECT_EQ(voucherLines(1), (QStringList{"1 3 -40", "2 7 40"}));
    // Payment 1 was just used, so the control row now points at 2.
    EXPECT_EQ(rows("SELECT NextPaymentID FROM ARPmtCtl"), QStringList{"2"});

    // Paid in full: no balance row is made for the customer.
    exec("DELETE FROM CBalance");
    // The first customer row was removed above, so an empty result below shows that 10 - 10 = 0
    // creates no row.
    addPrinted(2, "1002", Home, 10.00);
    addPricedLine(2, 1, 20, 1, 10.00);
    addPosPayment(2, 10.00, 2, "");
    EXPECT_EQ(post(), 1);
    EXPECT_EQ(balance(), QStringList{});
    // The trailing 10 is JVAmount, not part of the description. With an empty reference, the
    // description ends at the payment method.
    EXPECT_EQ(rows("SELECT TransDescription, JVAmount FROM JV WHERE PaymentID = 2"),
              QStringList{"AR Payment: Cheque 10"});
}

TEST_P(PostingTest, VouchersTakeTheNextFreeNumbersOfTheInvoicesPeriod) {
    struct Case {
        qint64 nextNumber;
        std::vector<std::pair<int, int>> used;  // (period, number) of vouchers already there
        QStringList numbers;
    };
    // In the first case a control number of 950 is below the range, so numbering starts at 1001.
    // In the second, 1001 and 1002 are taken in period 3 and are skipped, but 1003 is taken only
    // in period 4 and so is still free for this invoice.
    const std::vector<Case> cases{
        {950, {}, {"Inv 1001", "Pmt 1002"}},
        {1001, {{3, 1001}, {3, 1002}, {4, 1003}}, {"Inv 1003", "Pmt 1004"}},
    };
    // Each case reuses invoice 1, so the vouchers, payments and invoices of the case before have
    // to go first.
    for (const Case& c : cases) {
        exec("DELETE FROM JV");
        exec("DELETE FROM JVDet");
        exec("DELETE FROM ARPmt");
        exec("DELETE FROM ARInvPmt");
        exec("DELETE FROM ARInv");
        exec("DELETE FROM ARInvDet");
        // New vouchers get ids from 100 up. The ones inserted below get number - 1000, so 1 to 3,
        // and the JVID >= 100 filter keeps them out of the result.
        setJVControl(100, c.nextNumber);
        for (const auto& [period, number] : c.used)
            insert("JV",
                   {{"JVID", number - 1000}, {"GLYear", 2026}, {"GLPeriod", period}, {"JVNumber", number}});
        addPrinted(1, "1001", Home, 10.00);
        addPricedLine(1, 1, 20, 1, 10.00);
        addPosPayment(1, 10.00, 1, "");
        EXPECT_EQ(post(), 1);
        EXPECT_EQ(rows("SELECT TransType, JVNumber FROM JV WHERE JVID >= 100 ORDER BY JVID"), c.numbers)
            << c.nextNumber;
    }
}

TEST_P(PostingTest, AnInvoiceThatCannotBePostedRefusesTheRunNamingIt) {
    struct Case {
        const char* breaks;  // SQL that spoils invoice 1002
        const char* mends;   // SQL that puts it back
        QString refusal;
    };
    // An account counts as missing when its id has no account row (99), is NULL or is 0. An item
    // that does not exist, such as 77, gives the same message as an item whose sales account is
    // missing.
    const std::vector<Case> cases{
        {"UPDATE ARInv SET GLYear = 2025 WHERE ARInvoiceID = 2", "UPDATE ARInv SET GLYear = 2026",
         "Invoice 1002 is from a previous closed year."},
        {"UPDATE Item SET SalesGLAccountID = 99 WHERE ItemID = 20", "UPDATE Item SET SalesGLAccountID = 2",
         "Invoice 1002 cannot be posted: the sales account of item '20' is missing."},
        {"UPDATE ARInvDet SET ItemID = 77 WHERE ARInvoiceID = 2",
         "UPDATE ARInvDet SET ItemID = 20 WHERE ItemID = 77",
         "Invoice 1002 cannot be posted: the sales account of item '77' is missing."},
        {"UPDATE Tax SET TaxGLAccountID = 99", "UPDATE Tax SET TaxGLAccountID = 8",
         "Invoice 1002 cannot be posted: the account of tax 'GST' is missing."},
        {"UPDATE Currency SET GainLossExchangeGLAccntID = NULL",
         "UPDATE Currency SET GainLossExchangeGLAccntID = 6",
         "Invoice 1002 cannot be posted: the exchange account of currency 'Euro' is missing."},
        {"UPDATE Bank SET BankGLAccountID = 0", "UPDATE Bank SET BankGLAccountID = 7",
         "Invoice 1002 cannot be posted: the account of bank 'Till' is missing."},
    };
    // Invoice 1001 can be posted and comes first, so each refusal also proves that a good invoice
    // is not written ahead of a bad one.
    addPrinted(1, "1001", Home, 20.00);
    addPricedLine(1, 1, 10, 1, 20.00);
    // A foreign currency, 10 of tax and a point-of-sale payment make this one invoice need the
    // sales, tax, exchange and bank accounts, so each case can break a single one of them.
    addPrinted(2, "1002", Euro, 110.00, 100.00);
    addPricedLine(2, 1, 20, 1, 100.00);
    addPosPayment(2, 5.00, 1, "");
    const QString nothing = written();
    for (const Case& c : cases) {
        exec(c.breaks);
        try {
            post();
            ADD_FAILURE() << "posted despite: " << c.breaks;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString(e.what()), c.refusal + "\nNothing has been posted.");
        }
        EXPECT_EQ(written(), nothing) << c.breaks;
        // The damage is undone before the next case. Otherwise an earlier refusal could hide the
        // one being tested.
        exec(c.mends);
    }
    expectNothingHeld();
    // With all the damage mended, the same two invoices post, so the refusals came from the
    // spoiled rows alone.
    EXPECT_EQ(post(), 2);
}

TEST_P(PostingTest, AFailureHalfWayLeavesNothingOfTheRun) {
    addPrinted(1, "1001", Home, 20.00);
    addPricedLine(1, 1, 10, 1, 20.00);
    addPrinted(2, "1002", Home, 20.00);
    addPricedLine(2, 1, 10, 1, 20.00);
    addPosPayment(2, 5.00, 1, "");
    // The year, period and number differ from those of the run, so this row is not in the way of
    // the numbering and only its id collides.
    insert("JV", {{"JVID", 8}, {"GLYear", 2023}, {"GLPeriod", 1}, {"JVNumber", 5000}});
    setJVControl(7, 1001);  // the second voucher meets JVID 8: a key violation
    const QString nothing = written();

    // The posting is driven directly, acquire first and then postAll, so that the engine's own
    // exception reaches the test.
    receivables::InvoicePosting posting(db());
    ASSERT_TRUE(posting.acquire());
    EXPECT_THROW(posting.postAll(), engine::EngineError);
    EXPECT_EQ(written(), nothing);
    // The counters are rolled back with the rest, so the first voucher's id 7 and number 1001 are
    // free for the next run.
    EXPECT_EQ(rows("SELECT NextJVID, NextJVNumber FROM JVCtl"), QStringList{"7 1001"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARPmtCtl"), 0);
    // The posting object is still in scope here, so the locks must have been released by the
    // failed postAll and not by its destructor.
    expectNothingHeld();
}

TEST_P(PostingTest, CancelAtTheThirdLockWritesNothingAndReleasesTheInvoices) {
    addPrinted(1, "1001", Home, 20.00);
    // A second connection plays the other job and holds the customer balance table for the whole
    // run.
    engine::Table held(company.server().openAnother(), "CBalance");
    held.open();
    held.lockTable();

    // Retry meets the same lock and brings up the question again. Cancel then ends the run, which
    // post() reports as -1.
    company.dialogs().answer(ui::Answer::Retry).answer(ui::Answer::Cancel);
    EXPECT_EQ(post(), -1);
    EXPECT_EQ(
        company.dialogs().log().mid(0, 2),
        (QStringList{"retryCancel: Unable to lock Customer Balance table... this table is being updated by "
                     "another job.",
                     "retryCancel: Unable to lock Customer Balance table... this table is being updated by "
                     "another job."}));
    EXPECT_TRUE(company.dialogs().log().last().startsWith("error: "));
    // The test gives up its own lock before looking for locks left behind by the run.
    held.unlockTable();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARInv WHERE Posted = true"), 0);
    expectNothingHeld();
}

INSTANTIATE_TEST_SUITE_P(Backends, PostingTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             // Test names must be unique within a suite. A third backend would
                             // also come out as "PostgreSQL" here, so it needs its own branch.
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::receivables
