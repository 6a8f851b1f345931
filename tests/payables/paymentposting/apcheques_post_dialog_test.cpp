// The AP payment posting dialog and the list's Post command: refused while a
// payment entry window is open, nothing to post, OK followed by the JV posting
// dialog, and its look in Spanish.
// VORLIX_SCREENSHOT=/tmp/x keeps x-apchequespost.png to look at.
#include "../payments/appayment_fixture.h"

#include "payables/paymentposting/APChequesPostForm.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QLabel>
#include <memory>

namespace vorlix::payables {
namespace {

// Each payment in this file is dated this fixed day, so no result depends on the clock.
const QDate kPaid(2021, 3, 15);

class APChequesPostDialog : public test::APPaymentTest {
  protected:
    // The language is shared by the whole process, so it goes back to English here even when an
    // expectation of the Spanish test has failed.
    ~APChequesPostDialog() override { ui::setLanguage("en"); }
    // The registry is handed the raw pointer while the returned unique_ptr owns the widget. Keep
    // the result in a variable for as long as the window must count as open.
    std::unique_ptr<QWidget> openWindow(const QString& name) {
        auto w = std::make_unique<QWidget>();
        w->setObjectName(name);
        ui::windowRegistry().add(w.get());
        return w;
    }
};

TEST_P(APChequesPostDialog, AnOpenEntryWindowAbortsAndOKPostsThenOffersTheVouchers) {
    addPayment(5, 1, 100, kPaid);
    // A second entry window gets the suffix _1, so both names must abort the posting. The payment
    // stays unposted after each round, which is why the count reads 1 both times.
    for (const char* name : {"frmAPCheque", "frmAPCheque_1"}) {
        const auto entry = openWindow(name);
        TfrmAPChequesPost post;
        EXPECT_EQ(post.lblRecordCount->text(), "1 payment(s) to be posted");
        post.btnOKClick();
        EXPECT_EQ(post.result(), TfrmAPChequesPost::ResultAbort) << name;
        EXPECT_EQ(company.dialogs().lastLine(),
                  "information: Please close 'New/Edit AP Payment' before posting.");
    }
    // This name also begins with frmAPCheque, so matching on the bare prefix would abort the
    // posting below.
    const auto newPayments = openWindow("frmAPChequeNew");  // not an entry window
    EXPECT_EQ(count("SELECT COUNT(*) FROM APCheq WHERE Posted = true"), 0);

    const auto list = openWindow("frmAPCheques");
    // Both modal answers are queued before the call, in the order the dialogs run: the posting
    // dialog gets a real OK click, the JV posting dialog is then rejected. The result is still
    // Accepted, so it comes from the first dialog.
    company.dialogs().modalActing([](QDialog& d) { static_cast<TfrmAPChequesPost&>(d).btnOKClick(); });
    company.dialogs().modal(QDialog::Rejected);
    EXPECT_EQ(postAPPayments(*list, false), QDialog::Accepted);
    EXPECT_EQ(company.dialogs().log().mid(company.dialogs().log().size() - 2),
              (QStringList{"runModal: frmAPChequesPost", "runModal: frmJVsPost"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM APCheq WHERE Posted = true"), 1);
}

TEST_P(APChequesPostDialog, NothingPostableEndsWithCancelAndShowsNothingOnClose) {
    addPayment(5, 1, 100, kPaid, 2, "");  // a cheque not yet printed
    TfrmAPChequesPost post;
    EXPECT_EQ(post.lblRecordCount->text(), "0 payment(s) to be posted");
    post.btnOKClick();
    EXPECT_EQ(post.result(), QDialog::Rejected);

    QWidget list;
    // Even the runModal line is missing from the log: with no payment to post the command returns
    // before it opens the dialog.
    EXPECT_EQ(postAPPayments(list, true), QDialog::Rejected);
    EXPECT_TRUE(company.dialogs().log().isEmpty());
}

TEST_P(APChequesPostDialog, InSpanish) {
    addPayment(5, 1, 100, kPaid);
    ui::setLanguage("es");
    TfrmAPChequesPost post;
    post.show();
    QApplication::processEvents();
    EXPECT_EQ(post.windowTitle(), "Contabilizar pagos de CxP");
    EXPECT_EQ(post.lblRecordCount->text(), "1 pago(s) por contabilizar");
    // A label narrower than its size hint would cut the Spanish text.
    EXPECT_GE(post.lblRecordCount->width(), post.lblRecordCount->sizeHint().width());
    const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT");
    if (!path.isEmpty())
        post.grab().save(path + "-apchequespost.png");
}

VORLIX_BOTH_BACKENDS(APChequesPostDialog);

}  // namespace
}  // namespace vorlix::payables
