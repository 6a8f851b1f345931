// The whole import over the open company: the refusals that change nothing, the
// run that replaces the company and logs in again, and the failures that leave
// the open company as it was.
#include "maintenance/import/ImportRun.h"
#include "support/OldCompanyFolder.h"
#include "support/company/TestCompany.h"

#include "engine/Table.h"
#include "shell/CompanyTables.h"
#include "shell/Globals.h"
#include "shell/security/LoginForm.h"
#include "shell/tables/CompanyTableDefs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vorlix::maintenance {
namespace {

using namespace shell::tables;

// Runs ImportRun against an open company on either backend and records what it reports through its
// hooks. SetUp opens the company, gives it a customer and writes a minimal old company; runImport
// performs one run and turns a refusal or failure into its message. Tests compare rowCounts()
// before and after to show that the company was left alone, or look at the new contents after a
// complete run. Hooks add to fixture members, so several runs within one test accumulate there.
class ImportRunTest : public ::testing::TestWithParam<engine::Backend> {
  protected:
    void SetUp() override {
        shell::SampleCompanyOpen = false;
        company.context().tblCompany().open();
        // This row gives the company something to lose: a run that emptied the tables and then
        // failed would show in the Customer count.
        addCustomer(company.db(), "BEFORE");
        // The company record alone makes the folder importable; tests that need more call
        // fillOldCompany().
        old.table("Company.DAT", test::columnsOf(CompanyTable()),
                  {{{"CompanyNo", 1}, {"CompanyName", "Old Co"}, {"ApplicationVersion", "2.30"}}});
    }
    // The flag is a global, and RefusalsChangeNothing ends with it set, so it has to be cleared
    // for whatever runs next.
    void TearDown() override { shell::SampleCompanyOpen = false; }

    static void addCustomer(engine::Database& db, const QString& number) {
        engine::Table customers(db, "Customer");
        customers.open();
        customers.append();
        customers.fieldByName("CustomerNo").setValue(number);
        customers.post();
    }

    // The old company of a complete run: a chart marking no retained earnings,
    // two customers and one user.
    void fillOldCompany() {
        // Without GLAccountID and RetainedEarnings in the layout, the import has to supply both.
        // It is account 3000, of type 5, that ends up marked.
        old.table("GLAccnt.DAT", test::columnsOf(GLAccntTable(), {"GLAccountID", "RetainedEarnings"}),
                  {{{"GLAccount", "1000"}, {"AccountName", "Cash"}, {"AccountType", 0}},
                   {{"GLAccount", "3000"}, {"AccountName", "Capital"}, {"AccountType", 5}}});
        // These customers have no currency and are still both imported, because a layout without
        // BillToNo does not get the conversion that leaves such customers out.
        old.table("Customer.DAT", test::columnsOf(CustomerTable()),
                  {{{"CustomerID", 1}, {"CustomerNo", "C1"}}, {{"CustomerID", 2}, {"CustomerNo", "C2"}}});
        old.table("Users.DAT", test::columnsOf(UsersTable()), {{{"UserName", "Ana"}, {"Password", "pw"}}});
    }

    // Every table's row count, to tell that a run changed nothing.
    QMap<QString, qint64> rowCounts() {
        // The emptying order serves as the list of tables; ImportOrders checks that it names all
        // of them.
        QMap<QString, qint64> counts;
        for (const QString& file : ImportRun::emptyingOrder()) {
            engine::Table t(company.db(), file);
            t.open();
            counts[file] = t.recordCount();
        }
        return counts;
    }

    // Folders the run left beside the company.
    static QStringList stagingFolders() {
        // Looks for siblings of the company folder whose names begin with its own name and
        // ".import". This only means something where the company is a folder, so callers ask on
        // SQLite only.
        const QFileInfo company(shell::DatabaseFolder);
        return company.dir().entryList({company.fileName() + ".import*"}, QDir::Dirs);
    }

    ImportHooks recordingHooks() {
        ImportHooks hooks;
        hooks.confirm = [this](const QString& q) {
            questions << q;
            return confirmAnswer;
        };
        hooks.started = [this] { ++starts; };
        hooks.status = [this](const QString& s) { statuses << s; };
        // A value of 0 marks the start of a pass of the progress bar, so fills counts passes, and
        // lastValue shows whether the last one reached the end.
        hooks.progress = [this](int value, int maximum) {
            if (value == 0)
                ++fills;
            lastValue = value;
            EXPECT_EQ(maximum, 56);
        };
        hooks.warning = [this](const QString& w) { warnings << w; };
        // Throws at the step named by failAtSwapStep, as a disk error there would. While that name
        // is empty, no named step matches and the swap goes through.
        hooks.swapStep = [this](const QString& step) {
            if (step == failAtSwapStep)
                throw std::runtime_error("disk gone");
        };
        return hooks;
    }

    // The message of the run's refusal or error, empty when it ended normally.
    QString runImport(const QString& folder) {
        ImportRun run(company.context(), recordingHooks());
        try {
            // outcome and summary are set only when the run returns; after an exception they keep
            // their former values, so they are worth reading only when the message is empty.
            outcome = run.run(folder);
            summary = run.report().summary();
            return {};
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    }

    test::TestCompany company{GetParam()};
    test::OldCompanyFolder old;
    bool confirmAnswer = true;
    QString failAtSwapStep;
    QStringList questions, statuses, warnings, summary;
    int fills = 0, lastValue = -1, starts = 0;
    ImportRun::Outcome outcome = ImportRun::Outcome::Cancelled;
};

// Both orders name every company table once, so that none is left holding the former data.
TEST(ImportOrders, EachNamesEveryCompanyTableOnce) {
    // Sorted lists in lower case are compared whole, so a missing table, an extra one and a
    // duplicate all fail, while the order itself is left free.
    QStringList tables;
    for (const engine::TableDef& def : shell::CompanyTables::definitions())
        tables << def.name.toLower() + ".dat";
    tables.sort();
    for (QStringList order : {ImportRun::emptyingOrder(), ImportRun::importOrder()}) {
        for (QString& file : order)
            file = file.toLower();
        order.sort();
        EXPECT_EQ(order, tables);
    }
}

const char* kTip = "Tip: To reset the sample data you can delete the database folder and it will be rebuilt";

TEST_P(ImportRunTest, RefusalsChangeNothing) {
    QTemporaryDir empty;
    test::OldCompanyFolder sampleOld;
    sampleOld.table("Company.DAT", test::columnsOf(CompanyTable()),
                    {{{"CompanyNo", 1}, {"CompanyName", "Sample Data 2"}}});
    // On SQLite the company is a folder that can be reached by several spellings, so the cases
    // that depend on that are added for this backend only.
    const bool local = GetParam() == engine::Backend::SQLite;
    struct Case {
        QString folder;
        QString message;  // the whole message, or its start when `startOnly`
        bool startOnly = false;
    };
    // A name too short to be a folder, a folder that does not exist and one without company data
    // get three different messages, so a change to the order of the checks can show up as the
    // wrong text.
    std::vector<Case> cases = {
        {"", "Database folder name must be entered"},
        {shell::DatabaseFolder, "Database to import from cannot be current database"},
        {"abc", "Database folder name invalid"},
        {empty.filePath("missing"), "The specified folder does not exist"},
        {empty.path(), "Database data could not be read from '" + empty.path() + "'...\n\n", true},
        {sampleOld.path(),
         QString("No puede importar desde la empresa de datos de muestra \"Sample Data\".\n\n") + kTip},
    };
    QTemporaryDir otherCompany;
    if (local) {
        // Builds a company of the current version in another folder. It is refused with the same
        // message as the open company itself, so the check looks at what the folder holds and not
        // only at its path.
        engine::Session session;
        engine::Database other(session);
        other.setDirectory(otherCompany.path());
        other.open();
        shell::CompanyTables(other).CreateTableCompany();
        other.close();
        cases.push_back({otherCompany.path(), "Database to import from cannot be current database"});
        cases.push_back({shell::DatabaseFolder + "/", "Database to import from cannot be current database"});
        // With a company folder named X this is X/../X, the same folder written so that a plain
        // comparison of texts would miss it.
        cases.push_back({shell::DatabaseFolder + "/../" + QFileInfo(shell::DatabaseFolder).fileName(),
                         "Database to import from cannot be current database"});
    }
    const auto before = rowCounts();
    for (const Case& c : cases) {
        const QString message = runImport(c.folder);
        if (c.startOnly)
            EXPECT_TRUE(message.startsWith(c.message)) << message.toStdString();
        else
            EXPECT_EQ(message, c.message) << c.folder.toStdString();
    }
    // No question was asked in any case, so refusals come before the confirmation.
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(rowCounts(), before);

    // Left to the end because the flag makes the run refuse even this importable folder. TearDown
    // clears it.
    shell::SampleCompanyOpen = true;
    EXPECT_EQ(runImport(old.path()),
              QString("You cannot import previous version data to the Sample Data company.\n") + kTip);
}

TEST_P(ImportRunTest, OldProgramHoldingItsCompanyIsNamed) {
    // The hold must last through the run, hence the named variable.
    const auto held = old.hold("Company.DAT");
    const QString message = runImport(old.path());
    // Only the start and the end of the message are fixed; what stands between them is the
    // underlying reason. Unlike for a folder without data, a single line break follows the
    // folder's name here.
    EXPECT_TRUE(message.startsWith("Database data could not be read from '" + old.path() + "'\n"))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(
        "...\n\nMost likely because the old version of the program is running and needs to be closed."))
        << message.toStdString();
}

TEST_P(ImportRunTest, CancelOrAnotherWorkstationChangesNothing) {
    fillOldCompany();
    const auto before = rowCounts();
    confirmAnswer = false;
    EXPECT_EQ(runImport(old.path()), "");
    EXPECT_EQ(outcome, ImportRun::Outcome::Cancelled);
    EXPECT_EQ(questions,
              QStringList{"This will delete current data and import old data...\nDo you want to continue?"});

    confirmAnswer = true;
    {
        // A second connection with the Company table open plays the other workstation. The block
        // closes it again before the checks that follow.
        engine::Table elsewhere(company.server().openAnother(), "Company");
        elsewhere.open();
        EXPECT_EQ(runImport(old.path()), "No one else can be using Vorlix Contable");
    }
    // Covers both attempts: the started hook may fire only after the user has agreed and nobody
    // else is in the company.
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(company.context().tblCompany().active());
    EXPECT_EQ(rowCounts(), before);
}

TEST_P(ImportRunTest, CompleteRunReplacesTheCompanyAndLogsInAsAnImportedUser) {
    fillOldCompany();
    // Set up before the run because the login dialog opens inside it, once the company has been
    // replaced. The cast relies on that being the next modal dialog.
    company.dialogs().modal(QDialog::Accepted, [](QDialog& d) {
        auto& login = static_cast<shell::TfrmLogin&>(d);
        login.editUserName->setText("Ana");
        login.editPassword->setText("pw");
    });
    ASSERT_EQ(runImport(old.path()), "");
    EXPECT_EQ(outcome, ImportRun::Outcome::Imported);

    EXPECT_TRUE(company.context().tblCompany().active());
    EXPECT_EQ(company.context().tblCompany().fieldByName("CompanyName").asString(), "Old Co");
    EXPECT_TRUE(shell::SecurityActive);
    EXPECT_EQ(company.context().CurrentUserName, "Ana");
    engine::Table customers(company.db(), "Customer");
    customers.open();
    // Two and not three: the customer BEFORE from SetUp went with the former company.
    EXPECT_EQ(customers.recordCount(), 2);
    EXPECT_TRUE(summary.contains("Account 3000 Capital was marked as the retained earnings account."))
        << summary.join("\n").toStdString();

    // All tables are emptied before the first is imported, and both passes follow the published
    // orders exactly.
    QStringList expected;
    for (const QString& f : ImportRun::emptyingOrder())
        expected << "Deleting " + f;
    for (const QString& f : ImportRun::importOrder())
        expected << "Importing " + f;
    EXPECT_EQ(statuses, expected);
    // One pass for emptying and one for importing, each running up to 56.
    EXPECT_EQ(fills, 2);
    EXPECT_EQ(lastValue, 56);
    // The folder holds four tables, Company from SetUp and GLAccnt, Customer and Users from
    // fillOldCompany(), which leaves 52 warnings.
    EXPECT_EQ(warnings.size(), 56 - 4);  // every old table the folder does not hold
    if (GetParam() == engine::Backend::SQLite) {
        EXPECT_EQ(stagingFolders(), QStringList());
    }
}

// A failure at any table, or while the new file is swapped in, leaves the open
// company as it was, with the reason in the error.
TEST_P(ImportRunTest, FailuresLeaveTheOpenCompanyAsItWas) {
    struct Case {
        const char* name;
        std::function<void(test::OldCompanyFolder&)> fault;
        QString swapStep;
        const char* reason;
    };
    // The first two faults strike while tables are being imported, the third after that, when the
    // new file takes the old one's place. The reason is a piece of text the error must contain,
    // not the whole message.
    const std::vector<Case> cases = {
        {"duplicate customer",
         [](test::OldCompanyFolder& o) {
             // The two numbers differ only in letter case, which the current customer key treats
             // as a duplicate.
             o.table(
                 "Customer.DAT", test::columnsOf(CustomerTable()),
                 {{{"CustomerID", 1}, {"CustomerNo", "ab1"}}, {{"CustomerID", 2}, {"CustomerNo", "AB1"}}});
         },
         "", "Customer.DAT"},
        {"unknown account",
         [](test::OldCompanyFolder& o) {
             // No GLAccnt table is in the folder, so account 9999 cannot be found. Unlike the
             // company's default sales account, which is left Null and reported, this one stops
             // the run.
             o.table("GLActual.DAT",
                     test::columnsOf(GLActualTable(),
                                     {"GLAccountID", "SubAccount1ID", "SubAccount2ID", "SubAccount3ID"},
                                     "GLAccount String(10)"),
                     {{{"GLAccount", "9999"}, {"GLYear", 2019}, {"ActualBudget", "A"}}});
         },
         "", "GLAccountID"},
        {"swap", [](test::OldCompanyFolder&) {}, "new in place", "disk gone"},
    };
    for (const Case& c : cases) {
        if (!c.swapStep.isEmpty() && GetParam() != engine::Backend::SQLite)
            continue;  // the server company is written in place, no file to swap
        SCOPED_TRACE(c.name);
        // A folder for each case keeps one fault from reaching the next. It needs a company record
        // of its own, or the run would be refused before it got to the fault.
        test::OldCompanyFolder faulty;
        faulty.table("Company.DAT", test::columnsOf(CompanyTable()),
                     {{{"CompanyNo", 1}, {"CompanyName", "Old"}}});
        c.fault(faulty);
        // Assigned in every case, so an empty step also clears what an earlier case had set.
        failAtSwapStep = c.swapStep;
        const auto before = rowCounts();
        const QString message = runImport(faulty.path());
        EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
        // The Company table must be open again after the failure, since the rest of the program
        // goes on working with this company.
        EXPECT_TRUE(company.context().tblCompany().active());
        EXPECT_EQ(rowCounts(), before);
        // The half-made copy beside the company must be gone as well, whichever step failed.
        if (GetParam() == engine::Backend::SQLite) {
            EXPECT_EQ(stagingFolders(), QStringList());
        }
    }
}

VORLIX_BOTH_BACKENDS(ImportRunTest);

}  // namespace
}  // namespace vorlix::maintenance
