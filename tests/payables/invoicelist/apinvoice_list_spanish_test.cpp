// The AP invoice list and its dialogs in Spanish: captions translated, no
// button or label narrower than its text. VORLIX_SCREENSHOT=/tmp/x keeps
// x-apinvoices*.png to look at.
#include "apinvoice_list_fixture.h"

#include "payables/invoicelist/APInvoiceChequesForm.h"
#include "payables/invoicelist/APInvoicesFilterForm.h"
#include "payables/invoicelist/APInvoicesFindForm.h"
#include "ui/language/Translate.h"

#include <QAbstractButton>
#include <QLabel>

namespace vorlix::payables {
namespace {

// Opens the list, its filter and find dialogs and the payments window in Spanish, and compares
// titles and widget widths. Each window goes through expectNothingCut(), which shows it, lets the
// layout settle and measures it. The language is set before the first window is built.
class APInvoiceListSpanish : public test::APInvoiceListTest {
  protected:
    // The language outlives the test, so English is put back for whatever runs next in this
    // process.
    ~APInvoiceListSpanish() override { ui::setLanguage("en"); }
    static void expectNothingCut(QWidget& w, const char* shot) {
        w.show();
        // Widths mean nothing until the layout has run, which needs the window shown and its
        // events handled.
        QApplication::processEvents();
        for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
            if (b->isVisible() && !b->text().isEmpty()) {
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            }
        }
        for (QLabel* l : w.findChildren<QLabel*>()) {
            if (l->isVisible() && !l->text().isEmpty()) {
                // Labels are held to the minimum hint, because a wrapping label may rightly be
                // narrower than its preferred size.
                EXPECT_GE(l->width(), l->minimumSizeHint().width()) << l->text().toStdString();
            }
        }
        // Pictures are saved only when the variable is set; the checks above do not depend on it.
        if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty())
            w.grab().save(path + "-" + shot + ".png");
    }
};

TEST_P(APInvoiceListSpanish, WindowsAreTranslatedAndNothingIsCut) {
    addListed(1, 10005, "F-100", 1234.5, 1234.5, "Electricidad marzo");
    // 80 less the payment of 50 leaves 30 owing, so this invoice stays in the outstanding view and
    // can be located below.
    addListed(2, 10006, "F-101", 80, 30, "Agua", QDate(2021, 3, 2), true);
    insert("APCheq", {{"ChequeID", 7},
                      {"VendorID", 10006},
                      {"ChequeDate", QDate(2021, 4, 1)},
                      {"ChequeAmount", money(50)},
                      {"PaidBy", 2}});
    // This row ties payment 7 to invoice 2, giving the payments window something to list.
    insert("APInvChq", {{"APInvoiceID", 2}, {"ChequeID", 7}, {"Seq", 1}, {"PaymentAmount", money(50)}});
    ui::setLanguage("es");
    TfrmAPInvoices& l = open();
    l.resetFromMenu(false);
    EXPECT_EQ(l.windowTitle(), "Facturas AP (pendientes)");
    expectNothingCut(l, "apinvoices");

    TfrmAPInvoicesFilter& filter = *l.filterDialog();
    EXPECT_EQ(filter.windowTitle(), "Filtro de facturas AP");
    expectNothingCut(filter, "apinvoicesfilter");
    filter.hide();
    TfrmAPInvoicesFind& find = *l.findDialog();
    EXPECT_EQ(find.windowTitle(), "Buscar factura");
    expectNothingCut(find, "apinvoicesfind");
    find.hide();

    l.tblAPInv.locate({"APInvoiceID"}, {2});
    l.mnuChequesClick();
    const auto payments = windowsOf<TfrmAPInvoiceCheques>();
    ASSERT_EQ(payments.size(), 1);
    EXPECT_EQ(payments[0]->windowTitle(), "Pago(s) de la factura F-101");
    expectNothingCut(*payments[0], "apinvoicecheques");
}

VORLIX_BOTH_BACKENDS(APInvoiceListSpanish);

}  // namespace
}  // namespace vorlix::payables
