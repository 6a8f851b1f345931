// The receipt posting dialog: refused while a receipt entry window is open
// (the list window does not count), posting on OK, and Cancel at a lock.
#include "receipt_fixture.h"

#include "inventory/receipts/InvReceiptsPostForm.h"
#include "ui/windows/WindowRegistry.h"

#include <QLabel>
#include <memory>

namespace vorlix::inventory {
namespace {

// Presses OK in the receipt posting dialog under three conditions: an entry window is open, only
// the list is open, or the receipt table is locked by another connection. The fixture leaves one
// unposted receipt, so either that receipt gets posted or nothing does. Each outcome is read from
// the dialog's result, the message log and the stored rows.
class ReceiptPostDialogTest : public test::ReceiptTest {
  protected:
    // gtest builds the fixture anew for each test, so every test starts with receipt 1001
    // unposted, with one line of 2 pieces.
    ReceiptPostDialogTest() {
        addType(1, "Average");
        addWarehouse(1, "A");
        addVendor(1);
        addCostedItem(10, 1, 1.0, {}, 0, 0);
        addReceipt(1, "1001", 1, 1);
        addReceiptLine(1, 1, 10, 2, 1.5);
    }
    // Registers a plain widget under the given name to stand for an open window. The caller owns
    // it, and it counts as open only as long as the returned pointer lives.
    std::unique_ptr<QWidget> openWindow(const QString& name) {
        auto w = std::make_unique<QWidget>();
        w->setObjectName(name);
        ui::windowRegistry().add(w.get());
        return w;
    }
};

TEST_P(ReceiptPostDialogTest, AnOpenEntryWindowAbortsAndTheListDoesNotCount) {
    {
        // The inner block destroys this window at its end, so that the second half finds no entry
        // window. The two names begin alike, frmInvReceipt_2 and frmInvReceipts, and only the
        // first may stop the posting.
        const auto entry = openWindow("frmInvReceipt_2");
        TfrmInvReceiptsPost post;
        EXPECT_EQ(post.lblRecordCount->text(), "1 receipt(s) to be posted");
        post.btnOKClick();
        // Abort is a result of its own, apart from Accepted and from the Rejected that Cancel at a
        // lock gives.
        EXPECT_EQ(post.result(), TfrmInvReceiptsPost::ResultAbort);
        EXPECT_EQ(company.dialogs().lastLine(),
                  "information: Please close 'New/Edit Inventory Receipt' before posting.");
        EXPECT_EQ(count("SELECT COUNT(*) FROM IHist"), 0);
    }
    const auto list = openWindow("frmInvReceipts");
    TfrmInvReceiptsPost post;
    post.btnOKClick();
    EXPECT_EQ(post.result(), QDialog::Accepted);
    EXPECT_EQ(count("SELECT COUNT(*) FROM IReceipt WHERE Posted = true"), 1);
}

TEST_P(ReceiptPostDialogTest, CancelAtALockedTableRejectsAndPostsNothing) {
    engine::Table held(company.server().openAnother(), "IReceipt");
    held.open();
    // The lock is held on a second connection, so the dialog meets it as another workstation's.
    held.lockTable();
    // The answer is queued first, because the question comes up inside btnOKClick.
    company.dialogs().answer(ui::Answer::Cancel);
    TfrmInvReceiptsPost post;
    post.btnOKClick();
    EXPECT_EQ(post.result(), QDialog::Rejected);
    EXPECT_TRUE(company.dialogs().log().contains(
        "retryCancel: Unable to lock Receipts table... this table is being updated by another job."));
    held.unlockTable();
    EXPECT_EQ(count("SELECT COUNT(*) FROM IReceipt WHERE Posted = true"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, ReceiptPostDialogTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::inventory
