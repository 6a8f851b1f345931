// The AP invoice posting dialog in Spanish: caption, count and buttons
// translated and nothing cut. VORLIX_SCREENSHOT=/tmp/x keeps
// x-apinvoicespost.png to look at.
#include "posting_fixture.h"

#include "payables/invoiceposting/APInvoicesPostForm.h"
#include "ui/language/Translate.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace vorlix::payables {
namespace {

class APInvoicesPostSpanish : public test::APPostingTest {
  protected:
    // The language is set for the whole program, not for one window, so it is put back to English
    // even when a test fails halfway.
    ~APInvoicesPostSpanish() override { ui::setLanguage("en"); }
};

TEST_P(APInvoicesPostSpanish, TextsAreTranslatedAndNoneIsCut) {
    addPostable(1, 1, 200, {120, 80});
    addPostable(2, 2, 50, {50});
    // The language is chosen before the form is built, so its texts are Spanish from the start.
    ui::setLanguage("es");
    TfrmAPInvoicesPost post;
    post.show();
    // Widths mean something only after the shown window has been laid out, which happens while
    // events are processed.
    QApplication::processEvents();
    EXPECT_EQ(post.windowTitle(), "Contabilizar facturas de CxP");
    EXPECT_EQ(post.lblRecordCount->text(), "2 factura(s) por contabilizar");
    EXPECT_GE(post.lblRecordCount->width(), post.lblRecordCount->sizeHint().width());
    // A width below the size hint would cut the text.
    for (QPushButton* b : {post.btnOK, post.btnCancel})
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    // The & marks the shortcut letter, whose place does not matter here.
    EXPECT_EQ(post.btnCancel->text().remove('&'), "Cancelar");
    if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty())
        post.grab().save(path + "-apinvoicespost.png");
}

VORLIX_BOTH_BACKENDS(APInvoicesPostSpanish);

}  // namespace
}  // namespace vorlix::payables
