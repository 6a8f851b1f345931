// Opening and closing companies: the folder and version checks with their
// messages, the sample flag, and the refusal of a company change while a
// module window or a report preview stays open.
#include "shell/companies/CompanyOpening.h"
#include "shell/Globals.h"
#include "support/company/TestCompany.h"
#include "ui/windows/WindowRegistry.h"

#include <gtest/gtest.h>

#include "engine/Query.h"
#include "engine/Transaction.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <unistd.h>
#include <cstdio>
#include <memory>

namespace vorlix::shell {
namespace {

// The table is closed again at the end, so opening it is left to OpenCompany.
void addCompanyRecord(engine::Table& company, const QString& name, const QString& version) {
    company.open();
    company.append();
    company.fieldByName("CompanyName").setValue(name);
    company.fieldByName("ApplicationVersion").setValue(version);
    company.post();
    company.close();
}

// A module window that refuses to close, as one with unsaved changes the user keeps.
class StubbornWindow : public QWidget {
protected:
    // An ignored close event makes QWidget::close() return false and leaves the window open.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// The object name has to be set before the window is added, as it is what tells the windows apart.
// The caller keeps ownership.
QWidget* registered(QWidget* window, const QString& name) {
    window->setObjectName(name);
    ui::windowRegistry().add(window);
    return window;
}

// The tests run once for each engine backend passed as the parameter. The opening works on the
// company's context, so the company is declared first and destroyed last.
class CompanyOpeningTest : public ::testing::TestWithParam<engine::Backend> {
protected:
    test::TestCompany company{GetParam()};
    CompanyOpening opening{company.context()};
};

TEST_P(CompanyOpeningTest, AnotherVersionIsRefusedNamingBothVersions) {
    addCompanyRecord(company.context().tblCompany(), "Acme", "2022.0S");
    // The flag starts as true so that a refused open which cleared it would be noticed.
    SampleCompanyOpen = true;
    EXPECT_FALSE(opening.OpenCompany("Acme", company.directory()));
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: Database '" + company.directory() +
                  "' was created by a different version...\n\nProgram: 2023.0S  Database: 2022.0S\n\n"
                  "Data entered to a previous version must be imported so as to be compatible with the new "
                  "version.\nPlease see readme.txt for instructions.");
    EXPECT_TRUE(SampleCompanyOpen);  // left as it was
}

TEST_P(CompanyOpeningTest, CurrentVersionOpensAndSetsTheSampleFlag) {
    addCompanyRecord(company.context().tblCompany(), "Sample Data Perú", "2023.0S");
    // No name is passed, so the sample flag can only come from the name in the company record.
    // That name merely begins with Sample Data.
    EXPECT_TRUE(opening.OpenCompany("", company.directory()));
    EXPECT_TRUE(SampleCompanyOpen);
    EXPECT_TRUE(company.context().tblCompany().active());
    EXPECT_EQ(DatabaseFolder, company.directory());
    EXPECT_TRUE(company.dialogs().log().isEmpty());

    company.context().tblCompany().open();
    EXPECT_TRUE(opening.OpenCompany("Mine", company.directory()));
    EXPECT_TRUE(SampleCompanyOpen) << "the company record's name counts too";
}

TEST_P(CompanyOpeningTest, EmptyCompanyOpensAsNotSample) {
    // The flag is left true from an earlier company, as it were, and must be cleared by this open.
    // A company without a record isn't taken for one that lost its data.
    SampleCompanyOpen = true;
    EXPECT_TRUE(opening.OpenCompany("Acme", company.directory()));
    EXPECT_FALSE(SampleCompanyOpen);
    EXPECT_TRUE(company.context().tblCompany().isEmpty());
    EXPECT_FALSE(opening.companyDataLost());
}

// Googletest runs a TEST_P body only for the parameters it has been instantiated with.
VORLIX_BOTH_BACKENDS(CompanyOpeningTest);

TEST(CompanyOpeningLocal, MissingFolderOrDatabaseIsAnnounced) {
    test::TestCompany company;
    CompanyOpening opening(company.context());
    QTemporaryDir empty;
    // The folder is never created, while the temporary folder around it exists but holds no
    // database. That gives the two different refusals.
    const QString missing = empty.path() + "/gone";
    const QString before = DatabaseFolder;

    EXPECT_FALSE(opening.OpenCompany("Acme", missing));
    EXPECT_EQ(company.dialogs().lastLine(), "error: Error opening company 'Acme', database '" + missing +
                                                "'...\nThe specified directory does not exist.");
    EXPECT_FALSE(opening.OpenCompany("", missing));
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: Error opening database '" + missing + "'...\nThe specified directory does not exist.");
    EXPECT_FALSE(opening.OpenCompany("Acme", empty.path()));
    EXPECT_EQ(company.dialogs().lastLine(), "error: Error opening company 'Acme', database '" + empty.path() +
                                                "'...\nThe specified directory does not contain a database.");
    // None of the three refused opens may move the global folder away from the company in use.
    EXPECT_EQ(DatabaseFolder, before);
}

// A company file cut short was called "not a database"; it is offered the
// repair, and opens with the rows that can still be read.
TEST(CompanyOpeningLocal, ATruncatedCompanyIsOfferedTheRepairAndOpens) {
    test::TestCompany company;
    CompanyOpening opening(company.context());
    addCompanyRecord(company.context().tblCompany(), "Acme", "2023.0S");
    engine::TableDef probe;
    probe.name = "Probe";
    probe.add("ProbeID", engine::FieldType::AutoInc).str("Text", 60);
    probe.primary({"ProbeID"});
    company.db().createTable(probe);
    {
        // All the rows go into one transaction, which spares a commit for each of the 20000.
        engine::Transaction tx(company.db());
        engine::Table t(company.db(), "Probe");
        t.open();
        for (int i = 1; i <= 20000; ++i)  // most of the file: the empty company takes about 1.5 MB
            t.appendRecord({QVariant(), QString("Row %1 of the probe table, long enough to fill pages").arg(i)});
        tx.commit();
    }
    // The file has to be released before it is cut.
    opening.CloseCompany();
    const QString file = QDir(company.directory()).filePath("company.DAT");
    // Multiplying first matters in whole numbers, as 85 / 100 alone would be 0. A file of
    // 10,000,000 bytes is cut to 8,500,000, and the loss falls at its end, where the bulk of the
    // probe rows lies.
    QFile(file).resize(QFileInfo(file).size() * 85 / 100);
    const QString asked = "yesNo: Error opening company 'Acme', database '" + company.directory() +
                          "'...\nThe company database is damaged. Repair it now? The rows that can still be read "
                          "are kept, and a copy of the damaged file stays in the folder.";

    // Declining leaves the damaged file as it is, so the next attempt meets the same damage and
    // asks the same question.
    company.dialogs().answer(ui::Answer::No);
    EXPECT_FALSE(opening.OpenCompany("Acme", company.directory()));
    EXPECT_EQ(company.dialogs().lastLine(), asked);

    company.dialogs().answer(ui::Answer::Yes);
    // An assertion, because everything below reads from the opened company.
    ASSERT_TRUE(opening.OpenCompany("Acme", company.directory()));
    const QStringList log = company.dialogs().log();
    // The question comes just before the closing message, so it is the last entry but one.
    EXPECT_EQ(log[log.size() - 2], asked);
    EXPECT_EQ(log.last(), "information: The company database was repaired. The damaged file was kept as '" +
                              file + ".damaged'.");
    EXPECT_EQ(company.context().tblCompany().fieldByName("CompanyName").asString(), "Acme");
    engine::Query rows(company.db());
    rows.setSql("SELECT COUNT(*) AS N FROM Probe");
    rows.open();
    const qint64 kept = rows.fieldByName("N").asInteger();
    // More than half of the rows must survive, but fewer than all of them: a full count would mean
    // that the cut had missed the probe table and the repair had nothing to do.
    EXPECT_GT(kept, 10000);
    EXPECT_LT(kept, 20000);
    std::printf("85%% of the file: %lld of 20000 rows kept\n", kept);
}

// A read-only company opened without a word and then failed every save.
TEST(CompanyOpeningLocal, AReadOnlyCompanyIsRefusedAtOpen) {
    test::TestCompany company;
    CompanyOpening opening(company.context());
    opening.CloseCompany();
    const QString file = QDir(company.directory()).filePath("company.DAT");
    // Permission bits do not bind the super-user; an immutable file does.
    const bool superUser = ::geteuid() == 0;
    // QProcess::execute gives a nonzero value both when chattr fails and when it can't be started,
    // so either case skips the test instead of failing it.
    if (superUser ? QProcess::execute("chattr", {"+i", file}) != 0
                  : !QFile(file).setPermissions(QFile::ReadOwner))
        GTEST_SKIP() << "the file cannot be made read-only here";
    EXPECT_EQ(engine::Database::companyFolderState(company.directory()), engine::CompanyFolderState::ReadOnly);
    EXPECT_FALSE(opening.OpenCompany("Acme", company.directory()));
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: Error opening company 'Acme', database '" + company.directory() +
                  "'...\nThe company is read-only: its folder or its files cannot be written. Ask for permission "
                  "to change them, then open the company again.");
    // While the file is immutable even the super-user can't delete it, so the flag has to be
    // lifted before the temporary company is cleaned up.
    if (superUser)
        QProcess::execute("chattr", {"-i", file});
}

TEST(CompanyChange, AModuleWindowThatStaysOpenRefusesTheChange) {
    test::TestCompany company;
    CompanyOpening opening(company.context());
    // A QPointer turns null when its widget is deleted, which is how the checks at the end tell
    // released windows from kept ones. The list is never shown and so stands for a hidden module
    // window.
    QPointer<QWidget> hiddenList = registered(new QWidget, "frmGLAccounts");
    QPointer<QWidget> calendar = registered(new QWidget, "frmCalendar");
    std::unique_ptr<QWidget> customers(registered(new StubbornWindow, "frmCustomers"));
    customers->show();

    try {
        opening.OpenCompany("Acme", company.directory());
        // FAIL returns from the test, so it is reached only if OpenCompany didn't throw.
        FAIL() << "the change went ahead";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "All forms must be closed before changing to another company");
    }
    // The refusal has to come before the old company is closed, so its database is still
    // connected.
    EXPECT_TRUE(company.db().connected()) << "the previous company stays open";
    EXPECT_TRUE(customers->isVisible());
    EXPECT_TRUE(calendar);

    // Deleting the window doesn't send it a close event, so its refusal to close has no say here.
    // With it gone the same call goes through.
    customers.reset();
    EXPECT_TRUE(opening.OpenCompany("Acme", company.directory()));
    EXPECT_FALSE(hiddenList) << "hidden module windows are released";
    EXPECT_TRUE(calendar) << "the calendar lives until the program ends";
    // The change leaves the calendar alive, so the test deletes it itself.
    delete calendar.data();
}

TEST(CompanyChange, AnOpenPreviewRefusesTheChange) {
    test::TestCompany company;
    EXPECT_TRUE(CheckNoPreviewOpen());
    // The preview is only registered and never shown; being in the registry under such a name is
    // enough to refuse the change.
    std::unique_ptr<QWidget> preview(registered(new QWidget, "frmPreview_1"));
    EXPECT_FALSE(CheckNoPreviewOpen());
    EXPECT_EQ(company.dialogs().lastLine(),
              "information: Cierre cualquier ventana de vista previa del informe antes de cambiar a otra empresa.");
}

TEST(CompanyDataLost, TheRecordAsksForItsDetailsAgain) {
    test::TestCompany company;
    engine::Table& record = company.context().tblCompany();
    // The table starts without a row, so the mark has to create one. The refresh makes the checks
    // read what was stored, and 1990 lies within the 1989 to 2050 that the company window accepts
    // on saving.
    markCompanyDataLost(record);
    record.refresh();
    EXPECT_EQ(record.recordCount(), 1);
    EXPECT_EQ(record.fieldByName("CompanyName").asString(), "Data lost: please re-enter");
    EXPECT_EQ(record.fieldByName("FiscalYear").asInteger(), 1990);
}

}  // namespace
}  // namespace vorlix::shell
