// The sample company with its vouchers posted, run from the wizard: the trial
// balance's actual balances total zero, the summary's debits equal its
// credits and the balance sheet balances.
#include "engine/Query.h"
#include "ledger/vouchers/posting/JVPosting.h"
#include "ledger_reports/wizard/GLReportsForm.h"
#include "report/output/PreviewForm.h"
#include "report/engine/ReportDocument.h"
#include "sample/SampleCompany.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "statement_fixture.h"
#include "ui/dialogs/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

namespace vorlix::ledger_reports::test {

namespace {

// Works on real postings rather than hand-written balances: SetUp creates the sample company,
// posts its vouchers and notes the latest posted year, run takes one report through the wizard's
// pages, and cellsOf splits one printed row into cells for the test to compare.
class GLReportsSampleTest : public StatementTest {
  protected:
    GLReportsSampleTest() : lookups_(db()) { shell::dmLookUps = &lookups_; }
    // Previews and wizard go first, while the global look-ups pointer still leads to a living
    // object; lookups_ itself is destroyed after this body.
    ~GLReportsSampleTest() override {
        closePreviews();
        wizard_.reset();
        shell::dmLookUps = nullptr;
    }

    void SetUp() override {
        sample::SampleCompany(db(), "United States").CreateSampleData(QDate(2026, 1, 15));
        ledger::JVPosting posting(db());
        ASSERT_TRUE(posting.lockTables());
        posting.postAll();
        engine::Query year(db());
        // The year is read from the posted balances, so the test does not depend on which years
        // the sample data happens to cover.
        year.sql = {"SELECT MAX(GLYear) FROM GLActual"};
        year.open();
        year_ = int(year.field(0).asInteger());
        // A company record opened before the sample data was written would still show the old
        // values, so an open table is read again.
        record().active() ? record().refresh() : record().open();
        wizard_ = std::make_unique<TfrmGLReports>();
        wizard_->show();
    }

    // The rows of the previewed report, run for the whole of the year.
    QStringList run(GLReportItem item) {
        // The loop below gathers the pages of every open preview, so one left from an earlier run
        // would mix its rows in.
        closePreviews();
        wizard_->lboReports->setCurrentRow(int(item));
        wizard_->btnNextClick();
        // Typed as a user would, by the last two digits: 2026 becomes 26.
        wizard_->editGLYear->setText(QString::number(year_ % 100));
        wizard_->ValidateYearEdit();
        // The balance sheet is asked for at period 12 alone, with Period To left blank; the other
        // reports cover the range 1 to 12.
        const bool balances = item == GLReportItem::BalanceSheet;
        wizard_->editGLPeriod->setText(balances ? "12" : "1");
        wizard_->ValidatePeriodEdit();
        wizard_->editGLPeriodTo->setText(balances ? "" : "12");
        wizard_->ValidatePeriodToEdit();
        // The answer has to be waiting before the click, since the question comes up while the
        // click is being handled.
        if (record().fieldByName("FiscalYear").asInteger() < year_)
            company().dialogs().answer(ui::Answer::Ok);  // the year after the fiscal year goes on
        wizard_->btnNextClick();
        QStringList rows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<report::TfrmPreview*>(w); preview && preview->document())
                for (int page = 0; page < preview->document()->pageCount(); ++page)
                    rows << preview->document()->pageText(page).split('\n');
        EXPECT_FALSE(rows.isEmpty()) << company().dialogs().log().join('\n').toStdString();
        return rows;
    }

    engine::Table& record() { return company().context().tblCompany(); }

    // The first cell is the row's heading, so figures start at index 1. A missing row gives an
    // empty list, which is why callers check the size before using at().
    static QStringList cellsOf(const QStringList& rows, const QString& start) {
        for (const QString& row : rows)
            if (row.startsWith(start))
                return row.split(" | ");
        ADD_FAILURE() << "no row " << start.toStdString();
        return {};
    }

    // topLevelWidgets returns a list of its own, so deleting a preview does not disturb the loop.
    static void closePreviews() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<report::TfrmPreview*>(w))
                delete w;
    }

    shell::TdmLookUps lookups_;
    std::unique_ptr<TfrmGLReports> wizard_;
    int year_ = 0;
};

TEST_F(GLReportsSampleTest, ReportsAgreeWithTheBooks) {
    const QStringList trial = cellsOf(run(GLReportItem::TrialBalance), "Report Totals:");
    ASSERT_EQ(trial.size(), 5);
    EXPECT_EQ(trial.at(2), "0.00");  // the actual balances

    const QStringList summary = cellsOf(run(GLReportItem::GeneralLedgerSummary), "Report Totals:");
    ASSERT_EQ(summary.size(), 5);
    EXPECT_EQ(summary.at(2), summary.at(3));  // debits, credits
    // Equal totals would also come from an empty ledger; this rules that out.
    EXPECT_NE(summary.at(2), "0.00");

    const QStringList sheet = run(GLReportItem::BalanceSheet);
    const QStringList assets = cellsOf(sheet, "Total Assets");
    const QStringList liabilitiesAndEquity = cellsOf(sheet, "Total Liabilities & Equity");
    ASSERT_GE(assets.size(), 2);
    // The two headings differ, so they are cut off and just the figures compared.
    EXPECT_EQ(assets.mid(1), liabilitiesAndEquity.mid(1));
}

}  // namespace

}  // namespace vorlix::ledger_reports::test
