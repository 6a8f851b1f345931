// The printed invoice and its two dialogs in Spanish. VORLIX_SCREENSHOT=/tmp/x
// keeps x-invoice-<language>.pdf and x-<dialog>-<language>.png to look at.
#include "print_fixture.h"

#include "platform/ProfileFile.h"
#include "receivables/print/ARInvoicePrintData.h"
#include "receivables/print/ARInvoiceReport.h"
#include "receivables/print/ARInvoiceSetupForm.h"
#include "receivables/print/ARInvoicesPrintForm.h"
#include "report/engine/ReportGenerator.h"
#include "report/output/PdfExport.h"
#include "ui/language/Translate.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

namespace vorlix::receivables {
namespace {

// Prints one full invoice into a document in memory, first in English and then in Spanish, and
// searches the Spanish page text for the expected words. Settings, data and report are built anew
// for each print, because headings take the language that is set when they are read. With the
// screenshot variable set, the same documents and the two dialogs are also written to disk.
class PrintSpanish : public test::PrintTest {
  protected:
    // The language holds for the whole process, so it goes back to English even when an assertion
    // ends the test early.
    ~PrintSpanish() override { ui::setLanguage("en"); }

    // A two-page invoice with every part filled: logo, ship-to, two taxes, notes, payments and messages.
    void addFullInvoice() {
        insert("Tax", {{"TaxID", 2},
                       {"TaxName", "QST Quebec"},
                       {"Rate", 9.975},
                       {"TaxCode", "Q"},
                       {"TaxDescription", "QST"},
                       {"TaxGLAccountID", 1}});
        exec(
            "UPDATE Customer SET AddressLine2 = 'Suite 400', ShipToName = 'Acme Warehouse', "
            "ShipToAddressLine1 = '9 Dock Rd', ShipToCity = 'Hamilton', ShipToStateProv = 'ON', "
            "CustomerMessage = 'Thank you for your order. Deliveries are made on Tuesdays and Fridays before "
            "noon.' "
            "WHERE CustomerID = 1");
        // The amounts agree: 100.00 plus 7 % tax is 107.00, and 50 paid leaves 57 owing. The
        // second tax's code and rate are set without changing these.
        addPrintInvoice(
            1, "1001",
            "PaidAmount = 50, Owing = 57, Tax2ID = 2, Tax2Code = 'Q', Tax2Rate = 9.975, DiscPC = 2, "
            "DiscDays = 10, PurchaseOrderNo = 'PO-2026-000123'");
        for (int seq = 1; seq <= 30; ++seq)
            addPrintLine(1, seq, seq % 4 + 1, 12.5 * seq,
                         seq % 7 == 0 ? "Colour: blue\nSize: large" : QString());
    }
    InvoiceLayoutSettings spanishReadySettings() {
        InvoiceLayoutSettings s = layoutSettings();
        const QTemporaryDir dir;
        // The new directory holds no Vorlix.ini, so the fixture's fixed English headings are
        // replaced by the default words in the current language.
        s.headings = InvoiceHeadings::read(platform::ProfileFile(dir.filePath("Vorlix.ini")));
        s.company.message = "All amounts in Canadian dollars.\nThank you for your business.";
        QImage logo(120, 120, QImage::Format_RGB32);
        logo.fill(QColor(30, 90, 160));
        s.company.logo = logo;
        return s;
    }
    report::ReportDocument print(const InvoiceLayoutSettings& s) {
        // The empty path leaves the terms words on their defaults too.
        ARInvoicePrintData data(db(), TermsWords::read(platform::ProfileFile(QString())));
        data.open();
        TrptARInvoice report(data, s);
        report::ReportGenerator generator(report);
        generator.run();
        // Returned by value, since the generator and the report end with this method.
        return generator.document();
    }
    void keep(const report::ReportDocument& document, const QString& language) {
        const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT");
        if (path.isEmpty())
            return;
        report::writePdf(document, path + "-invoice-" + language + ".pdf");
        // The dialogs are made at this point, after the caller has set the language, so their
        // captions match the document.
        TfrmARInvoicesPrint batch(nullptr, std::nullopt);
        TfrmARInvoiceSetup setup;
        for (QWidget* w : {static_cast<QWidget*>(&batch), static_cast<QWidget*>(&setup)}) {
            w->show();
            // Lets the shown window lay itself out and paint before it is grabbed.
            QApplication::processEvents();
            w->grab().save(path + "-" + w->objectName() + "-" + language + ".png");
        }
    }
};

TEST_P(PrintSpanish, HeadingsTotalsAndTermsAreTranslated) {
    addFullInvoice();
    keep(print(spanishReadySettings()), "en");

    ui::setLanguage("es");
    // The settings are built again, because the earlier ones already hold English headings.
    const report::ReportDocument document = print(spanishReadySettings());
    ASSERT_EQ(document.pageCount(), 2);
    const QString first = document.pageText(0), second = document.pageText(1);
    // Either page will do, as the headings and the totals need not fall on the same one.
    for (const char* text :
         {"Factura", "Vendido a", "Enviar a", "N.º de factura", "Cantidad", "Precio unitario",
          "Importe de la factura", "Importe pagado", "Saldo pendiente", "Condiciones: 2% 10   Neto 30"})
        EXPECT_TRUE(first.contains(text) || second.contains(text)) << text;
    EXPECT_TRUE(second.contains("Página 2")) << second.toStdString();
    EXPECT_TRUE(second.contains("\nQST\n")) << second.toStdString();  // Quebec: no rate
    keep(document, "es");
}

VORLIX_BOTH_BACKENDS(PrintSpanish);

}  // namespace
}  // namespace vorlix::receivables
