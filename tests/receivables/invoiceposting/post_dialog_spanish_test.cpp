// The AR invoice posting dialog and the invoice window's Unpost button in
// Spanish. VORLIX_SCREENSHOT=/tmp/x keeps x-frmARInvoicesPost.png and
// x-posted-frmARInvoice.png to look at.
#include "posting_fixture.h"

#include "receivables/invoiceposting/ARInvoicesPostForm.h"
#include "receivables/invoices/ARInvoiceForm.h"
#include "ui/language/Translate.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace vorlix::receivables {
namespace {

class PostDialogSpanish : public test::PostingTest {
  protected:
    // The language outlives a single test, so it is set back here. A destructor also runs when an
    // ASSERT leaves the test early.
    ~PostDialogSpanish() override { ui::setLanguage("en"); }
};

TEST_P(PostDialogSpanish, CaptionCountAndButtonsAreTranslated) {
    ui::setLanguage("es");
    addPrinted(1, "1001", Home, 20.00);
    // This local hides the fixture's post(). OK is never pressed, so nothing is posted.
    TfrmARInvoicesPost post;
    post.show();
    // Lets the pending show and paint events run before the window is read and grabbed.
    QApplication::processEvents();
    EXPECT_EQ(post.windowTitle(), "Contabilizar facturas de clientes");
    // The invoice has no lines, so the count depends on the printed invoice alone.
    EXPECT_EQ(post.lblRecordCount->text(), "1 factura(s) impresa(s) por contabilizar");
    EXPECT_EQ(post.btnCancel->text(), "Cancelar");
    // Nothing is saved unless the variable is set.
    const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT");
    if (!path.isEmpty())
        post.grab().save(path + "-frmARInvoicesPost.png");
}

TEST_P(PostDialogSpanish, ThePostedInvoiceOffersItsUnpostButton) {
    ui::setLanguage("es");
    addPrinted(1, "1001", Home, 20.00);
    addPricedLine(1, 1, 10, 1, 20.00);
    ASSERT_EQ(post(), 1);
    auto w = std::make_unique<TfrmARInvoice>();
    ASSERT_TRUE(w->startEdit(1));
    // isVisible() is true only when the window around the button is shown too, so show() must come
    // before the check.
    w->show();
    QApplication::processEvents();
    // Looked up by object name, so renaming the button in the form means changing this line as
    // well.
    auto* button = w->findChild<QPushButton*>("btnUnpost");
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), "Descontabilizar");
    EXPECT_EQ(button->toolTip(), "Deregistrar esta factura");
    const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT");
    if (!path.isEmpty())
        w->grab().save(path + "-posted-frmARInvoice.png");
}

// One backend, so a fixed name will do. A second would need distinct names.
INSTANTIATE_TEST_SUITE_P(Backends, PostDialogSpanish, ::testing::Values(engine::Backend::SQLite),
                         [](const auto&) { return "SQLite"; });

}  // namespace
}  // namespace vorlix::receivables
