// The GL reports wizard window over a small ledger: its pages, its period
// edits and checks, the custom statement list and the runs it previews.
#include "engine/Query.h"
#include "gl_report_fixture.h"
#include "ledger_reports/wizard/GLReportLaunch.h"
#include "ledger_reports/wizard/GLReportsForm.h"
#include "ledger/inquiry/GLFilterSubAccountList.h"
#include "report/output/PreviewForm.h"
#include "report/engine/ReportDocument.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "support/company/MouseClicks.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/dialogs/ScriptedDialogs.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vorlix::ledger_reports::test {

namespace {

using Item = GLReportItem;

// Drives the wizard by calling its click and validate methods, with scripted dialogs in place of
// the user. Answers are queued before the click that asks for them, and the log keeps every
// message in order. choose leads to a report's options page, type fills an edit and checks it, and
// previewRows reads back the result. The backend is fixed to SQLite, so these are plain TEST_F
// cases.
class GLReportsWizardTest : public GLLedgerTest {
  protected:
    GLReportsWizardTest() : GLLedgerTest(engine::Backend::SQLite), lookups_(db()) {
        shell::dmLookUps = &lookups_;
    }
    // Previews and wizard are destroyed while the look-ups they may reach through the global
    // pointer still exist; the pointer is cleared last.
    ~GLReportsWizardTest() override {
        closePreviews();
        wizard_.reset();
        shell::dmLookUps = nullptr;
    }

    void SetUp() override {
        GLLedgerTest::SetUp();
        // Fixes the calendar the tests count on: twelve periods ending in December, and 2025 as a
        // year after the fiscal year.
        exec("UPDATE Company SET FiscalYear = 2024, YearEndMonth = 12");
        engine::Table& record = company().context().tblCompany();
        // The update above went past the company table, so a table already open has to be read
        // again before the wizard is built.
        record.active() ? record.refresh() : record.open();
        wizard_ = std::make_unique<TfrmGLReports>();
        wizard_->show();
    }

    TfrmGLReports& wizard() { return *wizard_; }

    // Focus moves only within the active window, on every platform.
    void focusPeriodEdit() {
        wizard().activateWindow();
        QApplication::setActiveWindow(&wizard());
        wizard().editGLPeriod->setFocus();
        ASSERT_TRUE(wizard().editGLPeriod->hasFocus());
    }
    ui::ScriptedDialogs& dialogs() { return company().dialogs(); }

    void exec(const QString& sql) {
        engine::Query q(db());
        q.sql = {sql};
        q.execSql();
    }

    // From the reports page to the options page of `item`.
    void choose(Item item) {
        // The list's rows follow the order of the enum, so the item's value serves as its row
        // number.
        wizard().lboReports->setCurrentRow(int(item));
        wizard().btnNextClick();
    }
    // setText alone does not make a line edit report that editing has finished, so the matching
    // validate method is called by hand. An edit that is none of the first three is taken for Year
    // To.
    void type(QLineEdit* edit, const QString& text) {
        edit->setText(text);
        if (edit == wizard().editGLPeriod)
            wizard().ValidatePeriodEdit();
        else if (edit == wizard().editGLYear)
            wizard().ValidateYearEdit();
        else if (edit == wizard().editGLPeriodTo)
            wizard().ValidatePeriodToEdit();
        else
            wizard().ValidateYearToEdit();
    }

    static QList<report::TfrmPreview*> previews() {
        QList<report::TfrmPreview*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<report::TfrmPreview*>(w))
                found << p;
        return found;
    }
    static void closePreviews() {
        for (report::TfrmPreview* p : previews())
            delete p;
    }
    // EXPECT_EQ does not stop the test, so with no preview, or with several, the caller gets an
    // empty list besides the failure.
    static QStringList previewRows() {
        const QList<report::TfrmPreview*> shown = previews();
        EXPECT_EQ(shown.size(), 1);
        QStringList rows;
        if (shown.size() == 1 && shown.first()->document())
            for (int page = 0; page < shown.first()->document()->pageCount(); ++page)
                rows << shown.first()->document()->pageText(page).split('\n');
        return rows;
    }

  private:
    shell::TdmLookUps lookups_;
    std::unique_ptr<TfrmGLReports> wizard_;
};

TEST_F(GLReportsWizardTest, PeriodToFillsYearToByReport) {
    choose(Item::GeneralLedger);
    type(wizard().editGLYear, "24");
    type(wizard().editGLYearTo, "23");
    type(wizard().editGLPeriodTo, "5");
    EXPECT_EQ(wizard().GLYearTo, 2023);  // kept, and refused before a preview
    // Clears earlier messages, so the line read below can only come from this click.
    dialogs().clearLog();
    wizard().btnNextClick();
    EXPECT_EQ(dialogs().lastLine(),
              "error: Periods must be in the same fiscal year (for this report).\n"
              "Fiscal Year To (if entered) must be same as Fiscal Year From.");

    // choose works from the reports page, so the wizard has to go back there first.
    wizard().btnBackClick();
    choose(Item::TrialBalance);
    type(wizard().editGLYearTo, "23");
    // Here a Period To overwrites the typed 2023 with the From year, 2024, where the general
    // ledger left it alone.
    type(wizard().editGLPeriodTo, "5");
    EXPECT_EQ(wizard().GLYearTo, 2024);
    EXPECT_EQ(wizard().editGLYearTo->text(), "2024");
}

TEST_F(GLReportsWizardTest, RefusedPeriodsKeepTheOptionsPage) {
    choose(Item::TrialBalance);
    // December ends the year, so 12 is the last period and 13 the first one refused.
    type(wizard().editGLPeriod, "13");
    EXPECT_EQ(dialogs().lastLine(), "error: Period must be between 1 and 12");
    type(wizard().editGLYear, "123");
    EXPECT_TRUE(dialogs().lastLine().startsWith("error: Period invalid..."));
    // Both edits are made valid again, so the next refusal concerns Period To alone. An equal
    // period, 3 to 3, gets a different message from an earlier one, 5 to 2.
    type(wizard().editGLPeriod, "3");
    type(wizard().editGLYear, "24");
    type(wizard().editGLPeriodTo, "3");
    wizard().btnNextClick();
    EXPECT_EQ(dialogs().lastLine(), "error: Do not enter Period To unless selecting a range of periods");
    type(wizard().editGLPeriod, "5");
    type(wizard().editGLPeriodTo, "2");
    wizard().btnNextClick();
    EXPECT_EQ(dialogs().lastLine(), "error: Period To (if entered) must be after Period From");
    EXPECT_TRUE(wizard().pnlOptions->isVisible());
    EXPECT_TRUE(previews().isEmpty());

    // A year after the fiscal year asks first; Cancel ends silently.
    type(wizard().editGLPeriodTo, "");
    // 25 is read as 2025, one past the fiscal year set up above. Period To was emptied first so
    // that no range error comes before the question.
    type(wizard().editGLYear, "25");
    dialogs().answer(ui::Answer::Cancel);
    wizard().btnNextClick();
    EXPECT_TRUE(dialogs().lastLine().startsWith(QString::fromUtf8("okCancel: El período es posterior")));
    EXPECT_EQ(dialogs().lastTitle(), "Warning");
    EXPECT_TRUE(previews().isEmpty());
}

TEST_F(GLReportsWizardTest, CancelInAnInvalidEditClosesSilently) {
    choose(Item::GeneralLedger);
    focusPeriodEdit();
    // Set without validating, so the edit still holds a bad value and the focus when Cancel is
    // clicked.
    wizard().editGLPeriod->setText("99");
    dialogs().clearLog();
    wizard().btnCancelClick();
    EXPECT_FALSE(wizard().isVisible());
    EXPECT_TRUE(dialogs().log().isEmpty()) << dialogs().log().join('\n').toStdString();
    // The refused 99 gives way to the last accepted period.
    EXPECT_EQ(wizard().editGLPeriod->text(), QString::number(wizard().GLPeriod));
}

TEST_F(GLReportsWizardTest, PreviewClickedFromATypedPeriodValidatesItOnce) {
    choose(Item::TrialBalance);
    focusPeriodEdit();
    dialogs().clearLog();
    // A real click takes the focus out of the edit before it presses the button, which gives two
    // occasions to validate. The log must show one message all the same, and the focus must return
    // to the edit.
    vorlix::test::typeThenClick(*wizard().editGLPeriod, "13", *wizard().btnNext);
    EXPECT_EQ(dialogs().log(), QStringList{"error: Period must be between 1 and 12"});
    EXPECT_TRUE(wizard().editGLPeriod->hasFocus());
    EXPECT_TRUE(previews().isEmpty());

    // Back checks it as well, and stays on the options when it is refused.
    vorlix::test::typeThenClick(*wizard().editGLPeriod, "13", *wizard().btnBack);
    // The log was not cleared in between, so 2 means one new message for Back; a double check
    // would make it 3.
    EXPECT_EQ(dialogs().log().size(), 2);
    EXPECT_TRUE(wizard().pnlOptions->isVisible());
    EXPECT_TRUE(wizard().editGLPeriod->hasFocus());

    // Replaces the refused 13, so that only the year is left to be checked by the click.
    wizard().editGLPeriod->setText("1");
    vorlix::test::typeThenClick(*wizard().editGLYear, "24", *wizard().btnNext);
    // Still 2: the accepted values added no message.
    EXPECT_EQ(dialogs().log().size(), 2);
    EXPECT_EQ(wizard().GLYear, 2024);
    EXPECT_EQ(rowStarting(previewRows(), "1000 |"), "1000 | Cash | Asset | 10.00 | 110.00 | 0.00 | 0.00");
}

TEST_F(GLReportsWizardTest, StoredFormatChoosesItsFamily) {
    // Stored after the window was first shown, so FormShow is called again to bring the statement
    // into the list.
    append("FStmt", {5, "Yearly", "Net Change: Compare year", "First note"});
    wizard().FormShow();
    choose(Item::CustomStatements);
    ASSERT_TRUE(wizard().pnlStatements->isVisible());
    // Custom statements have a page more than the other reports: first the list, then the options.
    wizard().btnNextClick();
    ASSERT_TRUE(wizard().pnlOptions->isVisible());
    EXPECT_EQ(wizard().lblReportTitle->text(), "Yearly");
    QStringList listed;
    for (int i = 0; i < wizard().cboColumnFormat->count(); ++i)
        listed << wizard().cboColumnFormat->itemText(i);
    // The stored format is a net change one, so the box offers that family and no balance formats.
    EXPECT_EQ(listed, netChangeFormats());
    EXPECT_EQ(wizard().cboColumnFormat->currentText(), "Net Change: Compare year");
    EXPECT_TRUE(wizard().chkAutoForex->isHidden());  // fewer than two currencies
    EXPECT_FALSE(wizard().chkValidate->isHidden());
    EXPECT_EQ(wizard().chkAccountDetail->text(), QString::fromUtf8("Detalle de Cuentas"));

    // Back to the list, where Delete asks and removes the statement.
    wizard().btnBackClick();
    ASSERT_TRUE(wizard().pnlStatements->isVisible());
    // Gives the statement a line and an account range, so that the delete has rows to remove from
    // all three tables.
    line(1, 1, "Cash", "Detail", 5);
    range(1, "1000", {}, {}, 5);
    dialogs().answer(ui::Answer::Ok);
    wizard().btnDeleteClick();
    EXPECT_EQ(dialogs().lastLine(), "okCancel: Delete statement 'Yearly'?");
    engine::Query left(db());
    // The three counts are added up, so 0 proves each table empty.
    left.sql = {"SELECT (SELECT COUNT(*) FROM FStmt) + (SELECT COUNT(*) FROM FStmtLin) + "
                "(SELECT COUNT(*) FROM FStmtLAc)"};
    left.open();
    EXPECT_EQ(left.field(0).asInteger(), 0);
}

TEST_F(GLReportsWizardTest, WindowsNotAvailableYetAreSaidSo) {
    // Which windows are registered depends on what is linked into the program; where one is
    // present, its half of the test is passed over.
    if (!ui::windowRegistry().hasWindow("frmGLCharts")) {
        choose(Item::Charts);
        EXPECT_EQ(dialogs().lastLine(), "error: The Charts window is not available.");
        EXPECT_TRUE(wizard().pnlReports->isVisible());
    }
    if (!ui::windowRegistry().hasOpener("FinancialStmt")) {
        choose(Item::CustomStatements);
        wizard().btnNewClick();
        EXPECT_EQ(dialogs().lastLine(), "error: The FinancialStmt window is not available.");
    }
}

TEST_F(GLReportsWizardTest, SubAccountFilterReachesCaptionAndBothLines) {
    choose(Item::TrialBalance);
    type(wizard().editGLPeriod, "1");
    type(wizard().editGLYear, "24");
    // Index 1 is the second sub-account place. Both expected keys have 02 there, and 1000-01-02-03
    // shows that the other places may hold anything.
    wizard().cboSubAccount[1]->setSubAccountId(22);
    wizard().btnNextClick();
    const QStringList rows = previewRows();
    ASSERT_GT(rows.size(), 2) << dialogs().log().join('\n').toStdString();
    EXPECT_TRUE(wizard().pnlReports->isVisible());  // one page back, ready for the next run
    EXPECT_TRUE(rows.at(1).endsWith("| Retail")) << rows.mid(0, 3).join('\n').toStdString();
    QStringList keys;
    // Rows of 2000 and 4000 are gathered as well, so a position that slipped past the filter would
    // show up in the comparison.
    for (const QString& row : rows)
        if (row.startsWith("1000") || row.startsWith("2000") || row.startsWith("4000"))
            keys << row.section(" | ", 0, 0);
    EXPECT_EQ(keys, (QStringList{"1000- -02", "1000-01-02-03"}));
}

// A key typed in the account number box opens the picker by number, one typed
// in the name box by name, whatever the key; the picker opens under the number box.
TEST_F(GLReportsWizardTest, AccountPickerOrderFollowsTheBoxTypedIn) {
    QStringList asked;
    QRect anchor;
    ui::registerPicker("GLAccount",
                       [&](const ui::PickRequest& request, const QRect& at) -> std::optional<QVariant> {
                           asked << request.firstKey + " " + request.order;
                           anchor = at;
                           return std::nullopt;
                       });
    choose(Item::GeneralLedger);
    wizard().activateWindow();
    QApplication::setActiveWindow(&wizard());
    // The keys are crossed on purpose, a letter in the number box and a digit in the name box, to
    // show that the box decides the order.
    for (const auto& [box, key] : {std::pair{wizard().editGLAccount, 'b'}, {wizard().editAccountName, '1'}}) {
        box->setFocus();
        ASSERT_TRUE(box->hasFocus());
        // The character travels in the event's text; the key code says nothing about it.
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(key)));
        QApplication::sendEvent(box, &typed);
    }
    EXPECT_EQ(asked, QStringList({"b GLAccount", "1 AccountName1"}));
    // The last request came from the name box, yet its place is still that of the number box.
    EXPECT_EQ(anchor, ui::globalRect(*wizard().editGLAccount));
    // The picker holds references to this test's local variables, so it must be replaced before
    // they go out of scope.
    ui::registerPicker("GLAccount", {});
}

TEST_F(GLReportsWizardTest, GeneralLedgerOffersToPostWhenNothingIsPosted) {
    // Removes the history lines but not the balances, so the opening balance of 160.00 can still
    // be printed at the end.
    exec("DELETE FROM GLHist");
    choose(Item::GeneralLedger);
    type(wizard().editGLPeriod, "4");
    type(wizard().editGLYear, "24");
    // Yes leaves the report unprinted and the options page in place; the second click, answered
    // No, goes on to the preview.
    dialogs().answer(ui::Answer::Yes);
    wizard().btnNextClick();
    EXPECT_EQ(dialogs().lastLine(), "yesNo: " + noPostedHistoryQuestion());
    EXPECT_TRUE(previews().isEmpty());
    EXPECT_TRUE(wizard().pnlOptions->isVisible());

    dialogs().answer(ui::Answer::No);
    wizard().btnNextClick();
    EXPECT_EQ(rowStarting(previewRows(), "1000 |"), "1000 | Cash | Opening Balance: | 160.00");
}

}  // namespace

}  // namespace vorlix::ledger_reports::test
