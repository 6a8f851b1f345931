// The AP payment list and its dialogs in Spanish: captions translated, no
// button or label narrower than its text. VORLIX_SCREENSHOT=/tmp/x keeps
// x-apcheques*.png to look at.
#include "../payments/appayment_fixture.h"

#include "payables/paymentlist/APChequesFilterForm.h"
#include "payables/paymentlist/APChequesFindForm.h"
#include "payables/paymentlist/APChequesForm.h"
#include "ui/language/Translate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

namespace vorlix::payables {
namespace {

class APChequesListSpanish : public test::APPaymentTest {
  protected:
    // The language outlives each test, so it is put back here, which also covers a test that stops
    // early.
    ~APChequesListSpanish() override { ui::setLanguage("en"); }
    // The window must be shown and its events processed before measuring, because the layout gives
    // widgets their real widths then. Hidden widgets and those without text are passed over.
    static void expectNothingCut(QWidget& w, const char* shot) {
        w.show();
        QApplication::processEvents();
        for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
            if (b->isVisible() && !b->text().isEmpty()) {
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            }
        }
        for (QLabel* l : w.findChildren<QLabel*>()) {
            if (l->isVisible() && !l->text().isEmpty()) {
                // Labels are held to minimumSizeHint, a looser limit than the sizeHint used for
                // buttons, since a label that wraps its text may be narrower than its preferred
                // width.
                EXPECT_GE(l->width(), l->minimumSizeHint().width()) << l->text().toStdString();
            }
        }
        // When the variable is not set the path is empty and no picture is written. With /tmp/x
        // the first window is saved as /tmp/x-apcheques.png.
        if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty())
            w.grab().save(path + "-" + shot + ".png");
    }
};

TEST_P(APChequesListSpanish, WindowsAreTranslatedAndNothingIsCut) {
    // The rows give the list different texts to show: a cheque without a reference, a payment with
    // one, and a void cheque without a date.
    addPayment(1, 1, 1234.5, QDate(2021, 3, 1), 2, "");
    addPayment(2, 2, 80, QDate(2021, 3, 2), 3, "T-17");
    addPayment(3, 2, 0, QDate(), 2, "1003", true);
    ui::setLanguage("es");
    auto l = std::make_unique<TfrmAPCheques>();
    l->resetFromMenu(false);
    EXPECT_EQ(l->windowTitle(), "Pagos AP");
    expectNothingCut(*l, "apcheques");

    TfrmAPChequesFilter& filter = *l->filterDialog();
    EXPECT_EQ(filter.windowTitle(), "Filtro de pagos AP");
    expectNothingCut(filter, "apchequesfilter");
    filter.hide();
    TfrmAPChequesFind& find = *l->findDialog();
    EXPECT_EQ(find.windowTitle(), "Buscar pago");  // a payment to a vendor, never a receipt
    expectNothingCut(find, "apchequesfind");
    find.hide();
}

VORLIX_BOTH_BACKENDS(APChequesListSpanish);

}  // namespace
}  // namespace vorlix::payables
