// The AP invoice posting dialog and the list's Post command: refused while an
// invoice entry window is open, nothing to post, and OK followed by the JV
// posting dialog.
#include "posting_fixture.h"

#include "payables/invoiceposting/APInvoicesPostForm.h"
#include "ui/windows/WindowRegistry.h"

#include <QLabel>
#include <memory>

namespace vorlix::payables {
namespace {

// A widget made by openWindow counts as open for as long as the test keeps the returned pointer.
// Letting it go at the end of each loop pass below is what allows the later run to succeed.
class APInvoicePostDialogTest : public test::APPostingTest {
  protected:
    std::unique_ptr<QWidget> openWindow(const QString& name) {
        auto w = std::make_unique<QWidget>();
        w->setObjectName(name);
        ui::windowRegistry().add(w.get());
        return w;
    }
};

TEST_P(APInvoicePostDialogTest, AnOpenEntryWindowAbortsWithNothingLockedAndTheListDoesNotCount) {
    addPostable(1, 1, 200, {120, 80});
    // The plain name and the name with a number appended must both stop the run.
    for (const char* name : {"frmAPInvoice", "frmAPInvoice_1"}) {
        const auto entry = openWindow(name);
        TfrmAPInvoicesPost post;
        EXPECT_EQ(post.lblRecordCount->text(), "1 invoice(s) to be posted");
        post.btnOKClick();
        EXPECT_EQ(post.result(), TfrmAPInvoicesPost::ResultAbort) << name;
        EXPECT_EQ(company.dialogs().lastLine(),
                  "information: Please close 'New/Edit AP Invoice' before posting.");
        // A lock on APInv from a second connection goes through only if the refused OK left none
        // behind.
        engine::Table other(company.server().openAnother(), "APInv");
        other.open();
        EXPECT_NO_THROW(other.lockTable());
        other.unlockTable();
    }
    EXPECT_EQ(postedFlags(), QStringList{"1 False"});

    // This name also begins with frmAPInvoice, so a check by bare prefix would refuse the run from
    // its own list.
    const auto list = openWindow("frmAPInvoices");
    // Modal answers are used up in order: the first dialog gets a real OK click, and the JV dialog
    // that follows is turned down. The call still returns Accepted, the outcome of the first
    // dialog, while the new voucher stays unposted.
    company.dialogs().modalActing([](QDialog& d) { static_cast<TfrmAPInvoicesPost&>(d).btnOKClick(); });
    company.dialogs().modal(QDialog::Rejected);
    EXPECT_EQ(postAPInvoices(*list, false), QDialog::Accepted);
    EXPECT_EQ(company.dialogs().log().mid(company.dialogs().log().size() - 2),
              (QStringList{"runModal: frmAPInvoicesPost", "runModal: frmJVsPost"}));
    EXPECT_EQ(postedFlags(), QStringList{"1 True"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM JV WHERE Posted = false"), QStringList{"1"});
}

TEST_P(APInvoicePostDialogTest, NothingUnpostedEndsWithCancelAndShowsNothingOnClose) {
    addStoredInvoice(1, 1, "OLD", 10, true);
    TfrmAPInvoicesPost post;
    EXPECT_EQ(post.lblRecordCount->text(), "0 invoice(s) to be posted");
    post.btnOKClick();
    EXPECT_EQ(post.result(), QDialog::Rejected);
    EXPECT_TRUE(vouchers().isEmpty());

    // With the second argument true and nothing to post, Rejected comes back without a dialog
    // being run. The log is empty because the OK click above gave no message either.
    QWidget list;
    EXPECT_EQ(postAPInvoices(list, true), QDialog::Rejected);
    EXPECT_TRUE(company.dialogs().log().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, APInvoicePostDialogTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::payables
