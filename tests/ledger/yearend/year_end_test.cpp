// The year end: refusals while documents of the year are unposted or the
// retained-earnings account is not unique, the carry-forward into next year's
// openings, its all-or-nothing run and the GL Actual lock between workstations.
#include "../year_end_fixture.h"

#include "engine/Database.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "ledger/yearend/YearEndForm.h"
#include "ledger/yearend/YearEndRegistration.h"
#include "shell/companies/CompanyForm.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"

#include <sqlite3.h>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>

namespace vorlix::test {
namespace {

using ledger::YearEndClose;

class YearEndTest : public YearEndFixture {};

TEST_P(YearEndTest, UnpostedDocumentsOfTheYearRefuseWithNothingWritten) {
    chart();
    totals(1000, {}, kClosingYear, 10.0);
    const std::string books = totalsText();
    const struct {
        const char *table, *idField, *numberField, *line;
    } cases[] = {
        {"JV", "JVID", "JVNumber", "Unposted JVs exist for year to be closed"},
        {"APInv", "APInvoiceID", "InvoiceNo", "Unposted AP invoices exist for year to be closed"},
        {"APCheq", "ChequeID", "", "Unposted AP payments exist for year to be closed"},
        {"ARInv", "ARInvoiceID", "InvoiceNo", "Unposted AR invoices exist for year to be closed"},
        {"ARPmt", "PaymentID", "", "Unposted AR payments exist for year to be closed"},
        {"IAdjust", "AdjustmentID", "", "Unposted inventory adjustments exist for year to be closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // Posted documents, and unposted ones of the next year, are no obstacle.
        document(c.table, c.idField, c.numberField, 1, true, kClosingYear);
        document(c.table, c.idField, c.numberField, 2, false, kClosingYear + 1);
        document(c.table, c.idField, c.numberField, 3, false, kClosingYear);
        EXPECT_EQ(refusal(), QString("Unable to run year-end...\n") + c.line);
        EXPECT_EQ(totalsText(), books);
        EXPECT_TRUE(glActualLockFree());
        exec(QString("DELETE FROM %1 WHERE %2 = 3").arg(c.table, c.idField));
    }
    // What is left (posted documents, unposted ones of the next year) lets the year close.
    document("IReceipt", "ReceiptID", "", 1, false, kClosingYear);  // receipts are not checked
    EXPECT_TRUE(runYearEnd());
}

TEST_P(YearEndTest, RetainedEarningsAccountMustBeTheOnlyOne) {
    account(1000, Asset, true);  // the flag counts on equity accounts only
    account(3900, Equity);
    totals(1000, {}, kClosingYear, 10.0);
    const std::string books = totalsText();
    EXPECT_EQ(refusal(),
              "Unable to run year-end...\nNo retained earnings account found.\n\n"
              "Please set up a GL Account of type \"Equity\" with \"Retained Earnings\" selected");
    account(3800, Equity, true);
    account(3850, Equity, true);
    EXPECT_EQ(refusal(),
              "Unable to run year-end...\nMultiple retained earnings accounts found.\n\n"
              "There must be only one GL Account of type \"Equity\" with \"Retained Earnings\" selected");
    EXPECT_EQ(totalsText(), books);
    EXPECT_TRUE(glActualLockFree());
}

TEST_P(YearEndTest, ClosingBalancesBecomeNextYearOpenings) {
    chart();
    totals(1000, {}, kClosingYear - 1, 1.0);  // an older year is not touched
    totals(1000, {}, kClosingYear, 100.0, {{1, 50}, {12, -20.25}});
    totals(1000, 7, kClosingYear, {}, {{3, 10}, {4, -10}});  // closes at 0: no row is made
    totals(1000, 8, kClosingYear, {}, {{5, 0}});             // closes at 0 over an existing row
    totals(1000, 8, kClosingYear + 1, {}, {{1, 5}});
    totals(1000, 9, kClosingYear + 1, 33.0);  // next year only: keeps its opening
    totals(2000, {}, kClosingYear, {}, {{2, -300}});
    totals(2000, {}, kClosingYear + 1, 999.0, {{2, -40}});  // a stale opening is replaced
    totals(3000, {}, kClosingYear, {}, {{1, -75}});         // equity without the flag keeps its balance
    totals(3900, {}, kClosingYear, -940.0);
    totals(3900, 2, kClosingYear, {}, {{6, -60}});
    totals(3900, 2, kClosingYear + 1, 25.0);
    totals(4000, {}, kClosingYear, {}, {{1, -300}, {2, -200}});
    totals(4000, {}, kClosingYear + 1, 50.0);
    totals(5000, {}, kClosingYear, {}, {{3, 300}});
    totals(6000, {}, kClosingYear, {}, {{1, 10}});  // no longer in the chart: not carried

    qint64 lastDone = 0, lastTotal = 0;
    EXPECT_TRUE(runYearEnd([&](qint64 done, qint64 total) {
        EXPECT_EQ(done, lastDone + 1);
        lastDone = done;
        lastTotal = total;
    }));
    EXPECT_EQ(lastDone, 9);
    EXPECT_EQ(lastTotal, 9);
    // Net income -500 + 300 = -200 joins the retained earnings -940 - 60 in the account's main row.
    EXPECT_EQ(totalsText(),
              "1000/- 2023 A open:1\n"
              "1000/- 2024 A open:100 1:50 12:-20.25\n"
              "1000/- 2025 A open:129.75\n"
              "1000/7 2024 A 3:10 4:-10\n"
              "1000/8 2024 A 5:0\n"
              "1000/8 2025 A open:0 1:5\n"
              "1000/9 2025 A open:33\n"
              "2000/- 2024 A 2:-300\n"
              "2000/- 2025 A open:-300 2:-40\n"
              "3000/- 2024 A 1:-75\n"
              "3000/- 2025 A open:-75\n"
              "3900/- 2024 A open:-940\n"
              "3900/- 2025 A open:-1200\n"
              "3900/2 2024 A 6:-60\n"
              "3900/2 2025 A open:0\n"
              "4000/- 2024 A 1:-300 2:-200\n"
              "4000/- 2025 A open:0\n"
              "5000/- 2024 A 3:300\n"
              "6000/- 2024 A 1:10");
    EXPECT_TRUE(glActualLockFree());
}

TEST_P(YearEndTest, RunningAgainAfterMorePostingsRewritesTheOpenings) {
    chart();
    totals(1000, {}, kClosingYear, {}, {{1, 100}});
    totals(3900, {}, kClosingYear + 1, {}, {{1, 7}});
    totals(4000, {}, kClosingYear, {}, {{1, -100}});
    ASSERT_TRUE(runYearEnd());
    const std::string once = totalsText();
    EXPECT_EQ(
        once,
        "1000/- 2024 A 1:100\n1000/- 2025 A open:100\n3900/- 2025 A open:-100 1:7\n4000/- 2024 A 1:-100");
    ASSERT_TRUE(runYearEnd());
    EXPECT_EQ(totalsText(), once);

    // Later postings to the open year: the asset now closes at 0 and the year earns 40.
    exec("UPDATE GLActual SET Amount2 = -100 WHERE GLAccountID = 1000 AND GLYear = 2024");
    exec("UPDATE GLActual SET Amount2 = 60 WHERE GLAccountID = 4000 AND GLYear = 2024");
    ASSERT_TRUE(runYearEnd());
    EXPECT_EQ(totalsText(),
              "1000/- 2024 A 1:100 2:-100\n1000/- 2025 A open:0\n3900/- 2025 A open:-40 1:7\n"
              "4000/- 2024 A 1:-100 2:60");
}

// The closing year is read a few accounts at a time: an account with more
// positions than such a read, and one cut by its end, still carry every position once.
TEST_P(YearEndTest, EveryPositionIsCarriedOnceHoweverManyAnAccountHas) {
    chart();
    engine::Transaction tx(db(), {"GLActual"});
    for (int sub = 1; sub <= 120; ++sub)
        totals(1000, sub, kClosingYear, double(sub));
    for (int sub = 1; sub <= 40; ++sub)
        totals(2000, sub, kClosingYear, double(-sub));
    for (int sub = 1; sub <= 20; ++sub)
        totals(3000, sub, kClosingYear, 1.0);
    tx.commit();
    ASSERT_TRUE(runYearEnd());
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLActual WHERE GLYear = 2025"), 120 + 40 + 20 + 1);
    EXPECT_EQ(count("SELECT SUM(OpeningBal) FROM GLActual WHERE GLYear = 2025"), 7260 - 820 + 20);
}

// The same at the size of the reads themselves (a thousand rows): account 1000
// fills more than a read, and account 3000 is cut by the end of the next.
TEST_P(YearEndTest, EveryPositionIsCarriedOnceAcrossReadsOfAThousandRows) {
    chart();
    engine::Transaction tx(db(), {"GLActual"});
    for (int sub = 1; sub <= 1200; ++sub)
        totals(1000, sub, kClosingYear, double(sub));
    for (int sub = 1; sub <= 900; ++sub)
        totals(2000, sub, kClosingYear, double(-sub));
    for (int sub = 1; sub <= 200; ++sub)
        totals(3000, sub, kClosingYear, 1.0);
    tx.commit();
    ASSERT_TRUE(runYearEnd());
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLActual WHERE GLYear = 2025"), 1200 + 900 + 200 + 1);
    EXPECT_EQ(count("SELECT SUM(OpeningBal) FROM GLActual WHERE GLYear = 2025"), 720600 - 405450 + 200);
}

TEST_P(YearEndTest, YearWithoutTotalsWritesNothing) {
    chart();
    totals(1000, {}, kClosingYear + 1, 5.0);
    EXPECT_TRUE(runYearEnd());
    EXPECT_EQ(totalsText(), "1000/- 2025 A open:5");
}

TEST_P(YearEndTest, LockHeldByAnotherWorkstationAsksRetryOrCancel) {
    chart();
    totals(1000, {}, kClosingYear, 10.0);
    engine::Table held(company.server().openAnother(), "GLActual.DAT");
    held.open();
    held.lockTable();
    company.dialogs().answer(ui::Answer::Retry).answer(ui::Answer::Cancel);
    EXPECT_FALSE(runYearEnd());
    const QString refused =
        "retryCancel: Unable to lock GL Actual table... this table is being updated by another job.";
    EXPECT_EQ(company.dialogs().log(), QStringList({refused, refused}));  // Cancel ends silently
    EXPECT_EQ(totalsText(), "1000/- 2024 A open:10");
    held.unlockTable();
    EXPECT_TRUE(runYearEnd());
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLActual WHERE GLYear = 2025"), 2);
}

VORLIX_POSTING_BACKENDS(YearEndTest);

// A write refused half-way through the carry-forward, on SQLite where a
// trigger, made through a connection of its own, can refuse it: the run rolls
// back every opening it wrote before.
class YearEndFailureTest : public YearEndFixture {
  protected:
    void sqlite(const char* sql) {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open((company.directory() + "/" + engine::Database::kFileName).toUtf8().constData(),
                               &raw),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
        sqlite3_close(raw);
    }
};

TEST_P(YearEndFailureTest, FailureHalfWayLeavesNothingChanged) {
    chart();
    {
        engine::Transaction tx(db(), {"GLAccnt", "GLActual"});
        for (int i = 0; i < 250; ++i) {
            account(10000 + i, Asset);
            totals(10000 + i, {}, kClosingYear, {}, {{1, i + 1.0}});
            if (i % 2 == 0)
                totals(10000 + i, {}, kClosingYear + 1, -1.0);  // updated in place
        }
        tx.commit();
    }
    totals(4000, {}, kClosingYear, {}, {{1, -50}});
    // The second batch of new rows is refused, after a batch was inserted and rows were updated.
    sqlite(
        "CREATE TRIGGER refuse_carry BEFORE INSERT ON GLActual WHEN NEW.GLAccountID = 10201 "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const std::string books = totalsText();
    EXPECT_THROW(runYearEnd(), engine::EngineError);
    EXPECT_EQ(totalsText(), books);
    EXPECT_TRUE(glActualLockFree());

    sqlite("DROP TRIGGER refuse_carry");
    EXPECT_TRUE(runYearEnd());
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLActual WHERE GLYear = 2025"), 251);
}

INSTANTIATE_TEST_SUITE_P(Backends, YearEndFailureTest, ::testing::Values(engine::Backend::SQLite),
                         postingBackendName);

// The dialog, on SQLite.
class YearEndDialogTest : public YearEndFixture {};

TEST_P(YearEndDialogTest, OKCarriesForwardAndCloses) {
    chart();
    totals(1000, {}, kClosingYear, 10.0);
    totals(4000, {}, kClosingYear, {}, {{1, -4}});
    ledger::TfrmYearEnd dialog(kClosingYear);
    dialog.show();
    EXPECT_EQ(dialog.lblProcess->text(), "GL: Carry forward balances, etc.");
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.ProgressBar1->maximum(), 2);
    EXPECT_EQ(dialog.ProgressBar1->value(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLActual WHERE GLYear = 2025"), 2);
    EXPECT_TRUE(company.dialogs().log().isEmpty());
}

TEST_P(YearEndDialogTest, RefusalIsShownAndClosesWithCancel) {
    chart();
    document("JV", "JVID", "JVNumber", 1, false, kClosingYear);
    ledger::TfrmYearEnd dialog(kClosingYear);
    dialog.show();
    dialog.btnOKClick();
    EXPECT_EQ(dialog.lblProcess->text(), "Checking data...");
    EXPECT_EQ(company.dialogs().log(),
              QStringList{"error: Unable to run year-end...\nUnposted JVs exist for year to be closed"});
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_P(YearEndDialogTest, GivingUpTheLockKeepsTheDialogOpen) {
    chart();
    totals(1000, {}, kClosingYear, 10.0);
    engine::Table held(company.server().openAnother(), "GLActual.DAT");
    held.open();
    held.lockTable();
    company.dialogs().answer(ui::Answer::Cancel);
    ledger::TfrmYearEnd dialog(kClosingYear);
    dialog.show();
    dialog.btnOKClick();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(company.dialogs().log().size(), 1);
    held.unlockTable();
    dialog.btnOKClick();  // OK again, now that the lock is free
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(Backends, YearEndDialogTest, ::testing::Values(engine::Backend::SQLite),
                         postingBackendName);

// The company window's Year-End button with the year end registered, on SQLite.
class YearEndButtonTest : public YearEndFixture {
  protected:
    void SetUp() override {
        shell::SettingsFolder = settings.path();
        engine::Table t(db(), "Company");
        t.open();
        t.insert();
        const std::pair<const char*, QVariant> fields[] = {{"CompanyNo", 1},
                                                           {"CompanyName", "Acme"},
                                                           {"FiscalYear", kClosingYear},
                                                           {"DefaultPeriodYYYY", 2024},
                                                           {"DefaultPeriodPP", 7},
                                                           {"WPeriodFromYYYY", 2024},
                                                           {"WPeriodFromPP", 3},
                                                           {"WPeriodToYYYY", 2024},
                                                           {"WPeriodToPP", 9},
                                                           {"EPeriodFromYYYY", 2024},
                                                           {"EPeriodFromPP", 1},
                                                           {"EPeriodToYYYY", 2024},
                                                           {"EPeriodToPP", 12}};
        for (const auto& [field, value] : fields)
            t.fieldByName(field).setValue(value);
        t.post();
        lookUps = std::make_unique<shell::TdmLookUps>(db());
        shell::dmLookUps = lookUps.get();
        ledger::registerYearEnd();
        window = new shell::TfrmCompany;
        window->show();
        chart();
        totals(1000, {}, kClosingYear, 10.0);
        totals(3900, {}, kClosingYear, -10.0);
        document("JV", "JVID", "JVNumber", 1, true,
                 kClosingYear);  // posted: the year may close, but not be typed forward
    }
    void TearDown() override {
        delete window.data();
        shell::TfrmCompany::YearEnd = {};
        lookUps->closeTables();
        // The module's data sources are its children and would outlive its tables.
        for (ui::DataSource* source : lookUps->findChildren<ui::DataSource*>())
            source->setDataset(nullptr);
        shell::dmLookUps = nullptr;
        shell::SettingsFolder.clear();
    }
    // The year and period fields of the window's company record.
    QString periods() {
        auto f = [&](const char* name) {
            const engine::Field& field = window->tblCompany.fieldByName(name);
            return field.isNull() ? QString("-") : field.asString();
        };
        return QString("FY %1 default %2/%3 warn %4/%5..%6/%7 error %8/%9..%10/%11")
            .arg(f("FiscalYear"), f("DefaultPeriodYYYY"), f("DefaultPeriodPP"), f("WPeriodFromYYYY"),
                 f("WPeriodFromPP"), f("WPeriodToYYYY"), f("WPeriodToPP"), f("EPeriodFromYYYY"),
                 f("EPeriodFromPP"))
            .arg(f("EPeriodToYYYY"), f("EPeriodToPP"));
    }
    void pressYearEnd(ui::Answer closeForGood) {
        company.dialogs()
            .modal(QDialog::Accepted, [](QDialog& d) { static_cast<ledger::TfrmYearEnd&>(d).btnOKClick(); })
            .answer(closeForGood);
        window->btnYearEndClick();
    }

    QTemporaryDir settings;
    std::unique_ptr<shell::TdmLookUps> lookUps;
    QPointer<shell::TfrmCompany> window;
};

TEST_P(YearEndButtonTest, YesRollsTheRecordOnToTheNextYearForOKToSave) {
    pressYearEnd(ui::Answer::Yes);
    EXPECT_EQ(company.dialogs().log(),
              QStringList(
                  {"runModal: frmYearEnd",
                   "yesNo: Year End: Permanently close 2024?\n\nGL balances have been carried forward, etc. "
                   "so you can now print financial statements for 2025.  You can leave 2024 open if there "
                   "will be more transactions."}));
    EXPECT_EQ(window->tblCompany.state(), engine::DatasetState::Edit);
    EXPECT_EQ(periods(), "FY 2025 default 2025/1 warn 2025/1..2025/12 error -/-..-/-");
    // The rolled year is the start of the edit: typing it again is no forward change.
    EXPECT_NO_THROW(window->tblCompany.fieldByName("FiscalYear").setText("25"));
    ASSERT_TRUE(window->btnOKClick());
    EXPECT_EQ(count("SELECT FiscalYear FROM Company"), 2025);
    EXPECT_EQ(totalsText(),
              "1000/- 2024 A open:10\n1000/- 2025 A open:10\n3900/- 2024 A open:-10\n"
              "3900/- 2025 A open:-10");
}

TEST_P(YearEndButtonTest, NoKeepsTheYearOpenWithTheOpeningsWritten) {
    pressYearEnd(ui::Answer::No);
    EXPECT_EQ(window->tblCompany.state(), engine::DatasetState::Browse);
    EXPECT_EQ(periods(), "FY 2024 default 2024/7 warn 2024/3..2024/9 error 2024/1..2024/12");
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLActual WHERE GLYear = 2025"), 2);
}

TEST_P(YearEndButtonTest, UnsetDefaultPeriodStaysUnset) {
    exec("UPDATE Company SET DefaultPeriodYYYY = NULL, DefaultPeriodPP = 0");
    window->tblCompany.refresh();
    pressYearEnd(ui::Answer::Yes);
    EXPECT_EQ(periods(), "FY 2025 default -/0 warn 2025/1..2025/12 error -/-..-/-");
}

INSTANTIATE_TEST_SUITE_P(Backends, YearEndButtonTest, ::testing::Values(engine::Backend::SQLite),
                         postingBackendName);

}  // namespace
}  // namespace vorlix::test
