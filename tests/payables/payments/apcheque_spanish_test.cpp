// The AP payment window and its invoice picker in Spanish.
// VORLIX_SCREENSHOT=/tmp/x keeps x-apcheque.png and x-appaymentinv.png to look at.
#include "../invoices/apinvoice_fixture.h"

#include "payables/payments/APChequeForm.h"
#include "payables/payments/APPaymentInvForm.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QLabel>

namespace vorlix::payables {
namespace {

class APChequeSpanish : public test::APInvoiceTest {
  protected:
    // The payment window is made with new and the test does not delete it, so the windows still
    // listed are deleted here, also after a failed ASSERT has ended the test early. The language
    // goes back to English last.
    ~APChequeSpanish() override {
        for (QWidget* w : ui::windowRegistry().windows())
            delete w;
        ui::setLanguage("en");
    }
};

TEST_P(APChequeSpanish, LabelsAreTranslatedAndNoneIsCut) {
    addVendor(1006, "1006", "Suministros Norte");
    insert("Bank", {{"BankID", 1}, {"BankName", "Banco Central"}, {"CurrencyID", 1}});
    // The invoice, the payment and its one line carry the same 1234.56, so the window opens on a
    // payment whose total agrees with its lines.
    addStoredInvoice(7, 1006, "F-2021-07", 1234.56, true);
    insert("APCheq", {{"ChequeID", 3},
                      {"ChequeNo", "1001"},
                      {"VendorID", 1006},
                      {"BankID", 1},
                      {"PaidBy", 2},
                      {"ChequeDate", QDate(2021, 3, 1)},
                      {"GLYear", 2021},
                      {"GLPeriod", 3},
                      {"ChequeAmount", money(1234.56)},
                      {"Posted", false}});
    insert("APInvChq", {{"APInvoiceID", 7}, {"ChequeID", 3}, {"Seq", 1}, {"PaymentAmount", money(1234.56)}});
    // Set before the window is built, so that its labels and caption come up in Spanish.
    ui::setLanguage("es");
    auto* w = new TfrmAPCheque;
    ASSERT_TRUE(w->startEdit(3));
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->windowTitle(), "Pago: Cheque 1001");
    QStringList labels;
    for (QLabel* label : w->findChildren<QLabel*>()) {
        labels << label->text();
        // Hidden labels may have had no layout and empty ones have no text to cut, so neither is
        // measured. Their texts are still collected for the list below.
        if (label->isVisible() && !label->text().isEmpty()) {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
    }
    for (const char* text : {"Proveedor:", "Banco:", "Pagado con:", "Fecha de pago:", "Importe del pago:"})
        EXPECT_TRUE(labels.contains(text)) << text;
    const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT");
    if (!path.isEmpty())
        w->grab().save(path + "-apcheque.png");

    TfrmAPPaymentInv& picker = TfrmAPPaymentInv::instance();
    // The picker is one shared instance, so its invoices are read again before it is shown; they
    // could date from before the inserts above.
    picker.tblAPInv.refresh();
    picker.show();
    QApplication::processEvents();
    EXPECT_EQ(picker.windowTitle(), "Factura");
    if (!path.isEmpty())
        picker.grab().save(path + "-appaymentinv.png");
    // Hidden rather than deleted, because the shared instance is not this test's to destroy.
    picker.hide();
}

VORLIX_BOTH_BACKENDS(APChequeSpanish);

}  // namespace
}  // namespace vorlix::payables
