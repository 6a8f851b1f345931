// Deleting an AP payment: the questions, and an unposted payment going with
// its lines in one transaction while a posted one stays whole.
#include "../payments/appayment_fixture.h"

#include "engine/EngineError.h"
#include "payables/paymentlist/APChequeDelete.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {
namespace {

class APChequeDeleteTest : public test::APPaymentTest {};

TEST_P(APChequeDeleteTest, UnpostedGoesWithItsLinesPostedStaysWhole) {
    // One invoice of 100 is shared by two payments, 60 and 40. Deleting the first must leave the
    // second one's line alone although both point to the same invoice.
    addDueInvoice(1, 1, 100, QDate(2021, 3, 31));
    addPayment(10, 1, 60, QDate(2021, 3, 15));
    addPayment(11, 1, 40, QDate(2021, 3, 15), 2, "1002");
    for (qint64 cheque : {10, 11})
        addPaymentLine(cheque, 1, 1, cheque == 10 ? 60 : 40);
    engine::Query q(db());
    // Marks payment 11 as posted directly in the table, so the two payments now differ in the one
    // thing that decides whether deletion is allowed.
    q.setSql("UPDATE APCheq SET Posted = true WHERE ChequeID = 11");
    q.execSql();

    ledger::deleteUnpostedDocument(db(), kAPPaymentTables, 10);
    // A posted payment is refused with an exception. The row checks below show that neither its
    // header nor its line was touched by the attempt.
    EXPECT_THROW(ledger::deleteUnpostedDocument(db(), kAPPaymentTables, 11), engine::EngineError);
    EXPECT_EQ(rows("SELECT ChequeID FROM APCheq"), QStringList({"11"}));
    EXPECT_EQ(rows("SELECT ChequeID FROM APInvChq"), QStringList({"11"}));
}

VORLIX_BOTH_BACKENDS(APChequeDeleteTest);

TEST(APChequeDeleteQuestions, ReferenceOrVendorAndTheReversalOffer) {
    EXPECT_EQ(deletePaymentQuestion("1001", "Acme"), "Delete payment '1001'?");
    // Without a reference to name the payment by, the question falls back to the vendor's name.
    EXPECT_EQ(deletePaymentQuestion("", "Acme"), "Delete payment for 'Acme'?");
    EXPECT_TRUE(postedPaymentQuestion().startsWith("Posted payments cannot be deleted...\n\n"));
    EXPECT_TRUE(
        postedPaymentQuestion().endsWith("menu Records | Copy -ve\n\nCrear Pago de Reversion ahora?"));
}

// The receivables list shares these English texts for a customer's receipt ("cobro").
TEST(APChequeDeleteQuestions, SpanishSpeaksOfAPaymentNotAReceipt) {
    ui::setLanguage("es");
    EXPECT_EQ(deletePaymentQuestion("1001", "Acme"), "¿Eliminar el pago '1001'?");
    EXPECT_EQ(deletePaymentQuestion("", "Acme"), "¿Eliminar el pago a 'Acme'?");
    EXPECT_TRUE(postedPaymentQuestion().startsWith("Los pagos contabilizados no se pueden eliminar...\n\n"));
    // The language outlives the test, so it is set back for later tests in the same process. The
    // checks above are EXPECTs, which let the test run on to this line after a failure.
    ui::setLanguage("en");
}

}  // namespace
}  // namespace vorlix::payables
