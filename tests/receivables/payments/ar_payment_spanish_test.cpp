// The AR payment window and its invoice picker in Spanish.
// VORLIX_SCREENSHOT=/tmp/x keeps x-arpayment.png and x-arpaymentinv.png to look at.
#include "payment_fixture.h"

#include "receivables/payments/ARPaymentForm.h"
#include "receivables/payments/ARPaymentInvForm.h"
#include "ui/controls/DBGrid.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace vorlix::receivables {
namespace {

// Builds the real windows in Spanish, so both the windows and the language have to be undone after
// each run.
class ARPaymentSpanish : public test::PaymentTest {
  protected:
    // This body runs before the base fixture is torn down, so the windows go while the data they
    // show still exists. The language is global and would otherwise carry over into tests that
    // expect English texts.
    ~ARPaymentSpanish() override {
        for (QWidget* w : ui::windowRegistry().windows())
            delete w;
        ui::setLanguage("en");
    }
};

TEST_P(ARPaymentSpanish, LabelsAreTranslatedAndNoneIsCut) {
    // 2 % of 1234.56 is 24.69 after rounding. The stored line pays 1209.87 and takes that
    // discount, which together settle the invoice.
    addOwing(7, "F-2026-07", 1234.56, 1234.56, true, QDate(2026, 5, 10), 2, 10);
    insert("ARPmt", {{"PaymentID", 3},
                     {"ChequeNo", "1001"},
                     {"CustomerID", 1},
                     {"BankID", 1},
                     {"PaidBy", 2},
                     {"PaymentDate", QDate(2026, 5, 12)},
                     {"GLYear", 2026},
                     {"GLPeriod", 5},
                     {"ChequeAmount", money(1234.56)},
                     {"Posted", false}});
    insert("ARInvPmt", {{"ARInvoiceID", 7},
                        {"PaymentID", 3},
                        {"Seq", 1},
                        {"PaymentAmount", money(1209.87)},
                        {"DiscTakenAmount", money(24.69)}});
    // Set before the window is built, so its texts are created in Spanish.
    ui::setLanguage("es");
    auto* w = new TfrmARPayment;
    ASSERT_TRUE(w->startEdit(3));
    w->show();
    // Lets the pending layout run; before that the widths measured below would not be final.
    QApplication::processEvents();
    EXPECT_EQ(w->windowTitle(), "Pago 1001");
    QStringList labels;
    for (QLabel* label : w->findChildren<QLabel*>()) {
        labels << label->text();
        // Hidden or empty labels are not measured, but the texts of hidden ones still go into the
        // list for the check below.
        if (label->isVisible() && !label->text().isEmpty()) {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
    }
    for (QPushButton* button : w->findChildren<QPushButton*>()) {
        if (button->isVisible()) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        }
    }
    for (const char* text : {"Cliente:", "Banco:", "Pagado con:", "Referencia:", "Importe:", "Fecha:"})
        EXPECT_TRUE(labels.contains(text)) << text;
    // Grid headers are not QLabels, so the loop above misses them and one is read from the model.
    EXPECT_EQ(w->grid()->model()->headerData(6, Qt::Horizontal).toString(), "Cuenta GL C.");
    // Unset in a normal run, and then no pictures are written.
    const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT");
    if (!path.isEmpty())
        w->grab().save(path + "-arpayment.png");

    TfrmARPaymentInv& picker = TfrmARPaymentInv::instance();
    // The picker is a shared instance, so its table is refreshed to show the invoice added by this
    // test.
    picker.tblARInv.refresh();
    picker.show();
    QApplication::processEvents();
    EXPECT_EQ(picker.windowTitle(), "Factura");
    if (!path.isEmpty())
        picker.grab().save(path + "-arpaymentinv.png");
    picker.hide();
}

VORLIX_BOTH_BACKENDS(ARPaymentSpanish);

}  // namespace
}  // namespace vorlix::receivables
