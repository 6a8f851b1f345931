// The AR payments list, its filter and find dialogs and the posting dialog in
// Spanish, with no caption cut.
// VORLIX_SCREENSHOT=/tmp/x keeps x-arpayments.png, x-arpaymentsfilter.png,
// x-arpaymentsfind.png and x-arpaymentspost.png to look at.
#include "../payments/payment_fixture.h"

#include "receivables/paymentlist/ARPaymentsFilterForm.h"
#include "receivables/paymentlist/ARPaymentsFindForm.h"
#include "receivables/paymentlist/ARPaymentsForm.h"
#include "receivables/paymentposting/ARPaymentsPostForm.h"
#include "ui/controls/DBGrid.h"
#include "ui/language/Translate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>

namespace vorlix::receivables {
namespace {

// The language is switched first, then each window is shown, its pending events processed and its
// labels and buttons measured, since a width means nothing before the layout has run. A label or
// button passes when it is at least as wide as its size hint, and the texts gathered on the way
// are then searched for a known Spanish caption. One payment, reconciled but unposted, serves both
// the Outstanding view and the posting count.
class ARPaymentsSpanish : public test::PaymentTest {
  protected:
    // The language is set for the whole process, so leaving it Spanish would break tests run after
    // this one that expect English texts.
    ~ARPaymentsSpanish() override { ui::setLanguage("en"); }

    // Every visible label and button shows its whole text; answers the texts.
    static QStringList uncut(QWidget& w) {
        QStringList texts;
        for (QLabel* label : w.findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty()) {
                texts << label->text();
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
            }
        for (QAbstractButton* button : w.findChildren<QAbstractButton*>())
            if (button->isVisible() && !button->text().isEmpty()) {
                texts << button->text();
                EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
            }
        return texts;
    }
    // Saves nothing unless the variable is set, so ordinary runs write no pictures.
    static void keep(QWidget& w, const char* name) {
        const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT");
        if (!path.isEmpty())
            w.grab().save(path + "-" + name + ".png");
    }
};

TEST_P(ARPaymentsSpanish, WindowsAreTranslatedAndNothingIsCut) {
    addOwing(7, "F-2026-07", 1234.56, 1234.56);
    insert("ARPmt", {{"PaymentID", 3},
                     {"ChequeNo", "1001"},
                     {"CustomerID", 1},
                     {"BankID", 1},
                     {"PaidBy", 2},
                     {"PaymentDate", QDate(2026, 5, 12)},
                     {"GLYear", 2026},
                     {"GLPeriod", 5},
                     {"ChequeAmount", money(1234.56)},
                     {"Posted", false},
                     {"Reconciled", true}});
    ui::setLanguage("es");
    TfrmARPayments list;
    list.show();
    // setChecked() doesn't emit triggered, so the show handler is called by hand to bring the
    // title in line with the tick.
    list.mnuOutstanding->setChecked(true);
    list.FormShow();
    QApplication::processEvents();
    EXPECT_EQ(list.windowTitle(), "Cobros AR (pendientes)");
    EXPECT_EQ(list.DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), "Pagado con");
    EXPECT_TRUE(uncut(list).contains("Nuevo"));
    // The one payment is reconciled and so hidden by Outstanding; without the tick the picture has
    // a row in it.
    list.mnuOutstanding->setChecked(false);
    list.refilter();
    QApplication::processEvents();
    keep(list, "arpayments");

    TfrmARPaymentsFilter* filter = list.filterDialog();
    filter->show();
    QApplication::processEvents();
    EXPECT_EQ(filter->windowTitle(), "Filtro de cobros AR");
    EXPECT_TRUE(uncut(*filter).contains("Pagado con:"));
    EXPECT_EQ(filter->rbAll->text(), "Todos");
    keep(*filter, "arpaymentsfilter");
    filter->hide();

    TfrmARPaymentsFind* find = list.findDialog();
    find->show();
    QApplication::processEvents();
    EXPECT_EQ(find->windowTitle(), "Buscar cobro");
    EXPECT_TRUE(uncut(*find).contains("Referencia:"));
    keep(*find, "arpaymentsfind");
    find->hide();

    // Declared after list, so it is destroyed first. Were the order reversed, its parent would
    // delete this stack object.
    TfrmARPaymentsPost post(&list);
    post.show();
    QApplication::processEvents();
    EXPECT_EQ(post.windowTitle(), "Contabilizar cobros AR");
    // Being reconciled doesn't take the payment out of the count; it is still unposted.
    EXPECT_TRUE(uncut(post).contains("1 pago(s) por contabilizar"));
    keep(post, "arpaymentspost");
}

VORLIX_BOTH_BACKENDS(ARPaymentsSpanish);

}  // namespace
}  // namespace vorlix::receivables
