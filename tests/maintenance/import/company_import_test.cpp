// The company record and the users: the version stamp that lets the imported
// company open, secrets never stored as the old version typed them, and old
// tables that cannot be read passed over with their warnings.
#include "ImportTesting.h"

#include "shell/security/Login.h"

namespace vorlix::maintenance {
namespace {

using namespace shell::tables;

// Imports the old company record, the users and a few small tables, then reads back what was
// stored. A test writes old tables into the old folder, runs importFiles over a list of them and
// compares the current rows or the import's report. The list is the import order, and it matters:
// GLAccnt comes before Company so that account numbers can be found among accounts already
// imported. The tests run once per backend.
class CompanyImport : public ImportTesting {};

TEST_P(CompanyImport, CompanyWithoutRowsGivesOneRowWithTheVersionStamp) {
    old.table("Company.DAT", test::columnsOf(CompanyTable()));
    importFiles({"Company.DAT"});
    engine::Table companyTable(company.db(), "Company");
    companyTable.open();
    ASSERT_EQ(companyTable.recordCount(), 1);
    // The loop covers the whole record, so a column that received a default in this case would
    // fail here; the version stamp is the one value allowed.
    for (int i = 0; i < companyTable.fieldCount(); ++i) {
        const engine::Field& f = companyTable.field(i);
        if (f.name() == "ApplicationVersion")
            EXPECT_EQ(f.asString(), "2023.0S");
        else
            EXPECT_TRUE(f.isNull()) << f.name().toStdString();
    }
}

// A company record from before the default accounts by id: its sales account is
// looked up by number (an unknown one reported), the later settings start afresh.
TEST_P(CompanyImport, OlderCompanyRecordGetsItsSalesAccountByNumberAndFreshSettings) {
    old.table("GLAccnt.DAT", test::columnsOf(GLAccntTable()),
              {{{"GLAccountID", 3}, {"GLAccount", "4000"}, {"AccountName", "Sales"}, {"AccountType", 3}}});
    // The old layout carries the account's number in place of its ID. Number 4000 belongs to the
    // account with ID 3 written above, and 4100 belongs to none.
    old.table("Company.DAT",
              test::columnsOf(CompanyTable(), {"DfltSalesGLAccountID"}, "DfltSalesGLAccount String(10)"),
              {{{"CompanyNo", 1}, {"CompanyName", "First"}, {"DfltSalesGLAccount", "4000"}},
               {{"CompanyNo", 2},
                {"CompanyName", "Old Co"},
                {"DfltSalesGLAccount", "4100"},
                {"Phone", "555-0100"},
                {"ARInvoiceStyle", 3},
                {"EmailPassword", "typed"},
                {"YearEndMonth", 6}}});
    importFiles({"GLAccnt.DAT", "Company.DAT"});
    // First gets account 3 for number 4000, while Old Co gets Null for 4100. Old Co's
    // ARInvoiceStyle 3 becomes 0, and its phone, password and YearEndMonth become Null although
    // the old row had them. Of the two rows only the second carries the version stamp.
    EXPECT_EQ(rows("Company", {"CompanyName", "DfltSalesGLAccountID", "ARInvoiceStyle", "ARInvoiceCopies",
                               "Phone", "EmailPassword", "YearEndMonth", "ApplicationVersion"}),
              (QStringList{"First|3|0|1|~|~|~|~", "Old Co|~|0|1|~|~|~|2023.0S"}));
    EXPECT_EQ(import.report().unmatched,
              (std::vector<UnmatchedAccount>{{"Company.DAT", "DfltSalesGLAccount", "4100"}}));
}

TEST_P(CompanyImport, PasswordsAreStoredOnlyInProtectedForm) {
    old.table("Company.DAT", test::columnsOf(CompanyTable(), {}),
              {{{"CompanyNo", 1},
                {"CompanyName", "Old Co"},
                {"EmailPassword", "mail-secret"},
                {"ApplicationVersion", "2.30"}}});
    old.table("Users.DAT", test::columnsOf(UsersTable()),
              {{{"UserName", "Ana"}, {"Password", "same"}},
               {{"UserName", "Luis"}, {"Password", "same"}},
               {{"UserName", "Open"}}});
    importFiles({"Company.DAT", "Users.DAT"});

    const QStringList company_ = rows("Company", {"CompanyName", "EmailPassword", "ApplicationVersion"});
    ASSERT_EQ(company_.size(), 1);
    // Splitting counts on the stored password containing no '|', otherwise fields[2] would not be
    // the version.
    const QStringList fields = company_[0].split('|');
    EXPECT_EQ(fields[0], "Old Co");
    EXPECT_NE(fields[1], "mail-secret");
    EXPECT_EQ(cipher.decrypt(fields[1]), "mail-secret");
    EXPECT_EQ(fields[2], "2023.0S");

    // section('|', 1) below takes everything after the first bar, so a bar inside the stored form
    // would do no harm. Ana and Luis have the same password, so equal stored values would reveal
    // that.
    const QStringList users = rows("Users", {"UserName", "Password"});
    ASSERT_EQ(users.size(), 3);
    EXPECT_NE(users[0].section('|', 1), users[1].section('|', 1));  // a salt of its own each
    EXPECT_FALSE(users[0].contains("same"));
    EXPECT_EQ(users[2], "Open|~");

    // Checks through the real login that the stored form can still be verified. Letter case
    // counts, and a user imported without a password is let in with an empty one only.
    shell::Login login(company.context());
    EXPECT_TRUE(login.checkPassword("Ana", "same"));
    EXPECT_TRUE(login.checkPassword("Luis", "same"));
    EXPECT_FALSE(login.checkPassword("Ana", "Same"));
    EXPECT_TRUE(login.checkPassword("Open", ""));
    EXPECT_FALSE(login.checkPassword("Open", "same"));
}

TEST_P(CompanyImport, TablesThatCannotBeReadAreReportedAndTheNextGoesOn) {
    old.table("Tax.DAT", test::columnsOf(TaxTable()));
    old.table("GLAcSub1.DAT", test::columnsOf(GLAcSub1Table()),
              {{{"SubAccountID", 1}, {"SubAccount", "S1"}, {"SubAccountName", "North"}}});
    // Held in a named variable so that the table stays locked until the import has run.
    const auto held = old.hold("Tax.DAT");
    // Logo and Bank were not written to the folder and Tax is held, so three tables fail in two
    // different ways before GLAcSub1. Its row S1 arriving shows that the same transaction can
    // still be used and committed after them.
    importFiles({"Logo.DAT", "Bank.DAT", "Tax.DAT", "GLAcSub1.DAT"});
    EXPECT_EQ(import.report().warnings,
              (QStringList{"Logo data could not be imported...\r"
                           "Ignore this message if importing from a version prior to v2.30",
                           "Bank.DAT data could not be imported.", "Tax.DAT data could not be imported."}));
    EXPECT_EQ(rows("GLAcSub1", {"SubAccount"}), QStringList{"S1"});
    EXPECT_TRUE(rows("Bank", {"BankID"}).isEmpty());
}

VORLIX_BOTH_BACKENDS(CompanyImport);

}  // namespace
}  // namespace vorlix::maintenance
