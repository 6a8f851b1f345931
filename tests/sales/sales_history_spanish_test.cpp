// The sales history window and its filter in Spanish: captions and buttons
// fit. VORLIX_SCREENSHOT=/tmp/x keeps x-history.png, x-filter.png and the
// printed list's first page x-report.png to look at.
#include "sales_fixture.h"

#include "ledger/inquiry/GLFilterNumberBox.h"
#include "report/engine/ReportGenerator.h"
#include "report/output/PagePainter.h"
#include "sales/SalesRegistration.h"
#include "sales/history/SalesHistoryFilterForm.h"
#include "sales/history/SalesHistoryForm.h"
#include "sales/history/SalesHistoryReport.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPainter>

namespace vorlix::sales {
namespace {

// Checks that the Spanish texts of the sales history window and its filter fit their controls. The
// test switches the language, confirms a filter to get the history window, then measures the
// visible buttons and labels of both windows. With the screenshot variable set it also saves
// pictures of them and of the report's first page.
class SalesHistorySpanish : public test::SalesTest {};

TEST_P(SalesHistorySpanish, TextsAreTranslatedAndNotCut) {
    ui::setLanguage("es");
    registerSales();
    auto& filter = ui::singleInstance<TfrmSalesHistoryFilter>("frmSalesHistoryFilter");
    filter.year->setValue(2021);
    // OK creates the history window, so the registry lookup below finds nothing before this call.
    filter.btnOKClick();
    auto* history = qobject_cast<TfrmSalesHistory*>(ui::windowRegistry().find("frmSalesHistory"));
    ASSERT_NE(history, nullptr);
    // OK hid the dialog. It is shown again because the checks below skip invisible controls, and
    // the pending events are run so that the layouts have given the controls their widths.
    filter.show();
    QApplication::processEvents();
    EXPECT_EQ(history->windowTitle(), "Historial de ventas (filtrado)");
    EXPECT_EQ(filter.windowTitle(), "Filtro del historial de ventas");
    const std::pair<QWidget*, const char*> windows[] = {{history, "history"}, {&filter, "filter"}};
    for (const auto& [window, name] : windows) {
        for (auto* button : window->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && !button->text().isEmpty()) {
                EXPECT_GE(button->width(), button->minimumSizeHint().width())
                    << name << " " << button->text().toStdString();
            }
        }
        for (auto* label : window->findChildren<QLabel*>()) {
            if (label->isVisible()) {
                EXPECT_GE(label->width(), label->minimumSizeHint().width())
                    << name << " " << label->text().toStdString();
            }
        }
        if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty())
            window->grab().save(path + "-" + name + ".png");
    }
    if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty()) {
        TrptSalesHistory report(db(), false);
        report.openWith(history->qryARInvDet);
        report::ReportGenerator generator(report);
        generator.run();
        // Four pixels per millimetre, the same scale that paintPage() gets below: an A4 page of
        // 210 x 297 mm would give 840 x 1188 pixels.
        const QSizeF size = generator.document().pageSetup.pageSizeMm() * 4;
        QImage image(size.toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        report::paintPage(painter, generator.document().pages.front(), 4);
        // The painter has to let go of the image before it is saved.
        painter.end();
        image.save(path + "-report.png");
    }
    // The language setting outlives this test, so English is put back for the tests after it.
    ui::setLanguage("en");
}

VORLIX_BOTH_BACKENDS(SalesHistorySpanish);

}  // namespace
}  // namespace vorlix::sales
