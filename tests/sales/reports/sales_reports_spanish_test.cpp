// The sales reports wizard and its reports in Spanish: captions fit on every
// options page; a report's pages go to PDF and to a sheet.
// VORLIX_SCREENSHOT=/tmp/x keeps x-wizard-<n>.png of a few options pages and
// x-report-<n>.png of the first page of layouts A (1), B (6), C (3) and the register (0).
#include "report/engine/ReportGenerator.h"
#include "report/output/PagePainter.h"
#include "report/output/PdfExport.h"
#include "report/output/XlsxExport.h"
#include "sales/reports/SalesReportLaunch.h"
#include "sales/reports/SalesReportsForm.h"
#include "sales/sales_fixture.h"
#include "ui/language/Translate.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>

namespace vorlix::sales {
namespace {

// Runs the wizard and four of its reports in Spanish and checks that visible captions have the
// width they need and that generated pages arrive in files that are not empty. The language is
// switched before a test body builds its window or report, and set back to English afterwards,
// because the setting outlives the test and others compare English captions. One test walks
// through live widgets page by page; the other takes each report through the generator to a
// document that is then exported. Pictures are written only if shots is not empty, and no
// expectation depends on them.
class SalesReportsSpanish : public test::SalesTest {
  protected:
    void SetUp() override { ui::setLanguage("es"); }
    void TearDown() override { ui::setLanguage("en"); }
    const QString shots = qEnvironmentVariable("VORLIX_SCREENSHOT");
};

TEST_P(SalesReportsSpanish, OptionsPagesShowWholeCaptions) {
    TfrmSalesReports wizard;
    wizard.show();
    QApplication::processEvents();
    EXPECT_EQ(wizard.windowTitle(), "Informes de ventas");
    EXPECT_EQ(wizard.lboReports->item(6)->text(), "Ventas por cliente");
    for (int number = 0; number < 14; ++number) {
        wizard.lboReports->setCurrentRow(number);
        wizard.btnNextClick();
        // Lets pending show and layout events run, so that visibility and widths below belong to
        // this report's page.
        QApplication::processEvents();
        for (auto* label : wizard.findChildren<QLabel*>()) {
            // findChildren also returns the controls of the hidden page and of rows this report
            // does not use; their sizes say nothing about this page.
            if (label->isVisible()) {
                EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->text().toStdString();
                EXPECT_LE(label->geometry().right(), wizard.width()) << label->text().toStdString();
            }
        }
        for (auto* button : wizard.findChildren<QAbstractButton*>()) {
            if (button->isVisible() && !button->text().isEmpty()) {
                EXPECT_GE(button->width(), button->minimumSizeHint().width()) << button->text().toStdString();
            }
        }
        if (!shots.isEmpty() && (number == 0 || number == 6 || number == 13))
            wizard.grab().save(shots + QString("-wizard-%1.png").arg(number));
        // The next round must start from the list: on the options page btnNextClick would start a
        // preview instead of opening the options.
        wizard.btnBackClick();
    }
}

TEST_P(SalesReportsSpanish, ReportsGoToPdfAndSheet) {
    QTemporaryDir out;
    SalesReportChoice choice;
    choice.glPeriod = 4;
    choice.glYear = 2021;
    for (int number : {0, 1, 3, 6}) {
        auto report = prepareSalesReport(number, choice, db(), false);
        // A fixed print time keeps the pages the same from run to run.
        report::ReportGenerator generator(*report, QDateTime(QDate(2026, 12, 16), QTime(9, 30)));
        generator.run();
        const report::ReportDocument& document = generator.document();
        const QString pdf = out.filePath(QString("r%1.pdf").arg(number));
        const QString sheet = out.filePath(QString("r%1.xlsx").arg(number));
        report::writePdf(document, pdf);
        report::writeXlsx(document, sheet);
        EXPECT_GT(QFileInfo(pdf).size(), 0) << number;
        EXPECT_GT(QFileInfo(sheet).size(), 0) << number;
        if (number == 1) {
            EXPECT_TRUE(document.pageText(0).contains("Totales del informe:")) << document.pageText(0).toStdString();
        }
        if (!shots.isEmpty()) {
            // Four pixels per millimetre, the same factor paintPage gets below; the two must
            // change together or the page would not fill the picture. A page of 210 x 297 mm
            // becomes 840 x 1188 pixels.
            const QSizeF size = document.pageSetup.pageSizeMm() * 4;
            QImage image(size.toSize(), QImage::Format_RGB32);
            // A new QImage has undefined contents, so the paper colour has to be filled in first.
            image.fill(Qt::white);
            QPainter painter(&image);
            report::paintPage(painter, document.pages.front(), 4);
            // Ends painting on the image before it is saved, as the painter itself lives until the
            // end of the block.
            painter.end();
            image.save(shots + QString("-report-%1.png").arg(number));
        }
    }
}

VORLIX_BOTH_BACKENDS(SalesReportsSpanish);

}  // namespace
}  // namespace vorlix::sales
