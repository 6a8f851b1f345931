// Unposting AR invoices: the refusals in their order, the round trip through
// voucher posting and back, a voucher never posted, totals rows missing or
// auto-reversed, and a second workstation that comes too late.
#include "posting_fixture.h"

#include "ledger/vouchers/posting/JVPosting.h"
#include "receivables/invoiceposting/InvoiceUnposting.h"

namespace vorlix::receivables {
namespace {

// Unposting is tested by comparing text snapshots. A test takes books(), posts an invoice and
// perhaps its voucher, unposts, and compares again. confirm() covers the checks and the question,
// while unpost() does the work and asks nothing, so a test may call it alone.
class UnpostingTest : public test::PostingTest {
  protected:
    // The rate-0.8 invoice of three stocked items with tax, printed and posted.
    void postConvertedInvoice() {
        // The second line is a service at price 0. It adds nothing to the total of 66 but leaves a
        // line without a unit cost. A failing ASSERT ends only this helper, and the calling test
        // would carry on.
        addPrinted(1, "1001", Euro, 66.00, 60.00);
        addPricedLine(1, 1, 10, 3, 20.00);
        addPricedLine(1, 2, 20, 1, 0.00);
        ASSERT_EQ(post(), 1);
    }
    void postVouchers() {
        // The ledger's tables have to be locked before postAll.
        ledger::JVPosting posting(db());
        ASSERT_TRUE(posting.lockTables());
        posting.postAll();
    }
    // What posting and unposting change, as text.
    QStringList books() {
        // Only the months the tests touch are read: period 3 for the usual invoices, and period 12
        // with period 1 of the next year for the auto-reversal.
        QStringList out = rows(
            "SELECT GLAccountID, GLYear, Amount1, Amount3, Amount12 FROM GLActual "
            "ORDER BY GLAccountID, GLYear");
        out << QString("history %1").arg(count("SELECT COUNT(*) FROM GLHist"))
            << QString("sales %1").arg(count("SELECT COUNT(*) FROM IHist"))
            << QString("vouchers %1")
                   .arg(count("SELECT COUNT(*) FROM JV") + count("SELECT COUNT(*) FROM JVDet"));
        // The order matters to callers that slice the list: ledger totals, then the three counts,
        // then customer balances, then stock.
        return out << balance() << stock();
    }
    // The default day is 22 days after the invoice date of 10 March, well inside the 500-day
    // limit.
    bool confirm(const QDate& today = {2026, 4, 1}) { return InvoiceUnposting(db(), 1).confirm(today); }
};

TEST_P(UnpostingTest, RefusalsComeInTheirOrderBeforeTheQuestion) {
    postConvertedInvoice();
    // All the obstacles are set up at once, so each message also shows that its check runs before
    // those still waiting. Even a payment of 0 counts as a payment.
    exec("INSERT INTO ARInvPmt (ARInvoiceID, PaymentID, Seq, PaymentAmount) VALUES (1, 5, 1, 0)");
    // The voucher still exists but is no longer linked to the invoice, which is enough for it to
    // count as not found.
    exec("UPDATE JV SET ARInvoiceID = NULL");
    exec("UPDATE Company SET FiscalYear = 2027");
    const QDate invoiceDate(2026, 3, 10);
    // Taken after the spoiling. The mends below touch payments, the voucher's link and the
    // company's year, none of which shows in this snapshot.
    const QString before = books().join('|');

    // Only the last step asks a question, so one answer is enough.
    company.dialogs().answer(ui::Answer::No);
    const struct {
        QString message;
        const char* mends;  // SQL that removes this refusal
    } steps[] = {
        {"information: Las facturas con una antigüedad superior a 500 días no pueden ser deregistrados.\n\n"
         "Para deschacer una factura antigua, debe \"revertirla\" (ingresarla otra vez con el importe "
         "opuesto).\n"
         "menu Records | Copy -ve\nYou can then remove the invoice and credit from the outstanding list if "
         "desired by entering a \"dummy\" payment for zero amount.",
         nullptr},
        {"information: La factura no pueden ser deregistrados.\n\nYa ha habido un pago.\n\nPara deschacer "
         "una "
         "factura pagada, debe \"revertirla\" (ingresarla otra vez con el importe opuesto).\nmenu Records | "
         "Copy -ve",
         "DELETE FROM ARInvPmt"},
        {"information: Invoice cannot be unposted.\n\nJV not found... it may have been purged.\n\nTo undo "
         "this "
         "invoice, you must \"reverse\" it (enter it again with the opposite amount).\nmenu Records | Copy "
         "-ve\n"
         "You can then remove the invoice and credit from the outstanding list if desired by entering a "
         "\"dummy\" payment for zero amount.",
         "UPDATE JV SET ARInvoiceID = 1"},
        {"information: El factura es de un año anterior ya cerrado.\n\nUd necesita re-abrir el año antes de "
         "poder desregistrar este factura.\nMenu File | General | Your Company\nChange the Fiscal Year.",
         "UPDATE Company SET FiscalYear = 2026"},
        {"yesNo: Desregistrar este factura?", nullptr},
    };
    // 501 days old is refused; the next steps run 500 days after the invoice.
    EXPECT_FALSE(confirm(invoiceDate.addDays(501)));
    EXPECT_EQ(company.dialogs().lastLine(), steps[0].message);
    // Each round removes the refusal seen in the round before and expects the next one. The first
    // has no SQL because the earlier date, at exactly 500 days, already removes it.
    for (size_t i = 1; i < std::size(steps); ++i) {
        if (steps[i - 1].mends)
            exec(steps[i - 1].mends);
        // In the last round nothing is refused any more, and false comes from the answer No.
        EXPECT_FALSE(confirm(invoiceDate.addDays(500)));
        EXPECT_EQ(company.dialogs().lastLine(), steps[i].message) << i;
    }
    EXPECT_EQ(books().join('|'), before);

    explainInvoiceUnposting();  // what the invoices list's command says
    EXPECT_EQ(
        company.dialogs().lastLine(),
        "information: Las facturas registradas impagada (excepto los de años anteriores, pero se puede "
        "reabrir el año) pueden ser desregistrados from the \"Edit\" screen if they need to be edited or "
        "deleted.");
}

TEST_P(UnpostingTest, UnpostingAPostedVoucherLeavesTheBooksAsBeforePostingAndTheInvoiceCanPostAgain) {
    exec("INSERT INTO IBalance (ItemID, WarehouseID, QtyOnHand) VALUES (10, 1, 5)");
    // Sales already holds -7 in period 3. Posting takes it to -7 - 48 = -55, and unposting must
    // bring back exactly -7 rather than clear the row.
    insert("GLActual",
           {{"GLAccountID", Sales}, {"GLYear", 2026}, {"ActualBudget", "A"}, {"Amount3", money(-7)}});
    const QStringList before = books();
    postConvertedInvoice();
    postVouchers();
    // Makes sure that posting changed something. Otherwise the comparison after unposting would
    // prove nothing.
    ASSERT_NE(books(), before);

    company.dialogs().answer(ui::Answer::Yes);
    ASSERT_TRUE(confirm());
    InvoiceUnposting(db(), 1).unpost();
    // Rows created by the posting stay, holding 0.
    QStringList after = books();
    // Drops ledger rows with 0 in period 3 and nothing in periods 1 and 12, and the customer's row
    // with balance 0. Neither existed in the first snapshot.
    after.removeIf([](const QString& row) { return row.endsWith(" - 0 -") || row == "1 0"; });
    EXPECT_EQ(after, before);
    // Printed stays set, which is what lets the next run pick the invoice up again.
    EXPECT_EQ(rows("SELECT Posted, Printed, ExchangeRate FROM ARInv"), QStringList{"False True 0.8"});
    EXPECT_EQ(rows("SELECT UnitCost FROM ARInvDet ORDER BY Seq"), (QStringList{"12.5", "-"}));

    EXPECT_EQ(post(), 1);
    // 5 - 3 = 2 again. Had the first sale not been given back, this would be -1.
    EXPECT_EQ(stock(), QStringList{"10 1 2"});
}

TEST_P(UnpostingTest, AVoucherNeverPostedChangesNoLedgerTable) {
    insert("GLActual",
           {{"GLAccountID", Sales}, {"GLYear", 2026}, {"ActualBudget", "A"}, {"Amount3", money(-7)}});
    const QStringList before = books();
    postConvertedInvoice();

    InvoiceUnposting(db(), 1).unpost();
    // The first four entries, one ledger row and three counts, are as before, so the -7 was not
    // touched. The customer's and the item's rows were created by posting and stay: 66 - 66 = 0
    // and -3 + 3 = 0.
    EXPECT_EQ(books(), (QStringList{before.mid(0, 4)} << "1 0"
                                                      << "10 1 0"));
}

TEST_P(UnpostingTest, MissingTotalsRowsAreCreatedAndAnAutoReversalIsGivenBack) {
    addPrinted(1, "1001", Home, 30.00);
    addPricedLine(1, 1, 20, 1, 30.00);
    // Period 12 is chosen so that the automatic reversal falls into period 1 of the following
    // year.
    exec("UPDATE ARInv SET GLYear = 2025, GLPeriod = 12");
    exec("UPDATE Company SET FiscalYear = 2025");
    ASSERT_EQ(post(), 1);
    exec("UPDATE JV SET Posted = true, AutoReverse = true");  // posted, its totals since purged

    InvoiceUnposting(db(), 1).unpost();
    // The voucher held -30 for sales and 30 for the receivable. Taking it back adds 30 and -30 to
    // December 2025. Taking back its reversal adds -30 and 30 to January 2026. With no rows to
    // start from, these amounts are the totals.
    EXPECT_EQ(
        rows("SELECT GLAccountID, GLYear, Amount1, Amount12 FROM GLActual ORDER BY GLAccountID, GLYear"),
        (QStringList{"2 2025 - 30", "2 2026 -30 -", "3 2025 - -30", "3 2026 30 -"}));
}

TEST_P(UnpostingTest, ASecondWorkstationComesTooLateAndChangesNothing) {
    postConvertedInvoice();
    InvoiceUnposting(db(), 1).unpost();
    const QStringList before = books();

    // A separate connection to the same data, as another workstation would have.
    engine::Database& other = company.server().openAnother();
    try {
        InvoiceUnposting(other, 1).unpost();
        FAIL() << "unposted twice";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString(e.what()),
                  "La desregistrar falló. Inténtalo de nuevo.\n\n"
                  "El factura ya ha sido desregistrado por otro usuario.");
    }
    // A second pass would have returned the three items again and taken another 66 off the
    // customer's balance.
    EXPECT_EQ(books(), before);
}

INSTANTIATE_TEST_SUITE_P(Backends, UnpostingTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             // Each backend needs a different name, so another value in the list
                             // needs another branch.
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::receivables
