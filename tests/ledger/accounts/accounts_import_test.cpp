// Import of accounts from comma-separated text.
#include "../accounts_fixture.h"

#include "ledger/accounts/AccountImport.h"

#include <QFile>
#include <QTemporaryDir>

using namespace vorlix;
using ledger::AccountImport;

namespace {

// Checks the import of accounts from text at three levels: the path check and the type codes are
// called directly, and whole runs go through a company database. A run reads a file written by the
// fixture, takes its answers from a queue in the test dialogs and reports progress through a
// callback. The tests then compare the number returned, the rows of GLAccnt and the dialog log.
// Answers must be queued before the run that asks for them. For the path check, an exception
// becomes its message and an empty string means the path was accepted.
QString pathError(const QString& path) {
    try {
        AccountImport::checkPath(path);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

TEST(AccountImportPath, RefusedPathsNameTheirFault) {
    QTemporaryDir dir;
    QFile short3(dir.filePath("a.c"));
    ASSERT_TRUE(short3.open(QIODevice::WriteOnly));
    EXPECT_EQ(pathError(""), "File name must be entered");
    // The bare name is called invalid rather than missing, so the check of its form comes before
    // the check that the file exists. The same name with its directory in front passes below, so
    // the form is judged on the whole path.
    EXPECT_EQ(pathError("a.c"), "File name invalid");
    EXPECT_EQ(pathError(dir.filePath("missing.csv")), "The specified file does not exist");
    EXPECT_EQ(pathError(short3.fileName()), "");
}

TEST(AccountImportTypes, CodesInAnyCaseMapToTheFiveTypes) {
    // Letter case makes no difference, but the whole code must match: Q and AS share letters with
    // valid codes and still give no type, as does an empty code.
    const std::pair<QString, std::optional<int>> cases[] = {
        {"a", 1}, {"L", 2}, {"r", 3}, {"E", 4}, {"eq", 5}, {"EQ", 5}, {"Eq", 5}, {"Q", std::nullopt}, {"", std::nullopt},
        {"AS", std::nullopt}};
    for (const auto& [code, type] : cases)
        EXPECT_EQ(AccountImport::typeOfCode(code), type) << code.toStdString();
}

// Runs the import on a small file in a temporary directory and renders the resulting chart as one
// string, so that a single comparison covers ids, order and types.
class AccountImportTest : public test::AccountsTest {
protected:
    QString writeFile(const QByteArray& text) {
        // The name is fixed, so a second call in the same test replaces the first file. The text
        // reaches the disk when f is destroyed on return, before the caller uses the path.
        const QString path = dir.filePath("accounts.csv");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return path;
    }
    // Gives one entry per account in id order, such as "5 1000 Cash 1", with RE or S added for a
    // set flag. An empty table gives an empty string.
    QString accounts() {
        engine::Query q(db());
        q.setSql("SELECT GLAccountID, GLAccount, AccountName, AccountType, RetainedEarnings, Suspended FROM GLAccnt "
                 "ORDER BY GLAccountID");
        q.open();
        QStringList rows;
        for (q.first(); !q.eof(); q.next())
            rows << QStringLiteral("%1 %2 %3 %4%5%6")
                        .arg(q.field(0).asInteger())
                        .arg(q.field(1).asString(), q.field(2).asString())
                        .arg(q.field(3).asInteger())
                        .arg(q.field(4).asBoolean() ? " RE" : "", q.field(5).asBoolean() ? " S" : "");
        return rows.join("; ");
    }
    QTemporaryDir dir;
};

TEST_P(AccountImportTest, ImportsTypesSkipsEmptyNamesAndAsksAboutBadCodes) {
    // An account with id 4 already exists, so the imported ones are expected to start at 5.
    addAccount(4, "0100", "Petty cash");
    // Five lines cover the cases: 1000, 2000 and 3100 are written as ids 5, 6 and 7, 1100 has no
    // name and is skipped without a question, and 3000 has a bad code and asks. Lines that are not
    // written use up no id.
    const QString path = writeFile("1000,Cash,a\n1100,,A\n2000,Payables,L\n3000,Odd,Q\n3100,Capital,eq\n");
    company.dialogs().answer(ui::Answer::Yes);
    std::vector<qint64> progress;
    const qint64 written = AccountImport(db()).run(path, {{}, [&](qint64 v, qint64 max) {
                                                              // Reports with another maximum are left out, so the
                                                              // list holds just those counted against the five
                                                              // lines of the file.
                                                              if (max == 5)
                                                                  progress.push_back(v);
                                                          }});
    EXPECT_EQ(written, 3);
    EXPECT_EQ(accounts(), "4 0100 Petty cash 1; 5 1000 Cash 1; 6 2000 Payables 2; 7 3100 Capital 5");
    EXPECT_EQ(company.dialogs().log(),
              QStringList{"yesNo: Account '3000: Odd' type invalid. Not imported.\rAccount Type must be A (Asset), L "
                          "(Liability), R (Revenue), E (Expense), or EQ (Equity).\r\rContinue importing GL accounts?"});
    // The count starts at 0 and moves for skipped and refused lines too, so it reaches 5 although
    // three accounts were written.
    EXPECT_EQ(progress, (std::vector<qint64>{0, 1, 2, 3, 4, 5}));
}

TEST_P(AccountImportTest, NoToABadCodeStopsAndKeepsWhatWasWritten) {
    company.dialogs().answer(ui::Answer::No);
    EXPECT_EQ(AccountImport(db()).run(writeFile("1000,Cash,A\n1100,Bank,X\n1200,Safe,A\n")), 1);
    EXPECT_EQ(accounts(), "1 1000 Cash 1");
}

TEST_P(AccountImportTest, SecondRunAsksAboutEveryDuplicate) {
    const QString path = writeFile("1000,Cash,A\n2000,Payables,L\n");
    AccountImport(db()).run(path);
    // Both lines of the second run are duplicates and each asks, so two answers are needed.
    company.dialogs().answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    EXPECT_EQ(AccountImport(db()).run(path), 0);
    ASSERT_EQ(company.dialogs().log().size(), 2);
    EXPECT_EQ(company.dialogs().log().at(1),
              "yesNo: Account '2000: Payables' was not imported because account no. and/or name already "
              "exists.\r\rContinue importing GL accounts?");
}

TEST_P(AccountImportTest, IdTakenByAnotherUserIsRetriedNotReportedAsDuplicate) {
    const QString path = writeFile("1000,Cash,A\n1001,Odd,Q\n1002,Bank,A\n");
    company.dialogs().answer(ui::Answer::Yes);
    AccountImport(db()).run(path, {{}, [&](qint64 v, qint64 max) {
                                       // At this report the third line is not yet written. It
                                       // would take id 2, because the refused line used none. With
                                       // id 2 taken it must end up as id 3, without a question
                                       // about a duplicate.
                                       if (max == 3 && v == 3)  // meanwhile someone adds account id 2
                                           addAccount(2, "5000", "Other");
                                   }});
    EXPECT_EQ(accounts(), "1 1000 Cash 1; 2 5000 Other 1; 3 1002 Bank 1");
    EXPECT_EQ(company.dialogs().log().size(), 1);  // the bad type code only
}

// Accounts go several to a statement: a clash inside one rolls the batch back
// and writes it again one by one, every line once.
TEST_P(AccountImportTest, IdTakenInsideAStatementOfManyAccountsIsRetried) {
    // The file has 30 lines: one good, one with a bad code, then 28 good ones numbered 1002 to
    // 1029.
    QByteArray file = "1000,Cash,A\n1001,Odd,Q\n";
    for (int i = 2; i <= 29; ++i)
        file += QByteArray::number(1000 + i) + ",Account " + QByteArray::number(i) + ",E\n";
    company.dialogs().answer(ui::Answer::Yes);
    const qint64 written = AccountImport(db()).run(writeFile(file), {{}, [&](qint64 v, qint64 max) {
                                                                         // Without the clash the 29 good lines would take ids
                                                                         // 1 to 29, so id 10 falls among them and not at
                                                                         // either end.
                                                                         if (max == 30 && v == 3)  // after the question
                                                                             addAccount(10, "5000", "Other");
                                                                     }});
    EXPECT_EQ(written, 29);
    // The 29 imported accounts and the one added meanwhile make 30. A line lost or written twice
    // in the retry would change this count.
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLAccnt"), 30);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT GLAccountID) FROM GLAccnt"), 30);
    // Finds the last line of the file and the account that was added meanwhile, so neither pushed
    // the other out.
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLAccnt WHERE GLAccount = '1029' OR AccountName = 'Other'"), 2);
    EXPECT_EQ(company.dialogs().log().size(), 1);  // the bad type code only
}

TEST_P(AccountImportTest, SecondImportWhileOneRunsIsRefused) {
    const QString path = writeFile("1000,Cash,A\n");
    // A staging table that exists and is held open plays the part of a running import. It must
    // stay open until the second run has been tried.
    engine::TableDef staging;
    staging.name = AccountImport::kStagingTable;
    staging.str("GLAccount", 10);
    db().createTable(staging);
    engine::Table running(db(), AccountImport::kStagingTable);
    running.open();
    try {
        AccountImport(db()).run(path);
        ADD_FAILURE() << "second import ran";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Import GL Accounts is already running.\rMultiple instances are not allowed");
    }
    // The refusal comes before any account is written.
    EXPECT_EQ(accounts(), "");
}

VORLIX_ACCOUNTS_BACKENDS(AccountImportTest);

}  // namespace
