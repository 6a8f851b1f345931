// The AR invoice posting dialog and the entry the invoices list calls: refused
// while an invoice window is open, skipped with nothing to post, and a run that
// fails half-way still answering OK so that the voucher posting follows.
#include "posting_fixture.h"

#include "ledger/vouchers/posting/JVsPostForm.h"
#include "receivables/invoiceposting/ARInvoicesPostForm.h"
#include "ui/windows/WindowRegistry.h"

#include <QLabel>
#include <memory>

namespace vorlix::receivables {
namespace {

// Every test starts with one printed invoice, 1001, waiting to be posted. Dialogs are either
// driven directly or opened through postARInvoices, where the scripted dialogs call pressOK in
// place of a user.
class PostDialogTest : public test::PostingTest {
  protected:
    PostDialogTest() {
        addPrinted(1, "1001", Home, 20.00);
        addPricedLine(1, 1, 10, 1, 20.00);
    }
    // A bare widget with the right object name is enough to pass for an open window. The registry
    // gets a plain pointer and the caller owns the widget, so the result must be kept for as long
    // as the window should count as open.
    std::unique_ptr<QWidget> openWindow(const QString& name) {
        auto w = std::make_unique<QWidget>();
        w->setObjectName(name);
        ui::windowRegistry().add(w.get());
        return w;
    }
    // Serves both dialogs of a run. Whatever is not the invoice dialog is taken to be the ledger's
    // voucher dialog.
    static void pressOK(QDialog& d) {
        if (auto* post = qobject_cast<TfrmARInvoicesPost*>(&d))
            post->btnOKClick();
        else
            qobject_cast<ledger::TfrmJVsPost*>(&d)->btnOKClick();
    }
};

TEST_P(PostDialogTest, AnOpenInvoiceWindowAbortsWithNothingLocked) {
    // The name is the form's name with an id after it, and the check on OK recognises it in this
    // form.
    const auto entry = openWindow("frmARInvoice_1");
    TfrmARInvoicesPost post;
    // The open window does not stop the dialog from being built and counting. It is refused only
    // on OK.
    EXPECT_EQ(post.lblRecordCount->text(), "1 printed invoice(s) to be posted");
    post.btnOKClick();
    // Abort is a result of its own, so a caller can tell it from a plain cancel.
    EXPECT_EQ(post.result(), TfrmARInvoicesPost::ResultAbort);
    EXPECT_EQ(company.dialogs().lastLine(),
              "information: Please close 'New/Edit AR Invoice' before posting.");
    expectNothingHeld();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARInv WHERE Posted = true"), 0);
}

TEST_P(PostDialogTest, NothingPrintedIsSkippedByTheListsCloseButShownByItsPostCommand) {
    exec("UPDATE ARInv SET Printed = false");
    QWidget list;
    // No dialog action is scripted yet, because this call is expected to return without opening
    // one.
    EXPECT_EQ(postARInvoices(list, true), QDialog::Rejected);
    company.dialogs().modalActing(pressOK);
    // The dialog opens this time, but pressing OK with nothing to post still gives Rejected.
    EXPECT_EQ(postARInvoices(list, false), QDialog::Rejected);
    // Shows that the scripted OK was used, and so that the dialog really appeared.
    EXPECT_TRUE(company.dialogs().scriptDone());
}

TEST_P(PostDialogTest, AFailedRunIsRolledBackAnswersOKAndTheWaitingVouchersArePosted) {
    addPrinted(2, "1002", Home, 20.00);
    addPricedLine(2, 1, 10, 1, 20.00);
    // A voucher of the ledger waiting to post, whose id the second invoice's voucher meets.
    insert("JV", {{"JVID", 8},
                  {"GLYear", 2026},
                  {"GLPeriod", 3},
                  {"JVNumber", 5000},
                  {"Source", "GL"},
                  {"TransType", "JV"},
                  {"TransDate", QDate(2026, 3, 1)},
                  {"Posted", false}});
    insert("JVDet", {{"JVID", 8}, {"Seq", 1}, {"GLAccountID", Sales}, {"GLAmount", money(-5)}});
    insert("JVDet", {{"JVID", 8}, {"Seq", 2}, {"GLAccountID", Till}, {"GLAmount", money(5)}});
    // Invoice 1001 takes voucher id 7 and succeeds. Invoice 1002 then meets id 8, so the failure
    // comes after part of the run has been written.
    setJVControl(7, 1001);

    QWidget list;
    // Two presses are scripted, the first for the invoice dialog and the second for the voucher
    // dialog that follows it.
    company.dialogs().modalActing(pressOK).modalActing(pressOK);
    EXPECT_EQ(postARInvoices(list, false), QDialog::Accepted);
    EXPECT_EQ(company.dialogs().log().filter("error: ").size(), 1)
        << company.dialogs().log().join(" / ").toStdString();
    EXPECT_TRUE(company.dialogs().scriptDone());
    // Counts cannot be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARInv WHERE Posted = true") + count("SELECT COUNT(*) FROM IHist"),
              0);
    // Only the waiting voucher 8 reached the history. Voucher 7 of the failed run was rolled back
    // before the ledger posting began.
    EXPECT_EQ(rows("SELECT JVID, GLAccountID, Amount FROM GLHist ORDER BY GLAccountID"),
              (QStringList{"8 2 -5", "8 7 5"}));
    // The voucher belongs to period 3, so its amounts are added to Amount3.
    EXPECT_EQ(rows("SELECT GLAccountID, Amount3 FROM GLActual ORDER BY GLAccountID"),
              (QStringList{"2 -5", "7 5"}));
    expectNothingHeld();
}

INSTANTIATE_TEST_SUITE_P(Backends, PostDialogTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             // The names must differ between backends, so a third one would need
                             // its own text here.
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::receivables
