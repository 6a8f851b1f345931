// The AR reports wizard and its reports in Spanish. With VORLIX_SCREENSHOT set
// the wizard's two pages are saved as pictures and each report as a PDF beside them.
#include "receivables/reports/ARReportsForm.h"
#include "report/engine/Report.h"
#include "report/output/PdfExport.h"
#include "report_fixture.h"
#include "shell/services/RangeDateEdit.h"
#include "ui/language/Translate.h"

#include "support/TestDatabase.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>

namespace vorlix::receivables {
namespace {

// The rows go in first and the language changes last. The destructor switches back to English
// because the setting is global and outlives the test.
class ARReportsSpanish : public test::ReceivablesReportTest {
  protected:
    ARReportsSpanish() {
        addCompanyRow().post();
        customer(1, "1001", "Distribuidora Norte");
        customer(2, "1002", "Papelería Sur del Atlántico S.A.", 2);
        invoice(1, 1, "F-1001", QDate(2025, 3, 5), 1250.5);
        invoice(2, 2, "F-2001", QDate(2025, 1, 10), 98765.43);
        payment(10, 1, QDate(2025, 3, 20), 1000, true, "000101");
        // The 995 paid and the discount of 5 use up the whole payment of 1000, leaving 1250.50 -
        // 1000 = 250.50 open on F-1001.
        apply(1, 10, 995, 5);
        ui::setLanguage("es");
    }
    ~ARReportsSpanish() override { ui::setLanguage("en"); }
};

TEST_P(ARReportsSpanish, WizardAndReportsAreTranslated) {
    // Empty unless the variable is set, in which case its value is the start of each file name.
    // The checks run either way.
    const QString keep = qEnvironmentVariable("VORLIX_SCREENSHOT");
    TfrmARReports wizard;
    // Stands in for the preview window and simply drops the report it is given.
    wizard.preview = [](std::unique_ptr<report::Report>) {};
    wizard.show();
    QApplication::processEvents();
    EXPECT_EQ(wizard.lboReports->item(3)->text(), "Estados de cuenta - Historial de la cuenta");
    if (!keep.isEmpty())
        wizard.grab().save(keep + "-list.png");
    wizard.lboReports->setCurrentRow(0);
    wizard.btnNextClick();
    QApplication::processEvents();
    QStringList labels;
    for (auto* label : wizard.findChildren<QLabel*>())
        labels << label->text();
    for (const char* text : {"Saldo mín.:", "Días mín.:", "Vendedor:"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    if (!keep.isEmpty())
        wizard.grab().save(keep + "-options.png");

    // Each pass starts with Back, which relies on the wizard already showing the options page, as
    // it does after the Next click above. The order Back, choose, Next must hold for the following
    // passes too.
    for (int number = 0; number < 5; ++number) {
        wizard.btnBackClick();
        wizard.lboReports->setCurrentRow(number);
        wizard.btnNextClick();
        wizard.editAsOfDate->setDate(QDate(2025, 6, 30));
        // The generator works on this report by reference, so the report has to be declared first
        // and stay alive until the document has been checked and saved.
        std::unique_ptr<report::Report> rpt = wizard.prepareReport();
        report::ReportGenerator generator(*rpt, QDateTime(QDate(2025, 7, 1), QTime(9, 30)));
        generator.run();
        if (number == 2) {
            EXPECT_TRUE(generator.document().pageText(0).startsWith("Historial CxC"));
        }
        // "invoices" is a word of the English history totals, so finding it would mean that text
        // was left untranslated.
        EXPECT_FALSE(generator.document().pageText(0).contains("invoices")) << number;
        // The as-of caption and the "Printed at" footer name months in Spanish.
        const QString text = generator.document().pageText(0);
        // Only the first two reports, the aged ones, are checked for the as-of caption.
        if (number < 2) {
            EXPECT_TRUE(text.contains("Al 30 jun 2025")) << number;
        }
        // The comparison is case-sensitive: the Spanish "jun" and "jul" pass, while the English
        // "Jun" of the as-of date or "Jul" of the printing date fails.
        EXPECT_FALSE(text.contains("Jun") || text.contains("Jul")) << number;
        if (!keep.isEmpty())
            report::writePdf(generator.document(), keep + QString("-report%1.pdf").arg(number));
    }
}

VORLIX_BOTH_BACKENDS(ARReportsSpanish);

}  // namespace
}  // namespace vorlix::receivables
