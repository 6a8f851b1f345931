// The aged receivables and the statements in Spanish. VORLIX_SCREENSHOT=/tmp/x
// keeps x-<layout>.pdf of each to look at.
#include "receivables/reports/ARStatementsInvReport.h"
#include "receivables/reports/ARStatementsReport.h"
#include "receivables/reports/AgedReceivablesReport.h"
#include "report/output/PdfExport.h"
#include "report_fixture.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {
namespace {

// Builds one small set of books for all four layouts: an invoice paid in part with a discount, a
// credit note and a second customer. The test runs once on each backend with this same data.
class ReportsSpanish : public test::ReceivablesReportTest {
  protected:
    ReportsSpanish() {
        // The language belongs to the whole process and not to a report, so it is set before any
        // report is built and the destructor has to put it back.
        ui::setLanguage("es");
        settings.company.name = "Distribuciones del Norte S.A.";
        settings.company.addressLine1 = "Av. Principal 120";
        settings.company.phone = "555-0100";
        QImage logo(90, 90, QImage::Format_RGB32);
        logo.fill(QColor(30, 90, 160));
        settings.company.logo = logo;
        customer(1, "C1", "Ferretería Alfa", 2, 500);
        customer(2, "C2", "Comercial Beta");
        invoice(1, 1, "A-1", QDate(2026, 1, 10), 900, true, {}, "Materiales");
        payment(10, 1, QDate(2026, 2, 1), 300);
        // The 290 paid and the 10 discount together use up the payment of 300 and leave 600 of
        // A-1's 900 open, so the invoice stays on the unpaid statement with its payment line below
        // it.
        apply(1, 10, 290, 10);
        // The negative amount without a description makes the history print the translated default
        // text for a credit note.
        invoice(2, 1, "NC-1", QDate(2026, 3, 20), -40);
        invoice(3, 2, "B-1", QDate(2026, 2, 25), 120);
    }
    // Without this, later tests in the same process would read Spanish texts where they expect
    // English ones.
    ~ReportsSpanish() override { ui::setLanguage("en"); }

    // Joins the text of all pages, so the checks find a text on whichever page it falls. The PDF
    // is only a by-product and takes no part in the checks.
    QString render(report::Report& report, const QString& name) {
        const report::ReportDocument document = generate(report);
        const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT");
        if (!path.isEmpty())
            report::writePdf(document, path + "-" + name + ".pdf");
        QStringList pages;
        for (int i = 0; i < document.pageCount(); ++i)
            pages << document.pageText(i);
        return pages.join('\n');
    }
    InvoiceLayoutSettings settings;
};

TEST_P(ReportsSpanish, EveryLayoutPrintsItsTextsTranslated) {
    const QDate asOf(2026, 3, 31);
    TrptAgedTrialBalance aged(db(), false);
    // The date has to be set before openQuery, in this and the other reports, as the query is
    // opened for that date.
    aged.AsOfDate = asOf;
    aged.openQuery();
    const QString agedText = render(aged, "aged");
    for (const char* text :
         {"Antigüedad de cuentas por cobrar", "Más de 30",
          "Totales del cliente (moneda local):", "Límite de crédito:", "Totales Informe (Moneda local):"})
        EXPECT_TRUE(agedText.contains(text)) << text << "\n" << agedText.toStdString();

    TrptAgedReceivablesSummary summary(db(), false);
    summary.AsOfDate = asOf;
    summary.openQuery();
    EXPECT_TRUE(render(summary, "aged-summary").contains("Moneda local:"));

    TrptARStatements history(db(), settings);
    history.AsOfDate = asOf;
    // DateFrom alone asks for the forward line here; the SQL gets no date conditions of its own,
    // unlike in the Statements tests. "Balance Forward" is expected in English among the Spanish
    // texts.
    history.DateFrom = QDate(2026, 2, 1);
    history.openQuery();
    const QString historyText = render(history, "statement-history");
    for (const char* text :
         {"Estado de cuenta", "Descripción/ Referencia", "Balance Forward", "Nota de crédito"})
        EXPECT_TRUE(historyText.contains(text)) << text << "\n" << historyText.toStdString();

    TrptARStatementsInv unpaid(db(), settings);
    unpaid.AsOfDate = asOf;
    unpaid.openQuery();
    const QString unpaidText = render(unpaid, "statement-unpaid");
    // The payment line is put together from translated words and amounts, and the amounts keep the
    // decimal point in Spanish too. The cheque number 123 is not given above; it comes from the
    // payment helper.
    for (const char* text : {"Vencimiento", "Cheque 123 pagado 290.00 descuento 10.00", "Total:"})
        EXPECT_TRUE(unpaidText.contains(text)) << text << "\n" << unpaidText.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, ReportsSpanish,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         test::backendName);

}  // namespace
}  // namespace vorlix::receivables
