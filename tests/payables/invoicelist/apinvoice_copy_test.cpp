// Copy and Copy -ve of the AP invoice list: the new invoice's fields and
// lines, Cancel, and the refusals that store nothing.
#include "apinvoice_list_fixture.h"

#include "payables/invoicelist/APInvoiceCopy.h"
#include "payables/invoices/APInvoiceForm.h"
#include "ui/windows/WindowRegistry.h"

#include <QPointer>

namespace vorlix::payables {
namespace {

// Copies a stored invoice from the list and examines the entry window that appears. copyOf()
// stands the list on the invoice, runs the copy and returns the new window, or null if none was
// shown. The copied lines are stored under the new id at once, while the header stays an unsaved
// insert until OK, so the tests look at both tables.
class APInvoiceCopyTest : public test::APInvoiceListTest {
  protected:
    APInvoiceCopyTest() {
        addListed(1, 10005, "1234567890", 100, 100, "Electricity");
        engine::Query q(db());
        q.setSql("UPDATE APInv SET PurchaseOrderNo = 'PO-9', DiscPC = 2 WHERE APInvoiceID = 1");
        q.execSql();
        addStoredLine(1, 1, 1, 60);
        // The gap at sequence 2 is deliberate: the next sequence must be 4, the highest plus one,
        // and not 3, the line count plus one.
        addStoredLine(1, 3, 2, 40);
        // Neither a number nor lines, for the edge cases of the reversing copy.
        addListed(2, 10006, "", 25, 25);
    }
    TfrmAPInvoice* copyOf(qint64 id, CopyKind kind) {
        TfrmAPInvoices& l = open();
        // The windows already open are noted first, so a second copy in the same test does not
        // return the first one's window.
        const auto before = windowsOf<TfrmAPInvoice>();
        l.tblAPInv.locate({"APInvoiceID"}, {id});
        l.copyCurrent(kind);
        for (TfrmAPInvoice* w : windowsOf<TfrmAPInvoice>())
            if (!before.contains(w))
                return w;
        return nullptr;
    }
};

TEST_P(APInvoiceCopyTest, CopyNegStoresNegatedLinesUnderANewIdAndCancelRemovesThem) {
    TfrmAPInvoice* w = copyOf(1, CopyKind::Reversing);
    ASSERT_NE(w, nullptr);
    engine::Table& h = w->tblAPInv;
    EXPECT_EQ(w->windowTitle(), "New (copied) Invoice");
    EXPECT_EQ(h.state(), engine::DatasetState::Insert);
    // The id comes from NextInvoiceID, which the fixture sets to 100.
    EXPECT_EQ(h.fieldByName("APInvoiceID").asInteger(), 100);
    EXPECT_EQ(h.fieldByName("InvoiceNo").asString(), "123456789R");
    EXPECT_EQ(h.fieldByName("VendorID").asInteger(), 10005);
    EXPECT_EQ(h.fieldByName("InvoiceAmount").asCurrency(), engine::Currency::fromDouble(-100));
    EXPECT_EQ(h.fieldByName("Owing").asCurrency(), engine::Currency::fromDouble(-100));
    EXPECT_EQ(h.fieldByName("Description").asString(), "Electricity");
    EXPECT_EQ(h.fieldByName("PurchaseOrderNo").asString(), "PO-9");
    EXPECT_DOUBLE_EQ(h.fieldByName("DiscPC").asFloat(), 2);
    // The copy is dated today, not with the stored 1 March 2021.
    EXPECT_EQ(h.fieldByName("InvoiceDate").asDate(), QDate::currentDate());
    EXPECT_EQ(w->document.nextSeq(), 4);
    EXPECT_EQ(w->LinesTotal, engine::Currency::fromDouble(-100));
    // The copies keep their sequences 1 and 3 with the amounts negated, and the source lines are
    // untouched.
    EXPECT_EQ(lines(), (QStringList{"1/1 1 60", "1/3 2 40", "100/1 1 -60", "100/3 2 -40"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM APInv WHERE APInvoiceID = 100"), 0) << "the header waits for OK";

    // Cancel has to remove the stored lines as well as drop the insert, or lines of invoice 100
    // would remain without a header.
    w->btnCancelClick();
    EXPECT_EQ(lines(), (QStringList{"1/1 1 60", "1/3 2 40"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM APInv WHERE APInvoiceID = 100"), 0);
}

TEST_P(APInvoiceCopyTest, CopyLeavesTheNumberEmptyAndAnInvoiceWithoutLinesStartsAtOne) {
    TfrmAPInvoice* w = copyOf(1, CopyKind::Copy);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->tblAPInv.fieldByName("InvoiceNo").isNull());
    EXPECT_EQ(w->tblAPInv.fieldByName("InvoiceAmount").asCurrency(), engine::Currency::fromDouble(100));
    // The first two entries are the source's own lines.
    EXPECT_EQ(lines().mid(2), (QStringList{"100/1 1 60", "100/3 2 40"}));
    w->tblAPInv.fieldByName("Description").setValue("Gas");
    EXPECT_EQ(w->windowTitle(), "New (copied) Invoice") << "kept while the number is empty";

    TfrmAPInvoice* empty = copyOf(2, CopyKind::Reversing);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->tblAPInv.fieldByName("InvoiceNo").asString(), "R");
    EXPECT_EQ(empty->document.nextSeq(), 1);
}

TEST_P(APInvoiceCopyTest, SuspendedVendorRefusesTheCopyAndStoresNothing) {
    engine::Query q(db());
    q.setSql("UPDATE Vendor SET Suspended = true WHERE VendorID = 10005");
    q.execSql();
    EXPECT_EQ(copyOf(1, CopyKind::Reversing), nullptr);
    EXPECT_EQ(company.dialogs().lastLine(), "error: Vendor '10005: Power Co' has been suspended");
    EXPECT_EQ(lines(), (QStringList{"1/1 1 60", "1/3 2 40"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM APInv"), 2);
    // deleteLater() takes effect when its event is delivered, so that is forced here before the
    // registry is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ui::windowRegistry().find("frmAPInvoice") == nullptr) << "the unshown window is released";
}

VORLIX_BOTH_BACKENDS(APInvoiceCopyTest);

}  // namespace
}  // namespace vorlix::payables
