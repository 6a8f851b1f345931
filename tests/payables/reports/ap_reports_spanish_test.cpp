// The AP reports wizard and its reports in Spanish. With VORLIX_SCREENSHOT set
// the wizard is saved as a picture and each report as a PDF beside it.
#include "ap_reports_fixture.h"

#include "payables/reports/APReportsForm.h"
#include "report/engine/Report.h"
#include "report/output/PdfExport.h"
#include "shell/services/RangeDateEdit.h"
#include "ui/language/Translate.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>

namespace vorlix::payables {
namespace {

// Builds a small company with vendors in two currencies, then walks the wizard through its six
// reports in Spanish and reads the titles from the rendered pages. The constructor switches the
// language after the rows are in and before the test creates the wizard, and the destructor
// switches it back. Each round of the loop goes back to the list, picks a report, moves on to its
// inputs and renders what prepareReport returns.
class APReportsSpanish : public test::APReportsTest {
  protected:
    APReportsSpanish() {
        addVendor(1, "1001", "Suministros Norte");
        addVendor(2, "1002", "Papelería Sur del Atlántico S.A.", {}, false, 2);
        // With a rate other than 1, converted and plain amounts can be told apart: domesticAmount
        // would turn 98765.43 into 123456.79.
        exec("UPDATE Currency SET ExchangeRate = 1.25 WHERE CurrencyID = 2");
        insert("Bank", {{"BankID", 1}, {"BankName", "Banco Central"}});
        addInvoice({1, 1, "F-1001", QDate(2024, 3, 5), 1250.5});
        // Unposted and owing in full, next to a posted invoice settled by the cheque below and a
        // posted one that is still open.
        addInvoice({2, 1, "F-1002", QDate(2024, 5, 20), 300, false, 300});
        addInvoice({3, 2, "F-2001", QDate(2024, 1, 10), 98765.43, true, 98765.43});
        addPayment(1, 1, QDate(2024, 3, 20), 1, 1250.5, true, "000101");
        ui::setLanguage("es");
    }
    // The language outlives the fixture, and a destructor resets it even when an ASSERT has ended
    // the test early.
    ~APReportsSpanish() override { ui::setLanguage("en"); }
};

TEST_P(APReportsSpanish, WizardAndReportsAreTranslated) {
    const QString keep = qEnvironmentVariable("VORLIX_SCREENSHOT");
    TfrmAPReports wizard;
    // Takes the place of the real preview and drops any report handed to it, so no preview window
    // can open.
    wizard.preview = [](std::unique_ptr<report::Report>) {};
    wizard.show();
    QApplication::processEvents();
    EXPECT_EQ(wizard.lboReports->item(0)->text(), "Cuentas a Pagar Abiertas");
    wizard.lboReports->setCurrentRow(3);
    wizard.btnNextClick();
    QApplication::processEvents();
    QStringList labels;
    // findChildren also returns labels that are hidden, so this checks the wording and not what is
    // on view.
    for (auto* label : wizard.findChildren<QLabel*>())
        labels << label->text();
    for (const char* text : {"Fecha desde:", "Fecha hasta:", "Proveedor:"})
        EXPECT_TRUE(labels.contains(text)) << text;
    if (!keep.isEmpty())
        wizard.grab().save(keep + "-wizard.png");

    const char* titles[] = {"Cuentas a Pagar Abiertas", "Antigüedad de Cuentas a Pagar",
                            "Resumen Antigüedad Cuentas a Pagar", "Historial CxP", "Registro de Cheques",
                            "Registro Factura Compra"};
    for (int number = 0; number < 6; ++number) {
        // The wizard stands on the inputs of the previous choice, at first those of report 3
        // chosen above, so each round has to return to the list first.
        wizard.btnBackClick();
        wizard.lboReports->setCurrentRow(number);
        wizard.btnNextClick();
        wizard.editAsOfDate->setDate(QDate(2024, 6, 30));
        // The generator holds on to this report by reference; declared first, the report is
        // destroyed after it.
        std::unique_ptr<report::Report> rpt = wizard.prepareReport();
        report::ReportGenerator generator(*rpt, QDateTime(QDate(2024, 7, 1), QTime(9, 30)));
        generator.run();
        EXPECT_TRUE(generator.document().pageText(0).startsWith(QString::fromUtf8(titles[number]))) << number;
        // The as-of date, in the wizard and on the aging reports, names the month in Spanish.
        if (!wizard.editAsOfDate->edit->hasFocus()) {  // a focused edit shows the typed form
            EXPECT_EQ(wizard.editAsOfDate->edit->text(), "30 jun 24");
        }
        // Rows 1 and 2 of the list are the two aging reports.
        if (number == 1 || number == 2) {
            EXPECT_TRUE(generator.document().pageText(0).contains("Al 30 jun 2024")) << number;
        }
        if (!keep.isEmpty())
            report::writePdf(generator.document(), keep + QString("-report%1.pdf").arg(number));
    }
}

VORLIX_BOTH_BACKENDS(APReportsSpanish);

}  // namespace
}  // namespace vorlix::payables
