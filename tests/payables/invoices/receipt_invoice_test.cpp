// The AP invoice values and lines taken from an inventory receipt, written
// inside the caller's transaction.
#include "apinvoice_fixture.h"

#include "engine/Transaction.h"
#include "payables/invoices/APInvoiceForm.h"
#include "payables/invoices/ReceiptInvoice.h"
#include "payables/invoices/ReceiptInvoiceOpener.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QPointer>

namespace vorlix::payables {
namespace {

// Every test starts with two items: item 10 has an inventory account and a second sub-account,
// item 11 has neither. Invoice lines made from them therefore cover both filled and null account
// columns.
class ReceiptInvoiceTest : public test::APInvoiceTest {
  protected:
    ReceiptInvoiceTest() {
        insert("Item", {{"ItemID", 10},
                        {"ItemNo", "I10"},
                        {"ItemDescription", "Item 10"},
                        {"SalesGLAccountID", 1},
                        {"InventoryGLAccountID", 2},
                        {"InventorySubAccount2ID", 7}});
        // Item 11 names a sales account but no inventory account. Its invoice line is expected
        // with no account at all, so the sales account must not step in as a substitute.
        insert("Item",
               {{"ItemID", 11}, {"ItemNo", "I11"}, {"ItemDescription", "Item 11"}, {"SalesGLAccountID", 1}});
    }
    // The receipt is dated 2 March whatever its id, while the header test passes 5 March as the
    // invoice date. Due dates counted from the wrong one would show: 30 days from 2 March is 1
    // April, not the expected 4 April.
    void addReceipt(qint64 id, qint64 vendor, const QString& po) {
        insert("IReceipt", {{"ReceiptID", id},
                            {"ReceiptNo", "1001"},
                            {"GLYear", 2021},
                            {"GLPeriod", 3},
                            {"ReceiptDate", QDate(2021, 3, 2)},
                            {"PurchaseOrderNo", po},
                            {"VendorID", vendor},
                            {"WarehouseID", 1},
                            {"Posted", true}});
    }
    void addLine(qint64 receipt, int seq, qint64 item, double qty, double cost) {
        insert("IRecDet", {{"ReceiptID", receipt},
                           {"Seq", seq},
                           {"ItemID", item},
                           {"QtyReceived", qty},
                           {"UnitCost", money(cost)}});
    }
    // Returns the stored lines of all invoices as text, ordered by Seq alone, so two invoices
    // sharing a Seq would come out in no fixed order. Amounts lose trailing zeros here: 3.70 reads
    // as "3.7".
    QStringList invoiceLines() {
        engine::Query q(db());
        q.setSql(
            "SELECT APInvoiceID, Seq, GLAccountID, SubAccount1ID, SubAccount2ID, GLAmount FROM APInvDet "
            "ORDER BY Seq");
        q.open();
        QStringList out;
        for (; !q.eof(); q.next()) {
            QStringList f;
            // A null becomes "-", which keeps the columns in place and tells a missing account
            // from an empty text or a 0.
            for (int i = 0; i < q.fieldCount(); ++i)
                f << (q.field(i).isNull() ? QString("-") : q.field(i).asString());
            out << f.join(' ');
        }
        return out;
    }
};

TEST_P(ReceiptInvoiceTest, HeaderTakesTheReceiptAndTheVendorsTerms) {
    // The last three numbers come back below as the discount percent, the discount days and the
    // days until due.
    addTermsVendor(5, "V5", 2.0, 10, 30);
    addTermsVendor(6, "V6", 0, 0, 0);
    addReceipt(1, 5, "77");
    addReceipt(2, 6, "");

    // With 5 March as the invoice date, 30 days give 4 April for the due date and 10 days give 15
    // March for the discount date.
    const ReceiptInvoiceHeader h = receiptInvoiceHeader(db(), 1, QDate(2021, 3, 5));
    EXPECT_EQ(h.vendorId.toLongLong(), 5);
    EXPECT_EQ(h.currencyId.toLongLong(), 1);
    EXPECT_DOUBLE_EQ(h.discPC.toDouble(), 2.0);
    EXPECT_EQ(h.description, "Receipt: 1001 Supplies");
    EXPECT_EQ(h.dueDate, QDate(2021, 4, 4));
    EXPECT_EQ(h.discountDate, QDate(2021, 3, 15));
    EXPECT_EQ(h.purchaseOrderNo.toString(), "77");
    EXPECT_EQ(h.receiptId, 1);

    const ReceiptInvoiceHeader none = receiptInvoiceHeader(db(), 2, QDate(2021, 3, 5));
    // A vendor with a 0 percent discount gives a null, not a 0. With 0 days to pay, the due date
    // is the invoice date itself.
    EXPECT_TRUE(none.discPC.isNull());
    EXPECT_TRUE(none.discountDate.isNull());  // DiscDays below 1
    EXPECT_EQ(none.dueDate, QDate(2021, 3, 5));
}

TEST_P(ReceiptInvoiceTest, LinesAreCentsOfCostTimesQuantityOnTheInventoryAccountLeavingOutZeros) {
    addReceipt(1, 1, "");
    addLine(1, 2, 10, 3, 1.2345);  // 3.7035 -> 3.70
    addLine(1, 4, 11, 0, 5);       // 0: left out
    addLine(1, 7, 11, 1, 0.005);   // 0.005 -> 0.01, item without an account
    addReceipt(2, 1, "");
    addLine(2, 1, 10, 0, 9.99);

    // Both writes run inside this one transaction and are stored by its single commit, since the
    // writer works within the caller's transaction.
    engine::Transaction t(db(), {"APInv", "APInvDet"});
    const ReceiptInvoiceLines lines = writeReceiptInvoiceLines(db(), 1, 900);
    const ReceiptInvoiceLines empty = writeReceiptInvoiceLines(db(), 2, 901);
    t.commit();
    // The total adds the rounded lines: 3.70 + 0.01.
    EXPECT_EQ(lines.amount.toPlainString(), "3.71");
    // Lines keep the Seq of the receipt, gaps included, so the next free one follows the last
    // written line: 7 + 1 = 8.
    EXPECT_EQ(lines.nextSeq, 8);
    EXPECT_EQ(invoiceLines(), (QStringList{"900 2 2 - 7 3.7", "900 7 - - - 0.01"}));
    // A receipt whose lines are all zero is no error: nothing is written for invoice 901, the
    // amount is 0 and numbering starts at 1.
    EXPECT_EQ(empty.amount.toPlainString(), "0");
    EXPECT_EQ(empty.nextSeq, 1);
}

TEST_P(ReceiptInvoiceTest, AnErrorRollsBackEveryLine) {
    addReceipt(1, 1, "");
    addLine(1, 1, 10, 1, 1);
    addLine(1, 2, 10, 1, 2);
    insert("APInvDet",
           {{"APInvoiceID", 900}, {"Seq", 2}, {"GLAmount", money(5)}});  // the second line collides
    {
        engine::Transaction t(db(), {"APInv", "APInvDet"});
        EXPECT_ANY_THROW(writeReceiptInvoiceLines(db(), 1, 900));
    }
    EXPECT_EQ(invoiceLines(), QStringList{"900 2 - - - 5"});
}

TEST_P(ReceiptInvoiceTest, CreateInvoiceOpensTheFilledInvoiceWhoseCancelRemovesItsLines) {
    addTermsVendor(5, "V5", 0, 0, 30);
    addReceipt(1, 5, "77");
    addLine(1, 2, 10, 3, 1.25);
    addLine(1, 3, 11, 0, 4);

    ASSERT_EQ(openInvoiceFromReceipt(1), ui::WindowRegistry::OpenResult::Shown);
    // The window may be deleted by the events sent further down. QPointer turns null in that case,
    // where a plain pointer would dangle.
    QPointer<TfrmAPInvoice> window = qobject_cast<TfrmAPInvoice*>(ui::windowRegistry().find("frmAPInvoice"));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), "New (created) Invoice");
    EXPECT_EQ(window->tblAPInv.fieldByName("Description").asString(), "Receipt: 1001 Supplies");
    EXPECT_EQ(window->tblAPInv.fieldByName("ReceiptID").asInteger(), 1);
    EXPECT_EQ(window->tblAPInv.fieldByName("InvoiceAmount").asCurrency().toPlainString(), "3.75");
    EXPECT_EQ(window->LinesTotal.toPlainString(), "3.75");
    EXPECT_EQ(window->document.nextSeq(), 3);
    // The line is already in the table while the invoice is still open and unsaved, which is why
    // Cancel has to remove it again.
    EXPECT_EQ(invoiceLines().size(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VendGLAC"), 0);

    window->btnCancelClick();
    // Deferred deletes wait for the event loop, which a test does not run. Sending them here
    // finishes the window's removal before the tables are checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(invoiceLines().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM APInv"), 0);
}

TEST_P(ReceiptInvoiceTest, AReceiptWithAnInvoiceOpensThatInvoice) {
    addTermsVendor(5, "V5", 0, 0, 30);
    addReceipt(1, 5, "77");
    addStoredInvoice(7, 5, "INV-7", 10);
    insert("APInvDet", {{"APInvoiceID", 7}, {"Seq", 1}, {"GLAmount", money(10)}});
    {
        // The link to the receipt is set through a table in its own block, so that the table is
        // gone before the invoice window opens.
        engine::Table t(db(), "APInv");
        t.open();
        ASSERT_TRUE(t.locate({"APInvoiceID"}, {7}));
        t.edit();
        t.fieldByName("ReceiptID").setValue(1);
        t.post();
    }
    ASSERT_EQ(openInvoiceFromReceipt(1), ui::WindowRegistry::OpenResult::Shown);
    QPointer<TfrmAPInvoice> window = qobject_cast<TfrmAPInvoice*>(ui::windowRegistry().find("frmAPInvoice"));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), "Invoice INV-7");
    // The count is still 1: the linked invoice was opened and no second one was created for the
    // same receipt.
    EXPECT_EQ(count("SELECT COUNT(*) FROM APInv"), 1);
    delete window.data();
}

INSTANTIATE_TEST_SUITE_P(Backends, ReceiptInvoiceTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             // Names each run after its backend. Without this, googletest would
                             // number the runs 0 and 1.
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::payables
