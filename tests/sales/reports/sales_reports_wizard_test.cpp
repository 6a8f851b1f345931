// The sales reports wizard offscreen: its default period, the rows each report
// shows, the period and year checks of Preview, and what Preview hands over.
#include "report/engine/ReportLabel.h"
#include "sales/reports/SalesGroupedReport.h"
#include "sales/reports/SalesInvoiceRegisterReport.h"
#include "sales/SalesRegistration.h"
#include "sales/reports/SalesReportsForm.h"
#include "sales/sales_fixture.h"
#include "shell/services/RangeDateEdit.h"
#include "sales/selection/SalesSelectionControls.h"
#include "shell/lists/ChoiceEdit.h"
#include "support/company/MouseClicks.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vorlix::sales {
namespace {

// Drives a wizard window through the handlers of its buttons and inspects the state they leave.
// open swaps two hooks: today, which fixes the default period, and preview, which keeps the
// prepared report in previewed instead of showing it. Next leads from the report list to the
// options page; pressed there it either hands over a report and returns to the list, or logs an
// error and stays. Tests therefore call open, then chooseReport, and only then type. Until a first
// preview succeeds, previewed is null, which is how a refusal is recognised.
class SalesReportsWizard : public test::SalesTest {
  protected:
    void setYearEndMonth(int month) {
        engine::Table& record = company.context().tblCompany();
        record.edit();
        record.fieldByName("YearEndMonth").setValue(month);
        record.post();
    }
    void open(const QDate& today = QDate(2021, 5, 10)) {
        wizard = std::make_unique<TfrmSalesReports>();
        // Captured by value, because the function stays in the wizard after the reference argument
        // is gone. It has to be set before show, since showing the window resets it to the default
        // period.
        wizard->today = [today] { return today; };
        wizard->preview = [this](std::unique_ptr<report::Report> report) { previewed = std::move(report); };
        wizard->show();
        wizard->activateWindow();
        QApplication::processEvents();
    }
    // Works only from the list page; on the options page the same handler would start the preview.
    void chooseReport(int number) {
        wizard->lboReports->setCurrentRow(number);
        wizard->btnNextClick();
        QApplication::processEvents();
    }
    void typeInto(QLineEdit* edit, const QString& text) {
        // Taking the focus leaves the field typed into before, so that one is read now. The new
        // text stays in a field that has not been left yet, as when a user presses Enter right
        // after typing.
        edit->setFocus();
        QApplication::processEvents();
        edit->setText(text);
    }

    std::unique_ptr<TfrmSalesReports> wizard;
    std::unique_ptr<report::Report> previewed;
};

TEST_P(SalesReportsWizard, DefaultPeriodIsTheFiscalPeriodOfToday) {
    // With a year end in June, July is period 1 and the year is named after the one it ends in:
    // August 2024 is period 2 of 2025, March 2024 period 9 of 2024. Month 0 gives the same result
    // as 12, the calendar year.
    const struct {
        int yearEndMonth;
        QDate today;
        int period, year;
    } cases[] = {{6, QDate(2024, 8, 20), 2, 2025},
                 {6, QDate(2024, 3, 5), 9, 2024},
                 {0, QDate(2024, 7, 15), 7, 2024},
                 {12, QDate(2024, 7, 15), 7, 2024}};
    for (const auto& c : cases) {
        setYearEndMonth(c.yearEndMonth);
        open(c.today);
        EXPECT_EQ(wizard->GLPeriod(), c.period) << c.today.toString().toStdString();
        EXPECT_EQ(wizard->GLYear(), c.year);
        EXPECT_EQ(wizard->editGLYear->text(), QString::number(c.year));
        EXPECT_TRUE(wizard->lboReports->isVisible());
        EXPECT_EQ(wizard->lboReports->currentRow(), 0);
    }
}

TEST_P(SalesReportsWizard, OptionsPageShowsTheReportsRows) {
    open();
    chooseReport(13);
    EXPECT_EQ(wizard->btnNext->text(), "&Preview");
    EXPECT_TRUE(wizard->btnBack->isEnabled());
    EXPECT_FALSE(wizard->controls->editCountry->isVisible());
    EXPECT_FALSE(wizard->cboCurrency->isVisible());
    EXPECT_TRUE(wizard->controls->item->isVisible());
    EXPECT_TRUE(wizard->editGLPeriod->hasFocus());
    // Report 13 has six rows and report 6 has seven, so this top is kept for comparison after the
    // page has been laid out again.
    const int sixRowsTop = wizard->editGLPeriod->y();
    wizard->btnBackClick();
    chooseReport(0);
    EXPECT_TRUE(wizard->cboCurrency->isVisible());
    EXPECT_FALSE(wizard->controls->cboSalesman->isVisible());
    wizard->btnBackClick();
    chooseReport(6);
    EXPECT_EQ(wizard->editGLPeriod->y(), sixRowsTop - 10);  // at screen scale 1
    EXPECT_TRUE(wizard->controls->cboItemSubtype->isVisible());
    EXPECT_FALSE(wizard->controls->customer->isVisible());
}

TEST_P(SalesReportsWizard, RowTopsFollowTheScreenScaleCutToWholePixels) {
    shell::ScreenScale = 1.3;
    open();
    chooseReport(6);
    // The scale is shared by the whole program, so it goes back to 1 once the rows are placed; the
    // tops already set do not change.
    shell::ScreenScale = 1;
    EXPECT_EQ(wizard->editGLPeriod->y(), 62);            // 48 x 1.3 = 62.4
    // The one case of the three that tells cutting from rounding: 280.8 would round to 281, while
    // 62.4 and 244.4 give the same number either way.
    EXPECT_EQ(wizard->controls->editCountry->y(), 280);  // 216 x 1.3 = 280.8
    EXPECT_EQ(wizard->controls->item->y(), 244);         // 188 x 1.3 = 244.4
}

TEST_P(SalesReportsWizard, EnterOrDoubleClickOnTheListOpensTheOptions) {
    registerSales();
    // Creates the window by its registered name, and the cast confirms the class behind that name.
    // It is deleted here, before open makes the test's own wizard.
    auto* registered = qobject_cast<TfrmSalesReports*>(ui::windowRegistry().findOrCreate("frmSalesReports"));
    ASSERT_NE(registered, nullptr);
    delete registered;

    open();
    wizard->lboReports->setCurrentRow(3);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(wizard->lboReports, &enter);
    EXPECT_TRUE(wizard->PanelOptions->isVisible());
    EXPECT_EQ(wizard->lblReportTitle->text(), "Sales by Type /Item /Customer");
    wizard->btnBackClick();
    EXPECT_TRUE(wizard->lboReports->hasFocus());
    // Emitting the signal does not move the list's current row, so the expected title has to come
    // from the item passed along.
    Q_EMIT wizard->lboReports->itemDoubleClicked(wizard->lboReports->item(5));
    EXPECT_EQ(wizard->lblReportTitle->text(), "Sales by Type /Subtype /Item");
}

TEST_P(SalesReportsWizard, PeriodAndYearGoTogether) {
    open();
    chooseReport(1);
    typeInto(wizard->editGLYear, "");
    typeInto(wizard->editGLPeriod, "5");
    // Cleared after typing, so the error below can only come from pressing Preview.
    company.dialogs().clearLog();
    wizard->btnNextClick();
    EXPECT_EQ(company.dialogs().lastLine(), "error: GL Year must be selected if Period selected");
    EXPECT_TRUE(wizard->editGLYear->hasFocus());
    EXPECT_EQ(previewed, nullptr);

    typeInto(wizard->editGLYear, "21");
    typeInto(wizard->editGLPeriod, "");
    wizard->btnNextClick();
    EXPECT_EQ(company.dialogs().lastLine(), "error: GL Period must be selected if Year selected");
    // Each message puts the focus into the field that is empty, not the one that was filled in.
    EXPECT_TRUE(wizard->editGLPeriod->hasFocus());
    EXPECT_EQ(previewed, nullptr);
    EXPECT_TRUE(wizard->PanelOptions->isVisible());

    // Both empty: every year.
    typeInto(wizard->editGLYear, "");
    typeInto(wizard->editGLPeriod, "");
    company.dialogs().clearLog();
    wizard->btnNextClick();
    EXPECT_TRUE(company.dialogs().log().isEmpty()) << company.dialogs().lastLine().toStdString();
    EXPECT_NE(previewed, nullptr);
}

TEST_P(SalesReportsWizard, PreviewTakesTheTypedYearAndGoesBackToTheList) {
    addCurrency(3, "Euro");
    open();
    chooseReport(2);
    typeInto(wizard->editGLPeriod, "4");
    typeInto(wizard->editGLYear, "21");  // Enter right after typing: not yet left
    // Index 0 is a real salesman, the one with id 5 and the name Lopez, not a blank entry.
    wizard->controls->cboSalesman->setCurrentIndex(0);
    wizard->btnNextClick();
    auto* report = dynamic_cast<TrptSalesGrouped*>(previewed.get());
    // The cast gives null both for a missing report and for one of another class; the test has to
    // stop here, before the pointer is used.
    ASSERT_NE(report, nullptr) << company.dialogs().lastLine().toStdString();
    EXPECT_EQ(report->qryARInvDet.sql[5],
              "WHERE (I.Posted = true) AND (T.NonSales <> true) AND (I.GLYear = 2021) AND (I.GLPeriod <= 4) "
              "AND (C.SalesmanID = 5)");
    EXPECT_EQ(report->lblSelection->caption, "Salesman: Lopez");
    EXPECT_TRUE(report->qryARInvDet.active());
    EXPECT_TRUE(wizard->lboReports->isVisible());
    EXPECT_EQ(wizard->btnNext->text(), "&Next >");

    // The selections stay; the register reads the currency.
    chooseReport(0);
    wizard->cboCurrency->setCurrentIndex(0);
    // The new report replaces the one in previewed, so the pointer taken from it above must not be
    // used after this.
    wizard->btnNextClick();
    auto* reg = dynamic_cast<TrptSalesInvoiceRegister*>(previewed.get());
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->qryARInv.sql[2], "WHERE (I.Posted = true) AND (I.GLYear = 2021) AND (I.GLPeriod = 4) "
                                    "AND (I.CurrencyID = 3)");
}

TEST_P(SalesReportsWizard, ButtonsClickedWithTheMouseReadTheTypedPeriodOnce) {
    open();
    chooseReport(1);
    company.dialogs().clearLog();
    vorlix::test::typeThenClick(*wizard->editGLPeriod, "13", *wizard->btnNext);
    // The click first takes the focus out of the field and then presses the button, and both could
    // check the period. Comparing the whole log shows that 13 is reported once only.
    EXPECT_EQ(company.dialogs().log(), QStringList{"error: Period must be between 1 and 12 if selected"});
    EXPECT_TRUE(wizard->editGLPeriod->hasFocus());
    EXPECT_EQ(previewed, nullptr);

    vorlix::test::typeThenClick(*wizard->editGLPeriod, "4", *wizard->btnBack);
    EXPECT_EQ(wizard->GLPeriod(), 4);
    EXPECT_TRUE(wizard->lboReports->isVisible());
    // Still the one line caused by 13: leaving the field with 4 added no message.
    EXPECT_EQ(company.dialogs().log().size(), 1);
}

TEST_P(SalesReportsWizard, EscapeDropsTheTypedYearAndShowingAgainResets) {
    open();
    chooseReport(1);
    typeInto(wizard->editGLYear, "30");
    wizard->btnCancelClick();
    EXPECT_FALSE(wizard->isVisible());
    // The typed 30 was never taken over, so the year is still the default from open's date.
    EXPECT_EQ(wizard->GLYear(), 2021);
    wizard->controls->editCountry->setText("can");
    wizard->show();
    QApplication::processEvents();
    EXPECT_TRUE(wizard->lboReports->isVisible());
    EXPECT_EQ(wizard->controls->editCountry->text(), "");
}

TEST_P(SalesReportsWizard, QueryThatFailsToOpenLeavesNoReportAndNoHourglass) {
    engine::Query drop(db());
    // Takes away a table that report 11 needs, so its query fails when it is opened, after the
    // options have passed their checks.
    drop.setSql("DROP TABLE CusType");
    drop.execSql();
    open();
    chooseReport(11);
    company.dialogs().clearLog();
    wizard->btnNextClick();
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("error: ")) << company.dialogs().lastLine().toStdString();
    EXPECT_EQ(previewed, nullptr);
    // overrideCursor is null only when no override is left, so the wait cursor must be taken off
    // on the error path too.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(wizard->PanelOptions->isVisible());
}

VORLIX_BOTH_BACKENDS(SalesReportsWizard);

}  // namespace
}  // namespace vorlix::sales
