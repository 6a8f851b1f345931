// The invoices list, its filter and find dialogs and the payments view in
// Spanish. VORLIX_SCREENSHOT=/tmp/x keeps x-<window>.png to look at.
#include "invoice_list_fixture.h"

#include "receivables/invoicelist/ARInvoicePaymentsForm.h"
#include "receivables/invoicelist/ARInvoicesFilterForm.h"
#include "receivables/invoicelist/ARInvoicesFindForm.h"
#include "receivables/invoicelist/ARInvoicesForm.h"
#include "ui/language/Translate.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenuBar>
#include <QRadioButton>

namespace vorlix::receivables {
namespace {

// Opens each window with Spanish switched on and compares titles and captions with the expected
// texts. The language is shared by the whole program, so the fixture sets it before a test creates
// its windows and puts English back afterwards; without that, later tests would meet Spanish
// texts.
class InvoiceListSpanish : public test::InvoiceListTest {
  protected:
    InvoiceListSpanish() { ui::setLanguage("es"); }
    ~InvoiceListSpanish() override { ui::setLanguage("en"); }
    static void keep(QWidget& w) {
        w.show();
        // Pending layout and paint events are handled first, so that the picture shows the
        // finished window. Without the variable the window is only shown.
        QApplication::processEvents();
        const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT");
        if (!path.isEmpty())
            w.grab().save(path + "-" + w.objectName() + ".png");
    }
};

TEST_P(InvoiceListSpanish, WindowsShowTheirSpanishTexts) {
    addInvoice(1, "1234", 100, true);
    exec("UPDATE Customer SET Phone = '555-0100' WHERE CustomerID = 1");
    insert("ARPmt", {{"PaymentID", 9}, {"ChequeNo", "C9"}, {"CustomerID", 1}, {"ChequeAmount", money(250)},
                     {"PaymentDate", QDate(2026, 3, 1)}, {"PaidBy", 2}});
    // Only 30 of the cheque's 250 belongs to this invoice; the payments view needs this link to
    // have a row.
    insert("ARInvPmt", {{"ARInvoiceID", 1}, {"PaymentID", 9}, {"Seq", 1}, {"PaymentAmount", money(30)}});
    TfrmARInvoices list;
    list.mnuOutstanding->trigger();
    keep(list);
    EXPECT_EQ(list.windowTitle(), "Facturas de CxC (Pendientes)");
    EXPECT_EQ(list.chkOutstanding->text(), "Pendientes");
    TfrmARInvoicesFilter* filter = list.filterDialog();
    keep(*filter);
    EXPECT_EQ(filter->windowTitle(), "Filtro de facturas de CxC");
    EXPECT_EQ(filter->optPostedAll->text(), "Todas");  // the invoices; the payments' filter says "Todos"
    TfrmARInvoicesFind* find = list.findDialog();
    keep(*find);
    EXPECT_EQ(find->windowTitle(), "Buscar factura");
    // Declared after the list, which is its parent, so it is destroyed first and the parent does
    // not delete it a second time.
    TfrmARInvoicePayments payments(1, "1234", &list);
    keep(payments);
    EXPECT_EQ(payments.windowTitle(), "Pago(s) de la factura 1234");
    payments.close();
}

VORLIX_BOTH_BACKENDS(InvoiceListSpanish);

}  // namespace
}  // namespace vorlix::receivables
