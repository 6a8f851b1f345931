// Import of budgets from a file in the layout of the budget export.
#include "../accounts_fixture.h"

#include "ledger/budget/GLBudgetImport.h"
#include "ledger/budget/ImportGLBudgetForm.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace vorlix;
using ledger::GLBudgetImport;

namespace {

// The columns in the order the import reads them. Tests run with and without this line, so a file
// may begin straight with data; the header itself is not counted as an imported line.
const QByteArray kHeader =
    "GLAccount,Sub1,Sub2,Sub3,AccountName,Sub1Name,Sub2Name,Sub3Name,AccountType,GLYear,OpeningBal,Period1,"
    "Period2,"
    "Period3,Period4,Period5,Period6,Period7,Period8,Period9,Period10,Period11,Period12,Total Change\r\n";
// Tail of the questions the import asks about a line it could not take. Yes goes on with the next
// line, No ends the import.
const QString kContinue = "\r\rContinue importing budget?";

// One export line: the quoted texts, then year, opening balance and periods as given.
QByteArray line(const QByteArray& account, const QByteArray& sub1, const QByteArray& year,
                const QByteArray& amounts) {
    // Texts are passed with their own quotes, so "\"01\"" arrives quoted while the account stays
    // bare. Full amounts are 13 values (opening balance and twelve periods); the closing comma
    // leaves Total Change empty. A shorter list such as "1" gives a short line, whose absent
    // columns import as Null.
    return account + "," + sub1 + ",,,\"Name\",,,,Asset," + year + "," + amounts + ",\r\n";
}

TEST(BudgetImportYear, TwoDigitsFollowTheTypedYearRule) {
    // The century turns between 49 and 50: "49" is 2049, "50" is 1950. Blanks around the digits
    // are ignored, while a sign, a fifth digit, a letter or a decimal point yields nullopt instead
    // of a year read from part of the text.
    const std::pair<QString, std::optional<int>> cases[] = {{"17", 2017},          {"0", 2000},
                                                            {"49", 2049},          {"50", 1950},
                                                            {"99", 1999},          {"2024", 2024},
                                                            {" 24 ", 2024},        {"1999", 1999},
                                                            {"-1", std::nullopt},  {"10000", std::nullopt},
                                                            {"20x", std::nullopt}, {"17.0", std::nullopt}};
    for (const auto& [text, year] : cases)
        EXPECT_EQ(GLBudgetImport::yearOfText(text), year) << text.toStdString();
}

class BudgetImportTest : public test::AccountsTest {
  protected:
    void SetUp() override {
        // Ids 1 and 2 are what the budget rows store; files name accounts by number, "1000" and
        // "4000". In the expected rows sub-account "01" of account 1000 therefore shows as id 7.
        addAccount(1, "1000", "Cash", 1);
        addAccount(2, "4000", "Sales", 3);
        addSubAccount(1, 7, "01", "North");
        addSubAccount(2, 8, "01", "Shop");
    }
    QString writeFile(const QByteArray& text) {
        // One fixed name, so a second call in a test overwrites the first file. The text reaches
        // the disk when f is destroyed on return, before the import opens the path.
        const QString path = dir.filePath("budget.csv");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return path;
    }
    // Returns the number of lines written to the budget, replaced rows included.
    qint64 import(const QByteArray& text) { return GLBudgetImport(db()).run(writeFile(text)); }
    // Every budget row: key, flag, opening balance and the twelve amounts ("" for Null).
    std::string budgets() {
        engine::Query q(db());
        // The sort makes the result independent of the order in which rows were written.
        q.setSql("SELECT * FROM GLBudget ORDER BY GLAccountID, SubAccount1ID, SubAccount2ID, GLYear");
        q.open();
        QStringList rows;
        for (q.first(); !q.eof(); q.next()) {
            QStringList values;
            // Null joins as an empty text, so blanks carry meaning: "1    2024 B 1" followed by
            // twelve blanks is account 1, three Null sub-accounts, year 2024, flag B, opening
            // balance 1 and twelve Null periods.
            for (int i = 0; i < q.fieldCount(); ++i)
                values << q.field(i).asString();
            rows << values.join(' ');
        }
        return rows.join("; ").toStdString();
    }
    QTemporaryDir dir;
};

TEST_P(BudgetImportTest, ExportedFileImportsBackUnchanged) {
    addTotals("GLBudget", 1, QVariant(), 2024, {100, 0, -20.25, 1234.5, 0, 0, 0, 0, 0, 0, 0, 0.0001});
    addTotals("GLBudget", 1, 7, 2024, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    const std::string before = budgets();
    // The first line names the account Cash "main" although it is stored as Cash: accounts are
    // matched by number, and the name columns do not matter. The Sales line has nothing after its
    // type, which is how the export writes an account without budget, so its year is missing.
    const QByteArray file =
        kHeader +
        "\"1000\",,,,\"Cash "
        "\"\"main\"\"\",,,,Asset,2024,,100,0,-20.25,1234.5,0,0,0,0,0,0,0,0.0001,1314.2501\r\n"
        "\"1000\",\"01\",,,\"Cash\",\"North\",,,Asset,2024,,1,2,3,4,5,6,7,8,9,10,11,12,78\r\n"
        "\"4000\",,,,\"Sales\",,,,Revenue,,,,,,,,,,,,,,,\r\n";  // an account without budget
    // Answers are queued before the import runs, one for each question expected.
    company.dialogs().answer(ui::Answer::Yes);
    EXPECT_EQ(import(file), 2);
    EXPECT_EQ(budgets(), before);
    EXPECT_EQ(company.dialogs().log(),
              QStringList{"yesNo: Account no. '4000' budget year missing. Not imported." + kContinue});
}

TEST_P(BudgetImportTest, LinesReplaceOrInsertAndEmptyColumnsEmptyAmounts) {
    addTotals("GLBudget", 1, QVariant(), 2024, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120});
    // An empty column overwrites: period 2 held 20 and ends as Null, not as the old amount.
    const QByteArray amounts = "5,1,,3,4,5,6,7,8,9,10,11,";  // opening balance 5, period 2 and 12 empty
    EXPECT_EQ(
        import(line("1000", "", "2024", amounts) +  // replaces the existing row
               line("4000", "", "2024", "1,2,3,4,5,6,7,8,9,10,11,12,13") +
               line("4000", "", "2024", ",,,,,,,,,,,,-1") +  // the same key again: replaces the line before
               line("1000", "\"01\"", "17", "9,9,9,9,9,9,9,9,9,9,9,9,9")),
        4);
    // Four lines were counted but three rows remain, because the two lines for 4000 share a key.
    // Of these the later wins whole: its twelve empty columns clear the opening balance and
    // periods 1 to 11, leaving -1 in period 12.
    EXPECT_EQ(budgets(),
              "1    2024 B 5 1  3 4 5 6 7 8 9 10 11 ; "
              "1 7   2017 B 9 9 9 9 9 9 9 9 9 9 9 9 9; "
              "2    2024 B             -1");
    EXPECT_TRUE(company.dialogs().log().isEmpty());
}

TEST_P(BudgetImportTest, UnknownAccountOrSubAccountIsAskedAboutAndNotImported) {
    // Ten digits long, and equal to the first ten of 10000000009 below. A number cut to ten
    // characters would find this account and overwrite its budget.
    addAccount(3, "1000000000", "Long");
    addTotals("GLBudget", 1, QVariant(), 2024, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120});
    addTotals("GLBudget", 3, QVariant(), 2024, {1});
    const std::string before = budgets();
    for (int i = 0; i < 5; ++i)
        company.dialogs().answer(ui::Answer::Yes);
    const QByteArray ones = "1,1,1,1,1,1,1,1,1,1,1,1,1";
    // The unknown sub-accounts 99 and 77 belong to an account that exists and has a 2024 budget.
    // Dropping the unknown part of the key would put these ones over that row. In the question for
    // 77 a blank stands for the empty first level: '1000- -77'.
    EXPECT_EQ(import(line("9999", "", "2024", ones) + line("1000", "\"99\"", "2024", ones) +
                     "\"1000\",,\"77\",,,,,,,2024," + ones + ",\r\n" + line("1000", "", "20x", ones) +
                     line("10000000009", "", "2024", ones)),  // never cut into another account's number
              0);
    EXPECT_EQ(budgets(), before);  // above all, the row without sub-accounts keeps its amounts
    EXPECT_EQ(company.dialogs().log(),
              (QStringList{"yesNo: Account no. '9999' not found. Not imported." + kContinue,
                           "yesNo: Account no. '1000-99' not found. Not imported." + kContinue,
                           "yesNo: Account no. '1000- -77' not found. Not imported." + kContinue,
                           "yesNo: Account no. '1000' budget year '20x' invalid. Not imported." + kContinue,
                           "yesNo: Account no. '10000000009' not found. Not imported." + kContinue}));
}

TEST_P(BudgetImportTest, NoStopsTheImportAndKeepsTheLinesBefore) {
    company.dialogs().answer(ui::Answer::No);
    // Account 5000 does not exist, so the third line raises the question. The valid line for 2025
    // after it must not be written once No is answered.
    EXPECT_EQ(import(kHeader + line("1000", "", "2024", "1") + line("4000", "", "2024", "2") +
                     line("5000", "", "2024", "3") + line("1000", "", "2025", "4")),
              2);
    EXPECT_EQ(budgets(), "1    2024 B 1            ; 2    2024 B 2            ");
    EXPECT_EQ(company.dialogs().log().size(), 1);
}

TEST_P(BudgetImportTest, AmountThatIsNotANumberEndsTheImportKeepingTheLinesBefore) {
    // Unlike an unknown account, a malformed amount is not put to the user: run() throws. The line
    // for 1000 is already kept by then, the 4000 line is not written in part, and the line after
    // it is not imported.
    try {
        import(line("1000", "", "2024", "1") + line("4000", "", "2024", "1,2,abc") +
               line("4000", "", "2025", "1"));
        ADD_FAILURE() << "the bad amount was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
    }
    EXPECT_EQ(budgets(), "1    2024 B 1            ");
}

TEST_P(BudgetImportTest, LineRefusedByTheDatabaseIsAskedAboutAndTheOthersStay) {
    addTotals("GLBudget", 1, QVariant(), 2024, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120});
    // Set on the session the import will use, so it gives up on the locked row after few attempts.
    db().session().settings().lockRetryCount = 1;
    engine::Table other(company.server().openAnother(), "GLBudget");  // a second workstation edits the row
    other.open();
    ASSERT_TRUE(other.locate({"GLAccountID", "GLYear"}, {1, 2024}));
    // The row stays locked for this second connection until cancel() below, so the import meets
    // the lock on its middle line.
    other.edit();
    company.dialogs().answer(ui::Answer::Yes);
    // The locked line sits in the middle of a batch: the lines around it are written all the same.
    EXPECT_EQ(
        import(line("4000", "", "2024", "1") + line("1000", "", "2024", "2") + line("1000", "", "2025", "3")),
        2);
    // Gives up the other station's edit, so the row keeps its amounts 10 to 120.
    other.cancel();
    EXPECT_EQ(budgets(),
              "1    2024 B  10 20 30 40 50 60 70 80 90 100 110 120; "
              "1    2025 B 3            ; 2    2024 B 1            ");
    ASSERT_EQ(company.dialogs().log().size(), 1);
    const QString question = company.dialogs().log().at(0);
    // The key is shown as stored ids, with '' for Null, not as the account number from the file.
    // The text between this start and the closing question is not compared.
    EXPECT_TRUE(question.startsWith(
        "yesNo: GLAccountID '1' SubAccount1ID '' SubAccount2ID '' SubAccount3ID '' GLYear "
        "'2024' was not imported.\r"))
        << question.toStdString();
    EXPECT_TRUE(question.endsWith(kContinue));
}

TEST_P(BudgetImportTest, DialogRefusesBadNamesThenRunsAndShowsAnError) {
    ledger::TfrmImportGLBudget dialog;
    dialog.btnOKClick();
    EXPECT_EQ(company.dialogs().lastLine(), "error: File name must be entered");
    // Rejected is also the result of a QDialog that has not been closed, so this shows that OK did
    // not accept it.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);  // still open

    // A second import while one runs is refused; the dialog still ends with OK.
    engine::TableDef staging;
    // A table under the import's own staging name, held open, stands in for an import in progress.
    staging.name = GLBudgetImport::kStagingTable;
    staging.str("GLAccount", 10);
    db().createTable(staging);
    engine::Table running(db(), GLBudgetImport::kStagingTable);
    running.open();
    dialog.editFileFrom->setText(writeFile(line("1000", "", "2024", "1")));
    dialog.btnOKClick();
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: Import Budget is already running.\rMultiple instances are not allowed");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The file was valid, so an empty budget shows that the refusal came before anything was
    // written.
    EXPECT_EQ(budgets(), "");
}

VORLIX_ACCOUNTS_BACKENDS(BudgetImportTest);

}  // namespace
