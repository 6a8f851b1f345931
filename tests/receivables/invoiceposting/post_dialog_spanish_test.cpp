// The AR invoice posting dialog in Spanish: caption, count and buttons.
// VORLIX_SCREENSHOT=/tmp/x keeps x-frmARInvoicesPost.png to look at.
#include "posting_fixture.h"

#include "receivables/invoiceposting/ARInvoicesPostForm.h"
#include "ui/language/Translate.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace vorlix::receivables {
namespace {

class PostDialogSpanish : public test::PostingTest {
  protected:
    ~PostDialogSpanish() override { ui::setLanguage("en"); }
};

TEST_P(PostDialogSpanish, CaptionCountAndButtonsAreTranslated) {
    ui::setLanguage("es");
    addPrinted(1, "1001", Home, 20.00);
    TfrmARInvoicesPost post;
    post.show();
    QApplication::processEvents();
    EXPECT_EQ(post.windowTitle(), "Contabilizar facturas de clientes");
    EXPECT_EQ(post.lblRecordCount->text(), "1 factura(s) impresa(s) por contabilizar");
    EXPECT_EQ(post.btnCancel->text(), "Cancelar");
    const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT");
    if (!path.isEmpty())
        post.grab().save(path + "-frmARInvoicesPost.png");
}

INSTANTIATE_TEST_SUITE_P(Backends, PostDialogSpanish, ::testing::Values(engine::Backend::SQLite),
                         [](const auto&) { return "SQLite"; });

}  // namespace
}  // namespace vorlix::receivables
