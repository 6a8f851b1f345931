// The sales charts wizard: the option rows of each chart, the rank window as
// the user meets it, Preview's hand-back and the charts read back from the
// window's Qt series, a failed build, and the Spanish pages.
#include "charts/ChartsRegistration.h"
#include "charts/SalesChartForm.h"
#include "charts/sales/SalesChartsForm.h"
#include "engine/Query.h"
#include "shell/services/RangeDateEdit.h"
#include "sales/selection/SalesSelectionControls.h"
#include "sales_chart_fixture.h"
#include "shell/lists/ChoiceEdit.h"
#include "support/company/MouseClicks.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPieSeries>
#include <QPushButton>

namespace vorlix::charts {
namespace {

// Drives the wizard as a user would: pick a chart in the list, go to its options, press Preview,
// then read the values from the Qt series of the window that opens. SetUp shows and activates the
// wizard, because the focus checks need an active window. btnNextClick does double duty: on the
// list page it opens the options, and on the options page it builds the chart. After a successful
// Preview the wizard is back on the list, while a refusal or a failure leaves it on the options.
class SalesChartsWizardTest : public test::SalesChartTest {
  protected:
    void SetUp() override {
        wizard = std::make_unique<TfrmSalesCharts>();
        wizard->show();
        QApplication::setActiveWindow(wizard.get());
        QApplication::processEvents();
    }
    // The language is shared by the whole process, so it is put back for the tests that follow.
    // Chart windows are top-level widgets that outlive the Preview call, so they are removed here;
    // the wizard goes later, with the fixture's own members and before the base fixture.
    void TearDown() override {
        ui::setLanguage("en");
        QList<TfrmSalesChart*> charts;  // collected first: a chart takes its menus with it
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* chart = qobject_cast<TfrmSalesChart*>(w))
                charts << chart;
        qDeleteAll(charts);
    }
    // The row is the enum value, so the list has to keep the order of SalesChart. Call this on the
    // list page: from the options page the same button would run Preview, so tests press Back
    // first.
    void choose(SalesChart chart) {
        wizard->lboReports->setCurrentRow(int(chart));
        wizard->btnNextClick();
        QApplication::processEvents();
    }
    // Totals fall in customer order, 1200.50, 950, 640 and 310.25, so rank and customer id agree.
    // The first and last customers spell Canada differently and must merge in the country charts,
    // at 1510.75.
    void fourCustomers() {
        customer(2, "Beta", "Peru");
        customer(3, "Gamma", "Chile");
        customer(4, "Delta", "CANADA");
        sale({2024, 1, 5}, 1200.50);
        sale({2024, 1, 6}, 950, 2);
        sale({2024, 2, 7}, 640, 3);
        sale({2024, 2, 8}, 310.25, 4);
    }
    // The log grows through the whole test, so callers look at the last entry or at the size.
    QStringList messages() { return company.dialogs().log(); }
    std::unique_ptr<TfrmSalesCharts> wizard;
};

TEST_P(SalesChartsWizardTest, EachChartShowsItsRowsAndFocus) {
    auto& w = *wizard;
    registerCharts();
    EXPECT_TRUE(ui::windowRegistry().hasWindow("frmSalesCharts"));
    EXPECT_EQ(w.lboReports->count(), 12);
    EXPECT_EQ(w.lboReports->item(6)->text(), QString::fromUtf8("Ventas por Año"));

    w.lboReports->setCurrentRow(int(SalesChart::TopItems));
    // A double click has to do the work of Next. The signal is emitted by hand with the current
    // item, so the row is set beforehand.
    Q_EMIT w.lboReports->itemDoubleClicked(w.lboReports->currentItem());
    QApplication::processEvents();
    EXPECT_TRUE(w.PanelOptions->isVisible());
    EXPECT_EQ(w.btnNext->text(), "&Preview");
    EXPECT_EQ(w.lblReportTitle->text(), "Top Items");
    EXPECT_EQ(std::make_pair(w.editShowFrom->text(), w.editShowTo->text()),
              std::make_pair(QString("1"), QString("10")));
    EXPECT_TRUE(w.editShowFrom->isVisible());
    for (QWidget* shown : std::initializer_list<QWidget*>{
             w.controls->cboSalesman, w.controls->customer, w.controls->cboItemType,
             w.controls->cboItemSubtype, w.controls->editCountry, w.controls->dateFrom, w.controls->dateTo})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    // A chart that ranks items offers no item filter, while the other selectors stay available.
    EXPECT_FALSE(w.controls->item->isVisible());
    EXPECT_TRUE(w.controls->cboSalesman->hasFocus());

    // Each pass starts on the options page, hence Back before choose(). These charts rank
    // salesmen, so the salesman filter is hidden and focus moves on to the item type. They have no
    // rank window either.
    for (SalesChart chart : {SalesChart::ByMonthTopSalesmen, SalesChart::ByQuarterTopSalesmen}) {
        w.btnBackClick();
        choose(chart);
        EXPECT_TRUE(w.controls->cboItemType->hasFocus());
        EXPECT_FALSE(w.controls->cboSalesman->isVisible());
        EXPECT_FALSE(w.editShowFrom->isVisible());
    }
}

TEST_P(SalesChartsWizardTest, PreviewHandsBackWithTheFiltersKept) {
    fourCustomers();
    auto& w = *wizard;
    choose(SalesChart::TopCustomers);
    w.editShowFrom->setText("2");
    w.editShowTo->setText("3");
    w.controls->editCountry->setText("*");  // every country
    w.btnNextClick();
    ASSERT_NE(w.lastChart, nullptr);
    EXPECT_TRUE(w.PanelReports->isVisible());
    EXPECT_EQ(w.lboReports->currentRow(), int(SalesChart::TopCustomers));
    EXPECT_EQ(w.lastChart->Chart1->title(), "Top Customers 2 to 3");
    // Ranks 2 and 3 are Beta and Gamma; Ann above and Delta below the window go into the third pie
    // slice.
    ASSERT_EQ(w.lastChart->BarSeries[0]->count(), 2);
    EXPECT_EQ(w.lastChart->BarSeries[0]->at(0), 950);
    EXPECT_EQ(w.lastChart->BarSeries[0]->at(1), 640);
    ASSERT_EQ(w.lastChart->PieSeries->count(), 3);
    // The rest is summed before rounding: 1510.75 gives 1511, while rounding each part first would
    // give 1200 + 310 = 1510.
    EXPECT_EQ(w.lastChart->PieSeries->slices().at(2)->value(), 1511);  // 1,200.50 and 310.25
    EXPECT_EQ(w.lastChart->footLines(), QStringList{"Country: *"});

    // Preview left the wizard on the list with the same row current, so this Next reopens its
    // options.
    w.btnNextClick();  // the same chart again, as it was left
    EXPECT_EQ(w.editShowFrom->text(), "2");
    EXPECT_EQ(w.controls->editCountry->text(), "*");
    w.btnBackClick();
    choose(SalesChart::ByMonth);
    w.btnNextClick();
    ASSERT_NE(w.lastChart, nullptr);
    ASSERT_EQ(w.lastChart->LineSeries[0]->count(), 2);
    // The sum is 2150.50, and a half goes to the even neighbour, 2150.
    EXPECT_EQ(w.lastChart->LineSeries[0]->at(0).y(), 2150);  // January, Ann and Beta
    EXPECT_EQ(w.lastChart->LineSeries[0]->at(1).y(), 950);   // February, 640 and 310.25
    // A line without a colour of its own takes the theme's, at its width.
    EXPECT_NE(w.lastChart->LineSeries[0]->color(), QColor(Qt::black));
    EXPECT_EQ(w.lastChart->LineSeries[0]->pen().width(), 2);
}

TEST_P(SalesChartsWizardTest, ButtonsClickedWithTheMouseReadTheTypedDateOnce) {
    auto& w = *wizard;
    choose(SalesChart::ByMonth);
    QLineEdit& dateFrom = *w.controls->dateFrom->edit;
    // Real typing and a real click matter here: the click moves focus out of the field, so both
    // leaving it and the button could read the date. The impossible date must still be reported
    // just once.
    vorlix::test::typeThenClick(dateFrom, "31/02/24", *w.btnNext);
    ASSERT_EQ(messages().size(), 1) << messages().join('\n').toStdString();
    EXPECT_TRUE(messages()[0].startsWith("error: "));
    EXPECT_TRUE(dateFrom.hasFocus());
    EXPECT_EQ(w.lastChart, nullptr);

    // The day comes first, so this is 1 February 2024. Back takes the typed text over, and the
    // unchanged log size shows that no second error was raised.
    vorlix::test::typeThenClick(dateFrom, "01/02/24", *w.btnBack);  // read before going back
    EXPECT_EQ(w.controls->dateFrom->date(), QDate(2024, 2, 1));
    EXPECT_TRUE(w.PanelReports->isVisible());
    EXPECT_EQ(messages().size(), 1);
}

TEST_P(SalesChartsWizardTest, RankWindowRefusalsAndTheCountriesQuestion) {
    fourCustomers();
    auto& w = *wizard;
    choose(SalesChart::TopCountries);
    w.editShowFrom->setText("x");
    // The refusal puts focus on the field at fault and builds nothing, so the wizard is still on
    // the options page.
    w.btnNextClick();
    EXPECT_EQ(messages().last(), "error: 'x' is not a valid integer value");
    EXPECT_TRUE(w.editShowFrom->hasFocus());
    EXPECT_EQ(w.lastChart, nullptr);

    w.btnBackClick();
    choose(SalesChart::ByMonthTopCountries);
    w.editShowFrom->setText("1");
    w.editShowTo->setText("25");
    // The answer is set before the click because the question is asked inside btnNextClick. Cancel
    // keeps the options page open with focus on the upper rank, ready for a new number.
    company.dialogs().answer(ui::Answer::Cancel);
    w.btnNextClick();
    EXPECT_TRUE(messages().last().contains("Maximum 10 countries...\nShow from 1 to 10?"));
    EXPECT_TRUE(w.editShowTo->hasFocus());
    EXPECT_EQ(w.lastChart, nullptr);
    EXPECT_TRUE(w.PanelOptions->isVisible());

    company.dialogs().answer(ui::Answer::Ok);
    // The typed 25 is still in the field, so the same question comes up again. Ok then writes 10
    // into it and builds the chart.
    w.btnNextClick();
    ASSERT_NE(w.lastChart, nullptr);
    EXPECT_EQ(w.editShowTo->text(), "10");
    EXPECT_EQ(w.lastChart->Chart1->title(), "Sales by Month for Top 10 Countries");
    // Canada leads with 1200.50 + 310.25, ahead of 950 and 640, so it takes slot 0. January's
    // 1200.50 goes to the even 1200, and February holds the sale spelled CANADA.
    EXPECT_EQ(w.lastChart->LineSeries[0]->at(0).y(), 1200);  // Canada in January
    EXPECT_EQ(w.lastChart->LineSeries[0]->at(1).y(), 310);
}

TEST_P(SalesChartsWizardTest, EscapeInAHalfTypedDateClosesQuietlyAndShowingClears) {
    auto& w = *wizard;
    choose(SalesChart::ByMonth);
    w.controls->editCountry->setText("mex");
    w.controls->dateFrom->edit->setFocus();
    QApplication::processEvents();
    // Half a date is not valid, so leaving the field in the ordinary way would raise an error;
    // closing with Escape must not.
    w.controls->dateFrom->edit->setText("12/0");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent to the wizard itself, not to the date field. sendEvent delivers at once and does not
    // take ownership, so an event on the stack is fine.
    QApplication::sendEvent(&w, &escape);
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    // Showing the window again starts afresh: the list page, its first row and empty filters.
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.PanelReports->isVisible());
    EXPECT_EQ(w.lboReports->currentRow(), 0);
    EXPECT_TRUE(w.controls->editCountry->text().isEmpty());
    EXPECT_FALSE(w.controls->dateFrom->date().isValid());
}

TEST_P(SalesChartsWizardTest, AFailedBuildRestoresTheCursorAndOpensNothing) {
    sale({2024, 1, 5}, 100);
    // Dropping the table after the wizard is up makes the chart's own query fail, which exercises
    // the error path inside Preview.
    engine::Query drop(db());
    drop.setSql("DROP TABLE Salesman");
    drop.execSql();
    auto& w = *wizard;
    choose(SalesChart::ByMonthTopSalesmen);
    w.btnNextClick();
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().last().startsWith("error: "));
    // Qt stacks override cursors, so one left behind by the failed build would stay on for the
    // whole application.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(w.lastChart, nullptr);
    // topLevelWidgets() also lists hidden windows, so a chart window that was created and merely
    // hidden would be caught too.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TfrmSalesChart*>(top), nullptr);
    EXPECT_TRUE(w.PanelOptions->isVisible());
}

TEST_P(SalesChartsWizardTest, SpanishPagesAndCharts) {
    fourCustomers();
    sale({2024, 3, 9}, 500, 2);
    ui::setLanguage("es");
    // The fixture's wizard was built in English, so a second one is constructed after the language
    // change to get Spanish texts.
    TfrmSalesCharts spanish;
    spanish.show();
    QApplication::processEvents();
    EXPECT_EQ(spanish.windowTitle(), QString::fromUtf8("Gráficos de ventas"));
    EXPECT_EQ(spanish.lboReports->item(0)->text(), "Ventas por Mes");
    EXPECT_EQ(spanish.lboReports->item(6)->text(), QString::fromUtf8("Ventas por Año"));
    // The variable holds a path prefix to which each picture adds its own ending. When it is unset
    // nothing is written and the checks run the same.
    const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT");
    if (!path.isEmpty())
        spanish.grab().save(path + "-salescharts-list.png");
    // TopCustomers has to come last, because the checks after the loop read lastChart and expect
    // the customers chart.
    const std::pair<SalesChart, const char*> charts[] = {{SalesChart::ByMonth, "line"},
                                                         {SalesChart::ByMonthTopSalesmen, "lines"},
                                                         {SalesChart::TopCustomers, "bar"}};
    for (const auto& [chart, name] : charts) {
        spanish.lboReports->setCurrentRow(int(chart));
        spanish.btnNextClick();
        QApplication::processEvents();
        if (!path.isEmpty())
            spanish.grab().save(path + QString("-salescharts-options%1.png").arg(int(chart)));
        // The second click is Preview. It returns the wizard to the list, so the next pass can
        // pick its row without pressing Back.
        spanish.btnNextClick();
        ASSERT_NE(spanish.lastChart, nullptr);
        spanish.lastChart->resize(800, 560);
        QApplication::processEvents();
        if (!path.isEmpty())
            spanish.lastChart->grab().save(path + QString("-saleschart-%1.png").arg(name));
    }
    EXPECT_EQ(spanish.lastChart->Chart1->title(), "Top 10 Clientes");
    spanish.lastChart->mnuPieClick();
    QApplication::processEvents();
    if (!path.isEmpty())
        spanish.lastChart->grab().save(path + "-saleschart-pie.png");
    // The extra sale lifts Beta to 950 + 500 = 1450, past Ann's 1200.50 and into the first slice.
    EXPECT_EQ(spanish.lastChart->PieSeries->slices().at(0)->value(), 1450);  // Beta
}

VORLIX_BOTH_BACKENDS(SalesChartsWizardTest);

}  // namespace
}  // namespace vorlix::charts
