// The invoice window in Spanish: translated caption, labels and buttons.
// VORLIX_SCREENSHOT=/tmp/x keeps x-frmARInvoice.png to look at.
#include "invoice_fixture.h"

#include "receivables/invoices/ARInvoiceForm.h"
#include "receivables/invoices/ARInvoiceNotesForm.h"
#include "receivables/invoices/ARInvoicePOSPmtForm.h"
#include "receivables/invoices/InvoicePopups.h"
#include "ui/Translate.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace vorlix::receivables {
namespace {

// ui::setLanguage changes a setting that outlives the window and the test, so this fixture adds
// only a destructor that puts English back, even after an ASSERT has left the test body early.
class InvoiceWindowSpanish : public test::InvoiceTest {
  protected:
    ~InvoiceWindowSpanish() override { ui::setLanguage("en"); }
};

TEST_P(InvoiceWindowSpanish, CaptionLabelsAndButtonsAreTranslated) {
    ui::setLanguage("es");
    addInvoice(7, "1234", 100.00);
    addLine(7, 1, 5, 2.0);
    auto* w = new TfrmARInvoice;
    ASSERT_TRUE(w->startEdit(7));
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->windowTitle(), "Factura 1234");
    QStringList labels, buttons;
    for (auto* label : w->findChildren<QLabel*>())
        labels << label->text();
    for (auto* button : w->findChildren<QPushButton*>())
        buttons << button->text();
    // The streamed text names the missing label, since the loop gives the same failure line for
    // all five.
    for (const char* text : {"Cliente:", "N.º de factura:", "Términos:", "Importe:", "Adeudado:"})
        EXPECT_TRUE(labels.contains(text)) << text;
    EXPECT_TRUE(buttons.contains("Aceptar e &imprimir"));
    EXPECT_EQ(w->termsText(), "Neto 0");
    const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT");
    if (!path.isEmpty())
        w->grab().save(path + "-frmARInvoice.png");
    TfrmARInvoicePOSPmt& payment = TfrmARInvoicePOSPmt::instance();
    // FormShow is called directly, so captions and contents are prepared without a modal loop that
    // would block the test.
    payment.FormShow();
    TfrmProfit& profit = TfrmProfit::instance();
    profit.FormShow(7, 0);
    TfrmCustPaymentSummary& summary = TfrmCustPaymentSummary::instance();
    summary.FormShow(1, QDate::currentDate());
    TfrmARInvoiceNotes& notes = TfrmARInvoiceNotes::instance();
    notes.FormShow("Primera línea", {});
    EXPECT_EQ(payment.windowTitle(), "Pago en caja");
    EXPECT_EQ(summary.windowTitle(), "Resumen de pagos");
    // The element type is spelled out because the four pointers have different classes and no
    // common type could be deduced. These dialogs come from instance(), so they are hidden
    // afterwards and not deleted, unlike the invoice window, which this test creates and deletes
    // itself.
    for (QDialog* popup : std::initializer_list<QDialog*>{&payment, &profit, &summary, &notes}) {
        popup->show();
        QApplication::processEvents();
        if (!path.isEmpty())
            popup->grab().save(path + "-" + popup->objectName() + ".png");
        popup->hide();
    }
    delete w;
}

VORLIX_BOTH_BACKENDS(InvoiceWindowSpanish);

}  // namespace
}  // namespace vorlix::receivables
