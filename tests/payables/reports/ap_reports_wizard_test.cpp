// The AP reports wizard offscreen: its list, the inputs each report reads,
// the period, year and date boxes, and what Preview hands to the report.
#include "ap_reports_fixture.h"

#include "payables/reports/APHistoryReport.h"
#include "payables/reports/APReportsForm.h"
#include "payables/reports/AgedPayablesReports.h"
#include "report/engine/ReportLabel.h"
#include "shell/Globals.h"
#include "shell/services/RangeDateEdit.h"
#include "support/company/MouseClicks.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vorlix::payables {
namespace {

// Drives the wizard through its own handlers and keeps what it would preview. open() creates and
// shows it, chooseReport() goes from the list to the inputs, and typeAndLeave() enters a value and
// moves the focus on, which is what makes a box check its text. Next on the inputs page prepares
// the report and hands it to preview, which stores it in the fixture. chooseReport() expects the
// list to be showing, so a test goes Back first unless a preview has already returned there.
// Messages end up in the company's dialog log.
class APReportsWizard : public test::APReportsTest {
  protected:
    APReportsWizard() {
        addVendor(1, "V1", "Acme", 3);
        addType(3, "Parts");
        addInvoice({1, 1, "A-1", QDate(2024, 3, 5), 100});
    }
    // The country is global and one test changes it, so it is put back here.
    ~APReportsWizard() override { shell::UserCountry = "unknown"; }
    void open() {
        wizard = std::make_unique<TfrmAPReports>();
        wizard->preview = [this](std::unique_ptr<report::Report> rpt) { previewed = std::move(rpt); };
        wizard->show();
        // Focus events reach only an active window, and the boxes depend on them.
        wizard->activateWindow();
        QApplication::processEvents();
    }
    void chooseReport(int number) {
        wizard->lboReports->setCurrentRow(number);
        wizard->btnNextClick();
        QApplication::processEvents();
    }
    void typeAndLeave(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        QApplication::processEvents();
        edit->setText(text);
        // setText() does not emit textEdited, so the signal is sent by hand to make the change
        // look typed.
        Q_EMIT edit->textEdited(text);
        // A hidden widget cannot take the focus, and the country box is not shown for each report;
        // the currency box is the other place to go.
        wizard->editCountry->isVisible() ? wizard->editCountry->setFocus() : wizard->cboCurrency->setFocus();
        QApplication::processEvents();
    }

    static void pressPlus(QWidget* edit) {
        // The key goes straight to the box as an event, so its handler runs without a real
        // keyboard.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, "+");
        QApplication::sendEvent(edit, &press);
    }

    std::unique_ptr<TfrmAPReports> wizard;
    // Owns the latest report. The next preview destroys it, so a pointer taken with get() is good
    // only until then.
    std::unique_ptr<report::Report> previewed;
};

TEST_P(APReportsWizard, ListAndTheInputsOfEachReport) {
    // Set before the wizard is created, since the spelling "Check" in row 4 depends on it.
    shell::UserCountry = "United States";
    open();
    ASSERT_EQ(wizard->lboReports->count(), 6);
    EXPECT_EQ(wizard->lboReports->item(4)->text(), "Check Register");
    EXPECT_EQ(wizard->lboReports->item(5)->text(), "Registro Factura Compra");

    chooseReport(1);
    EXPECT_TRUE(wizard->editAsOfDate->isVisible());
    EXPECT_FALSE(wizard->editGLPeriod->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), wizard->editAsOfDate->edit);
    // On the inputs page the same button stands for Preview, which is why a second btnNextClick()
    // produces the report.
    EXPECT_EQ(wizard->btnNext->text(), "&Preview");
    wizard->btnBackClick();

    chooseReport(3);
    EXPECT_TRUE(wizard->cboVendorType->isVisible());
    wizard->cboVendorType->setCurrentIndex(0);
    wizard->btnBackClick();
    // A hidden input keeps its value but is not read.
    chooseReport(0);
    EXPECT_FALSE(wizard->cboVendorType->isVisible());
    EXPECT_EQ(wizard->inputs().vendorTypeId, 0);
    EXPECT_EQ(QApplication::focusWidget(), wizard->cboCurrency);
}

TEST_P(APReportsWizard, TypedYearsPeriodsAndDates) {
    open();
    chooseReport(3);
    // Short years are completed: 7 gives 2007 and 75 gives 1975, so the change of century lies
    // between them. Text that is no number is not refused but ends as 2000. The box then shows the
    // full year.
    const std::pair<const char*, int> years[] = {{"7", 2007}, {"75", 1975}, {"abc", 2000}};
    for (auto [typed, year] : years) {
        typeAndLeave(wizard->editGLYear, typed);
        EXPECT_EQ(wizard->inputs().year, year) << typed;
        EXPECT_EQ(wizard->editGLYear->text(), QString::number(year));
    }
    company.dialogs().clearLog();
    // Three digits are neither a short year nor a full one, so the entry is refused and the focus
    // returns to the box, although typeAndLeave() had moved it away.
    typeAndLeave(wizard->editGLYear, "123");
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: Period invalid...\nEnter year as 2 digits.\nExample: for 2017 enter 17");
    EXPECT_EQ(QApplication::focusWidget(), wizard->editGLYear);
    typeAndLeave(wizard->editGLPeriod, "13");
    EXPECT_EQ(company.dialogs().lastLine(), "error: Period must be between 1 and 12 if selected");

    // "+" in an empty From box is tomorrow, and a date clears the period.
    typeAndLeave(wizard->editGLPeriod, "3");
    EXPECT_EQ(wizard->inputs().period, 3);
    wizard->editDateFrom->edit->setFocus();
    QApplication::processEvents();
    pressPlus(wizard->editDateFrom->edit);
    EXPECT_EQ(wizard->editDateFrom->date(), QDate::currentDate().addDays(1));
    // A date stepped by key and a period exclude each other, so the 3 read just before is gone.
    EXPECT_EQ(wizard->inputs().period, 0);
    wizard->btnBackClick();

    // An empty as-of box has no date to step from.
    chooseReport(1);
    company.dialogs().clearLog();
    // Unlike the From box, this one does not fall back on today: "+" gives an error.
    wizard->editAsOfDate->edit->clear();
    pressPlus(wizard->editAsOfDate->edit);
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("error: ")) << company.dialogs().lastLine().toStdString();
}

TEST_P(APReportsWizard, CancelOverAHalfTypedInputClosesWithoutAMessage) {
    open();
    chooseReport(3);
    typeAndLeave(wizard->editGLPeriod, "4");
    wizard->editGLPeriod->setFocus();
    QApplication::processEvents();
    // Text is changed without leaving the box, so 99 is pending and has not been checked yet.
    wizard->editGLPeriod->setText("99");
    company.dialogs().clearLog();
    // Closing takes the focus from the box, which would normally check the 99. Cancel must prevent
    // the message and put back the last accepted value, 4.
    wizard->btnCancelClick();
    QApplication::processEvents();
    EXPECT_TRUE(company.dialogs().log().isEmpty());
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->editGLPeriod->text(), "4");

    // Showing it again starts from no inputs.
    wizard->show();
    QApplication::processEvents();
    EXPECT_TRUE(wizard->PanelReports->isVisible());
    chooseReport(3);
    EXPECT_EQ(wizard->inputs().period, 0);
}

TEST_P(APReportsWizard, PreviewGivesTheReportItsSelection) {
    open();
    chooseReport(3);
    typeAndLeave(wizard->editGLPeriod, "3");
    typeAndLeave(wizard->editGLYear, "24");
    // Setting a date from code keeps the period, unlike the "+" key, so both conditions appear in
    // the query below.
    wizard->editDateFrom->setDate(QDate(2024, 3, 1));
    wizard->editDateTo->setDate(QDate(2024, 3, 31));
    wizard->btnNextClick();
    auto* history = dynamic_cast<TrptAPHistory*>(previewed.get());
    ASSERT_NE(history, nullptr);
    // The selection replaces the line at index 4 of the query text; adding or removing a line
    // above it in the report's SQL moves this index.
    EXPECT_EQ(history->qryAPHistory.sql[4],
              "WHERE (I.GLYear = 2024) AND (I.GLPeriod = 3) AND (I.InvoiceDate BETWEEN :DateFrom AND :DateTo)");
    EXPECT_EQ(history->lblPeriod->caption, "01 Mar 24 - 31 Mar 24");
    EXPECT_TRUE(history->qryAPHistory.active());
    // A preview brings the wizard back to the list, so the next report can be chosen without Back.
    EXPECT_TRUE(wizard->PanelReports->isVisible());

    chooseReport(1);
    wizard->editAsOfDate->setDate(QDate(2024, 6, 30));
    wizard->btnNextClick();
    auto* aged = dynamic_cast<TrptAgedPayables*>(previewed.get());
    ASSERT_NE(aged, nullptr);
    EXPECT_EQ(aged->AsOfDate, QDate(2024, 6, 30));
    EXPECT_EQ(aged->lblAsOf->caption, "As of 30 Jun 2024");
}

// With a real click the box loses the focus and the button handler runs as well. Both could check
// the period, and the 13 must still give one message, not two, and no report.
TEST_P(APReportsWizard, ButtonsClickedWithTheMouseReadTheTypedPeriodOnce) {
    open();
    chooseReport(3);
    company.dialogs().clearLog();
    vorlix::test::typeThenClick(*wizard->editGLPeriod, "13", *wizard->btnNext);
    EXPECT_EQ(company.dialogs().log(), QStringList{"error: Period must be between 1 and 12 if selected"});
    EXPECT_EQ(QApplication::focusWidget(), wizard->editGLPeriod);
    EXPECT_EQ(previewed, nullptr);

    // The corrected period is accepted on the way back, and the query below still has GLPeriod =
    // 3: going to the list and returning keeps the inputs, whereas showing the wizard again clears
    // them.
    vorlix::test::typeThenClick(*wizard->editGLPeriod, "3", *wizard->btnBack);
    EXPECT_TRUE(wizard->PanelReports->isVisible());
    chooseReport(3);
    vorlix::test::typeThenClick(*wizard->editGLYear, "24", *wizard->btnNext);
    auto* history = dynamic_cast<TrptAPHistory*>(previewed.get());
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(history->qryAPHistory.sql[4].startsWith("WHERE (I.GLYear = 2024) AND (I.GLPeriod = 3)"));
    // The one line is the refusal of 13; the two valid clicks added none.
    EXPECT_EQ(company.dialogs().log().size(), 1);
}

VORLIX_BOTH_BACKENDS(APReportsWizard);

}  // namespace
}  // namespace vorlix::payables
