// The AR reports wizard offscreen: the inputs each report shows, the typed
// minimums, and what Preview hands to each report.
#include "receivables/reports/ARHistoryReport.h"
#include "receivables/reports/ARReportsForm.h"
#include "receivables/reports/ARStatementsReport.h"
#include "receivables/reports/AgedReceivablesReport.h"
#include "receivables/reports/AgingQueries.h"
#include "report/engine/ReportLabel.h"
#include "report_fixture.h"
#include "shell/lists/ChoiceEdit.h"
#include "shell/services/RangeDateEdit.h"

#include "support/TestDatabase.h"
#include "support/company/MouseClicks.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vorlix::receivables {
namespace {

// Tests drive the real form: open shows it, chooseReport goes from the list to the options, and
// Preview leaves the finished report in previewed for inspection.
class ARReportsWizard : public test::ReceivablesReportTest {
  protected:
    ARReportsWizard() {
        addCompanyRow().post();
        // Salesman 5 and customer 7 are the ids expected later in the conditions handed to the
        // report.
        insert("Salesman", {{"SalesmanID", 5}, {"FirstName", "Ann"}, {"LastName", "Smith"}});
        customer(7, "C7", "Acme Ltd.");
        invoice(1, 7, "A-1", QDate(2025, 3, 5), 100);
    }
    void open() {
        wizard = std::make_unique<TfrmARReports>();
        // Takes ownership of the report instead of showing it. The next Preview replaces and
        // destroys it, so a pointer taken from previewed is good only until then.
        wizard->preview = [this](std::unique_ptr<report::Report> rpt) { previewed = std::move(rpt); };
        wizard->show();
        // The tests check keyboard focus and what happens when a field is left, so the window must
        // be active and its pending events handled.
        wizard->activateWindow();
        QApplication::processEvents();
    }
    // Expects the wizard to be on its list page, where Preview, Back and reopening the form leave
    // it.
    void chooseReport(int number) {
        wizard->lboReports->setCurrentRow(number);
        wizard->btnNextClick();
        QApplication::processEvents();
    }
    // setText does not emit textEdited, the signal Qt sends for a user's typing, so it is emitted
    // by hand. The edit keeps the focus, which means its leave check has not run yet.
    void type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        QApplication::processEvents();
        edit->setText(text);
        Q_EMIT edit->textEdited(text);
    }
    // Moving the focus to the currency box makes the edit lose it, which triggers the field's
    // check and formatting.
    void typeAndLeave(QLineEdit* edit, const QString& text) {
        type(edit, text);
        wizard->cboCurrency->setFocus();
        QApplication::processEvents();
    }
    static void press(QWidget* widget, Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    std::unique_ptr<TfrmARReports> wizard;
    // Destroyed before the wizard, and both go before the base fixture with its database, so no
    // report outlives the data it reads.
    std::unique_ptr<report::Report> previewed;
};

TEST_P(ARReportsWizard, RowsAndFocusOfEachReport) {
    open();
    ASSERT_EQ(wizard->lboReports->count(), 5);
    // Reports 0 and 1 share one set of inputs, as do 3 and 4 apart from the From date that only 3
    // has. Report 2 is the one chosen by period, and it has no salesman or minimums.
    const struct {
        int report;
        bool asOf, period, to, salesman, minimums;
    } cases[] = {{0, true, false, false, true, true},
                 {1, true, false, false, true, true},
                 {2, false, true, true, false, false},
                 {3, true, false, false, false, true},
                 {4, true, false, false, false, true}};
    for (const auto& c : cases) {
        chooseReport(c.report);
        EXPECT_EQ(wizard->editAsOfDate->isVisible(), c.asOf) << c.report;
        EXPECT_EQ(wizard->editGLPeriod->isVisible(), c.period) << c.report;
        EXPECT_EQ(wizard->editDateFrom->isVisible(), c.report == 2 || c.report == 3) << c.report;
        EXPECT_EQ(wizard->editDateTo->isVisible(), c.to) << c.report;
        EXPECT_EQ(wizard->cboSalesman->isVisible(), c.salesman) << c.report;
        EXPECT_EQ(wizard->editMinOwing->isVisible(), c.minimums) << c.report;
        EXPECT_TRUE(wizard->editCustomer->isVisible());
        // The focus goes to the first visible input: the inner edit of the as-of date, or the
        // period for report 2.
        EXPECT_EQ(QApplication::focusWidget(), c.asOf ? wizard->editAsOfDate->edit : wizard->editGLPeriod);
        EXPECT_EQ(wizard->btnNext->text(), "&Preview");
        wizard->btnBackClick();
    }
}

TEST_P(ARReportsWizard, MinimumsDeleteAndCancel) {
    open();
    chooseReport(0);
    company.dialogs().clearLog();
    // A value out of range is reported when the field is left, and the focus comes back to it so
    // that it can be corrected.
    typeAndLeave(wizard->editMinOwing, "100000.01");
    EXPECT_EQ(company.dialogs().lastLine(), "error: Min Owing must be between 0 and 100,000.00");
    EXPECT_EQ(QApplication::focusWidget(), wizard->editMinOwing);
    typeAndLeave(wizard->editMinDays, "101");
    EXPECT_EQ(company.dialogs().lastLine(), "error: Min Days Old must be between 0 and 100");
    typeAndLeave(wizard->editMinOwing, "1500");
    // An accepted value is reformatted on leaving, so 1500 becomes 1,500.00.
    EXPECT_EQ(wizard->editMinOwing->text(), "1,500.00");

    // A currency is selected first so that Delete has something to clear; the id must then read 0,
    // which means not chosen.
    wizard->cboCurrency->setCurrentIndex(0);
    press(wizard->cboCurrency, Qt::Key_Delete);
    EXPECT_EQ(wizard->inputs().currencyId, 0);

    // Cancel only hides the form. Showing the same object again must start at the list with the
    // typed 1500 gone.
    wizard->btnCancelClick();
    QApplication::processEvents();
    EXPECT_FALSE(wizard->isVisible());
    wizard->show();
    QApplication::processEvents();
    EXPECT_TRUE(wizard->PanelReports->isVisible());
    chooseReport(0);
    EXPECT_EQ(wizard->inputs().minOwing, engine::Currency());
    EXPECT_EQ(wizard->editMinOwing->text(), "0.00");
}

TEST_P(ARReportsWizard, PreviewHandsEachReportItsSelection) {
    open();
    chooseReport(0);
    wizard->editAsOfDate->setDate(QDate(2025, 6, 30));
    wizard->cboCurrency->setCurrentIndex(wizard->cboCurrency->findText("Pesos"));
    wizard->cboSalesman->setCurrentIndex(0);
    wizard->editCustomer->setChoice(7, "Acme Ltd.");
    type(wizard->editMinDays, "30");  // still focused at Preview: its typed value counts
    wizard->btnNextClick();
    // The cast gives null when Preview built a different report, and the assertion stops the test
    // before the pointer is used.
    auto* aged = dynamic_cast<TrptAgedTrialBalance*>(previewed.get());
    ASSERT_NE(aged, nullptr);
    EXPECT_EQ(aged->MinDays, 30);
    // The conditions are appended to the where line's own text, so only its end is compared. The
    // 30 days are not among them: they travel in MinDays and in the second caption line.
    EXPECT_TRUE(aged->qryARInv.sql[kAgingWhereLine].endsWith(
        " AND (I.Posted = true) AND (C.CurrencyID = 1) AND (C.SalesmanID = 5) AND (I.CustomerID = 7)"));
    EXPECT_EQ(aged->lblSelection->caption, "     Currency: Pesos     Salesman: Ann Smith     Customer: Acme Ltd.");
    EXPECT_EQ(aged->lblSelection2->caption, "     Min Days Old: 30");
    EXPECT_TRUE(wizard->PanelReports->isVisible());

    // Typing a period clears the dates; the options are kept from one report to the next.
    chooseReport(2);
    // A date is set first so that typing the period has something to clear.
    wizard->editDateFrom->setDate(QDate(2025, 3, 1));
    typeAndLeave(wizard->editGLPeriod, "3");
    typeAndLeave(wizard->editGLYear, "25");
    EXPECT_FALSE(wizard->editDateFrom->date().isValid());
    wizard->btnNextClick();
    auto* history = dynamic_cast<TrptARHistory*>(previewed.get());
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->lblPeriod->caption, "Period: 03/2025");
    // Currency and customer carry over from the first report. The salesman is still chosen but is
    // left out of the history's caption.
    EXPECT_EQ(history->lblSelection->caption, "     Currency: Pesos     Customer: Acme Ltd.");
    // The history arrives with its query already open.
    EXPECT_TRUE(history->qryARHistory.active());

    // A chosen customer prints whatever its statement flag.
    chooseReport(3);
    wizard->btnNextClick();
    auto* statements = dynamic_cast<TrptARStatements*>(previewed.get());
    ASSERT_NE(statements, nullptr);
    EXPECT_EQ(statements->CustomerID, 7);
    EXPECT_FALSE(statements->qryARInv.sql[TrptARStatements::kForwardWhereLine].contains("PrintStatement"));
}

// Clicking a button takes the focus from the edit, so the typed value could be checked once on
// leaving and again by the button. The log must show a single error.
TEST_P(ARReportsWizard, ButtonsClickedWithTheMouseReadTheTypedPeriodOnce) {
    open();
    chooseReport(2);
    company.dialogs().clearLog();
    vorlix::test::typeThenClick(*wizard->editGLPeriod, "13", *wizard->btnNext);
    EXPECT_EQ(company.dialogs().log(), QStringList{"error: Period must be between 1 and 12 if selected"});
    EXPECT_EQ(QApplication::focusWidget(), wizard->editGLPeriod);
    EXPECT_EQ(previewed, nullptr);

    // The corrected 3 is accepted on the way back and kept, so typing just the year afterwards is
    // enough for 03/2025.
    vorlix::test::typeThenClick(*wizard->editGLPeriod, "3", *wizard->btnBack);
    EXPECT_TRUE(wizard->PanelReports->isVisible());
    chooseReport(2);
    vorlix::test::typeThenClick(*wizard->editGLYear, "25", *wizard->btnNext);
    auto* history = dynamic_cast<TrptARHistory*>(previewed.get());
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->lblPeriod->caption, "Period: 03/2025");
    // Still the one error from the 13, so the later clicks added no message.
    EXPECT_EQ(company.dialogs().log().size(), 1);
}

VORLIX_BOTH_BACKENDS(ARReportsWizard);

}  // namespace
}  // namespace vorlix::receivables
