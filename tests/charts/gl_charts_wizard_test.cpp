// The GL charts wizard window: its edits, its reset and hand-back, the checks
// as the user meets them, and the income charts it opens.
#include "charts/ChartsRegistration.h"
#include "charts/SalesChartForm.h"
#include "charts/gl/GLChartsForm.h"
#include "gl_fixture.h"
#include "ledger/accounts/GLAccountSearchForm.h"
#include "ledger/inquiry/GLFilterSubAccountList.h"
#include "support/company/MouseClicks.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QBarSet>
#include <QCheckBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>

namespace vorlix::charts {
namespace {

class GLChartsWizardTest : public test::GLChartTest {
  protected:
    void SetUp() override {
        account(30, 3);
        wizard = std::make_unique<TfrmGLCharts>();
        wizard->show();
        QApplication::setActiveWindow(wizard.get());
        QApplication::processEvents();
    }
    void TearDown() override {
        QList<TfrmSalesChart*> charts;  // collected first: a chart takes its menus with it
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* chart = qobject_cast<TfrmSalesChart*>(w))
                charts << chart;
        qDeleteAll(charts);
    }
    void choose(GLChart chart) {
        wizard->lboReports->setCurrentRow(int(chart));
        wizard->btnNextClick();
    }
    // Types into `edit` and leaves it for `next`, as the user does with Tab.
    void type(QLineEdit* edit, const QString& text, QWidget* next) {
        edit->setFocus();
        QApplication::processEvents();
        edit->setText(text);
        next->setFocus();
        QApplication::processEvents();
    }
    QStringList errors() { return company.dialogs().log(); }
    std::unique_ptr<TfrmGLCharts> wizard;
};

TEST_P(GLChartsWizardTest, EditsShowFourDigitYearsAndRefuseBadEntries) {
    choose(GLChart::IncomeByPeriod);
    auto& w = *wizard;
    type(w.editGLYear, "23", w.editGLPeriodTo);
    EXPECT_EQ(w.editGLYear->text(), "2023");
    w.editGLYear->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w.editGLYear->text(), "23");

    w.editGLYear->setText("100");
    w.editGLPeriod->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w.options.GLYear, 2023);
    ASSERT_EQ(errors().size(), 1);
    EXPECT_EQ(errors()[0].count('\n'), 2);
    EXPECT_TRUE(w.editGLYear->hasFocus());

    w.editGLYear->setText("23");
    type(w.editGLPeriod, "13", w.editGLYearTo);
    EXPECT_EQ(errors().last(), QString::fromUtf8("error: Period must be between 1 and 12 si se ingresó"));
    EXPECT_EQ(w.options.GLPeriod, 0);
    w.editGLPeriod->setText("14");
    w.btnCancelClick();  // closes without a word, what was typed dropped
    EXPECT_EQ(errors().size(), 2);
    EXPECT_FALSE(w.isVisible());
}

TEST_P(GLChartsWizardTest, PreviewChecksThenChartsAndKeepsTheOptions) {
    actual(30, 2023, {{6, -100}});
    choose(GLChart::IncomeByPeriod);
    auto& w = *wizard;
    w.editGLPeriod->setFocus();
    QApplication::processEvents();
    w.editGLPeriod->setText("5");
    w.btnNextClick();  // Enter in the edit: its own check, then Preview's
    EXPECT_EQ(errors().last(), QString::fromUtf8("error: El año debe ingresarse si el período ingresó"));
    EXPECT_TRUE(w.editGLYear->hasFocus());
    EXPECT_EQ(w.lastChart, nullptr);

    w.editGLYear->setText("23");
    w.btnNextClick();
    EXPECT_EQ(errors().size(), 1);  // the year is not checked again as the page closes
    ASSERT_NE(w.lastChart, nullptr);
    EXPECT_TRUE(w.PanelReports->isVisible());
    EXPECT_EQ(w.lboReports->currentRow(), 0);
    ASSERT_EQ(w.lastChart->LineSeries[0]->count(), 8);  // 5/2023 to 12/2023
    EXPECT_EQ(w.lastChart->LineSeries[0]->at(1).y(), 100);
    w.btnNextClick();
    EXPECT_EQ(w.options.GLPeriod, 5);
    EXPECT_EQ(w.options.GLYear, 2023);

    w.hide();
    w.show();  // each showing resets
    EXPECT_EQ(w.options.GLYear, 0);
    EXPECT_EQ(w.editShowFrom->text(), "1");
    EXPECT_EQ(w.editShowTo->text(), "10");
    EXPECT_FALSE(w.chkBudget->isChecked());
}

TEST_P(GLChartsWizardTest, ButtonsClickedWithTheMouseCheckTheTypedValueFirst) {
    actual(30, 2023, {{6, -100}});
    choose(GLChart::IncomeByPeriod);
    auto& w = *wizard;
    // Refused once, by the edit's own check: no chart, the focus back in the edit.
    vorlix::test::typeThenClick(*w.editGLPeriod, "13", *w.btnNext);
    EXPECT_EQ(errors(),
              QStringList{QString::fromUtf8("error: Period must be between 1 and 12 si se ingresó")});
    EXPECT_TRUE(w.editGLPeriod->hasFocus());
    EXPECT_EQ(w.lastChart, nullptr);

    vorlix::test::typeThenClick(*w.editGLPeriod, "5", *w.btnBack);  // Back takes the period, then goes back
    EXPECT_EQ(w.options.GLPeriod, 5);
    EXPECT_TRUE(w.PanelReports->isVisible());
    choose(GLChart::IncomeByPeriod);
    vorlix::test::typeThenClick(*w.editGLYearTo, "123", *w.btnBack);  // refused: Back stays on the options
    EXPECT_EQ(errors().size(), 2);
    EXPECT_TRUE(w.PanelOptions->isVisible());
    EXPECT_TRUE(w.editGLYearTo->hasFocus());
    w.editGLYearTo->clear();

    vorlix::test::typeThenClick(*w.editGLYear, "23", *w.btnNext);
    EXPECT_EQ(errors().size(), 2);
    EXPECT_EQ(w.options.GLYear, 2023);
    ASSERT_NE(w.lastChart, nullptr);
    ASSERT_EQ(w.lastChart->LineSeries[0]->count(), 8);  // 5/2023 to 12/2023
    EXPECT_EQ(w.lastChart->LineSeries[0]->at(1).y(), 100);
}

TEST_P(GLChartsWizardTest, YearToTakenFromYearIsShownWhenTheOrderIsRefused) {
    choose(GLChart::IncomeByPeriod);
    auto& w = *wizard;
    type(w.editGLPeriod, "5", w.editGLYear);
    type(w.editGLYear, "23", w.editGLPeriodTo);
    type(w.editGLPeriodTo, "2", w.editGLPeriod);
    w.btnNextClick();
    EXPECT_EQ(errors().last(), "error: Period To (if entered) must be after Period From");
    EXPECT_EQ(w.options.GLYearTo, 2023);
    EXPECT_EQ(w.editGLYearTo->text(), "2023");
    EXPECT_TRUE(w.editGLPeriodTo->hasFocus());
}

TEST_P(GLChartsWizardTest, PageTwoFitsTheChartAndTheShellFindsTheWizard) {
    auto& w = *wizard;
    const std::tuple<GLChart, bool, bool, bool> layouts[] = {{GLChart::IncomeByPeriod, false, true, false},
                                                             {GLChart::RevExpByYear, false, false, false},
                                                             {GLChart::AccountByPeriod, true, true, false},
                                                             {GLChart::TopExpenses, false, false, true}};
    for (const auto& [chart, account, budget, ranks] : layouts) {
        choose(chart);
        EXPECT_EQ(w.editGLAccount->isVisibleTo(&w), account) << int(chart);
        EXPECT_EQ(w.chkBudget->isVisibleTo(&w), budget) << int(chart);
        EXPECT_EQ(w.editShowFrom->isVisibleTo(&w), ranks) << int(chart);
        EXPECT_EQ(w.btnNext->text(), "&Preview");
        w.btnBackClick();
    }
    choose(GLChart::AccountByYear);
    w.btnNextClick();
    EXPECT_EQ(errors().last(), "error: La cuenta debe ser seleccionada");
    EXPECT_TRUE(w.editGLAccount->hasFocus());

    registerCharts();
    EXPECT_TRUE(ui::windowRegistry().hasWindow("frmGLCharts"));
}

TEST_P(GLChartsWizardTest, TypedLettersOpenTheAccountPickerInTheirOrder) {
    account(40, 4);
    choose(GLChart::AccountByPeriod);
    auto& w = *wizard;
    const auto press = [](QWidget* target, int key, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &event);
    };
    QString order;
    QChar firstKey;
    company.dialogs().modal(QDialog::Accepted, [&](QDialog& d) {
        auto& picker = static_cast<ledger::TfrmGLAccountSearch&>(d);
        order = picker.tblGLAccnt.indexName();
        firstKey = picker.FirstKey;
        picker.SetGLAccountID(40);
    });
    w.editGLAccount->setFocus();
    press(w.editGLAccount, Qt::Key_4, "4");
    EXPECT_EQ(order, "GLAccount");
    EXPECT_EQ(firstKey, QChar('4'));
    EXPECT_EQ(w.GLAccountID, 40);
    EXPECT_EQ(w.AccountType, 4);
    EXPECT_EQ(w.editAccountName->text(), "Account 40");

    company.dialogs().modal(QDialog::Rejected, [&](QDialog& d) {
        auto& picker = static_cast<ledger::TfrmGLAccountSearch&>(d);
        order = picker.tblGLAccnt.indexName();
        firstKey = picker.FirstKey;
    });
    w.editAccountName->setFocus();
    press(w.editAccountName, Qt::Key_A, "a");
    EXPECT_EQ(order, "AccountName1");
    EXPECT_EQ(firstKey, QChar('a'));
    EXPECT_EQ(w.GLAccountID, 40);  // Cancel changes nothing

    press(w.editAccountName, Qt::Key_Delete, {});
    EXPECT_EQ(w.GLAccountID, 0);
    EXPECT_TRUE(w.editGLAccount->text().isEmpty());
    EXPECT_EQ(w.AccountType, 4);  // kept, as the next chart only reads it with an account
    EXPECT_TRUE(company.dialogs().scriptDone());
    delete &ledger::TfrmGLAccountSearch::instance();  // the kept picker reads this test's company
}

TEST_P(GLChartsWizardTest, SpanishPagesAndCharts) {
    actual(30, 2023, {{1, -1200}, {2, -800}, {3, -1500}});
    budget(30, 2023, {{1, -1000}, {2, -1000}, {3, -1000}});
    ui::setLanguage("es");
    TfrmGLCharts spanish;
    spanish.show();
    QApplication::processEvents();
    EXPECT_EQ(spanish.windowTitle(), "Graficos de Libro Mayor");
    EXPECT_EQ(spanish.chkBudget->text(), "Mostrar Presupuesto");
    EXPECT_EQ(spanish.btnNext->text(), "&Siguiente >");
    const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT");
    if (!path.isEmpty())
        spanish.grab().save(path + "-glcharts-list.png");
    for (GLChart chart : {GLChart::IncomeByPeriod, GLChart::AccountByPeriod, GLChart::TopExpenses}) {
        spanish.lboReports->setCurrentRow(int(chart));
        spanish.btnNextClick();
        QApplication::processEvents();
        if (!path.isEmpty())
            spanish.grab().save(path + QString("-glcharts-options%1.png").arg(int(chart)));
        spanish.btnBackClick();
    }
    for (bool budget : {false, true}) {
        spanish.lboReports->setCurrentRow(0);
        spanish.btnNextClick();
        spanish.options.GLYear = 2023;  // as left by the year edit
        spanish.editGLYear->setText("2023");
        spanish.chkBudget->setChecked(budget);
        spanish.btnNextClick();
        ASSERT_NE(spanish.lastChart, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(spanish.lastChart->LineSeries[budget ? 1 : 0]->at(2).y(), 1500);
        if (!path.isEmpty())
            spanish.lastChart->grab().save(path + (budget ? "-glchart-budget.png" : "-glchart-income.png"));
    }
}

TEST_P(GLChartsWizardTest, SpanishRevenueAccountAndTopExpensesCharts) {
    account(40, 4);
    account(41, 4);
    actual(30, 2023, {{1, -1200}, {2, -800}, {3, -1500}});
    actual(40, 2023, {{1, 700}, {2, 650}, {3, 900}});
    actual(41, 2023, {{1, 300}, {2, 120}});
    budget(30, 2023, {{1, -1000}, {2, -1000}, {3, -1000}});
    ui::setLanguage("es");
    TfrmGLCharts spanish;
    spanish.show();
    const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT");
    const auto chart = [&](GLChart which, bool budget, const char* name) {
        spanish.lboReports->setCurrentRow(int(which));
        spanish.btnNextClick();
        spanish.options.GLYear = 2023;
        spanish.options.GLYearTo = 2023;
        spanish.options.GLPeriodTo = 3;
        spanish.chkBudget->setChecked(budget);
        spanish.btnNextClick();
        EXPECT_TRUE(company.dialogs().log().isEmpty()) << company.dialogs().log().join('\n').toStdString();
        EXPECT_NE(spanish.lastChart, nullptr);
        QApplication::processEvents();
        if (!path.isEmpty() && spanish.lastChart)
            spanish.lastChart->grab().save(path + name);
        return spanish.lastChart;
    };
    auto* revExp = chart(GLChart::RevExpByPeriod, false, "-glchart-revexp.png");
    EXPECT_EQ(revExp->LineSeries[0]->name(), "Ingresos");  // as "Gastos", not the account type
    EXPECT_EQ(revExp->LineSeries[1]->at(0).y(), 1000);
    spanish.GLAccountID = 30;
    spanish.AccountType = 3;
    spanish.editGLAccount->setText("A30");
    spanish.editAccountName->setText("Account 30");
    auto* account = chart(GLChart::AccountByPeriod, true, "-glchart-account.png");
    EXPECT_EQ(account->LineSeries[1]->at(2).y(), 1500);
    EXPECT_EQ(account->LineSeries[0]->at(2).y(), 1000);
    auto* top = chart(GLChart::TopExpenses, false, "-glchart-top.png");
    top->mnuPieClick();
    QApplication::processEvents();
    if (!path.isEmpty())
        top->grab().save(path + "-glchart-top-pie.png");
    EXPECT_EQ(top->BarSeries[0]->at(0), 2250);
}

VORLIX_BOTH_BACKENDS(GLChartsWizardTest);

}  // namespace
}  // namespace vorlix::charts
