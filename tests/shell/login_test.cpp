// The login and the rights: exact user names, argon2id passwords, refusals by
// caption, and the last user holding the Security right.
#include "shell/services/EditError.h"
#include "shell/Globals.h"
#include "shell/security/Login.h"
#include "shell/security/LoginForm.h"
#include "shell/security/PasswordHash.h"
#include "support/company/TestCompany.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

namespace vorlix::shell {
namespace {

// Stores the password text exactly as given, so the caller decides between a hash and clear text.
// The table is opened on first use and stays open for the next call.
void addUser(engine::Table& users, const QString& name, const QString& storedPassword, bool security,
             bool customers) {
    if (!users.active())
        users.open();
    users.append();
    users.fieldByName("UserName").setValue(name);
    users.fieldByName("Password").setValue(storedPassword);
    users.fieldByName("Security").setValue(security);
    users.fieldByName("Customers").setValue(customers);
    users.post();
}

// Scripts one run of the login dialog that types a name and a password and presses OK.
void typeLogin(ui::ScriptedDialogs& dialogs, const QString& name, const QString& password) {
    // The callback runs later, when the dialog is opened, so name and password are captured by
    // value. The cast holds only if the next modal dialog is the login form.
    dialogs.modal(QDialog::Accepted, [name, password](QDialog& d) {
        auto& login = static_cast<TfrmLogin&>(d);
        login.editUserName->setText(name);
        login.editPassword->setText(password);
    });
}

// Ana has neither right and a password equal to her name; Boss has both rights. The login is
// declared after the company because it is built from the company's context.
class LoginTest : public ::testing::TestWithParam<engine::Backend> {
protected:
    void SetUp() override {
        addUser(users(), "Ana", hashPassword("Ana"), false, false);
        addUser(users(), "Boss", hashPassword("s3cret"), true, true);
    }
    engine::Table& users() { return company.context().tblUsers(); }

    test::TestCompany company{GetParam()};
    Login login{company.context()};
};

TEST_P(LoginTest, RefusesWrongCaseUntilNameAndPasswordMatch) {
    // The first attempt has the password in the wrong case, the second the user name, and only the
    // third matches both. One call of run goes through all three, which gives the two refusals
    // counted below.
    typeLogin(company.dialogs(), "Ana", "ana");
    typeLogin(company.dialogs(), "ana", "Ana");
    typeLogin(company.dialogs(), "Ana", "Ana");
    EXPECT_TRUE(login.run());
    EXPECT_TRUE(SecurityActive);
    EXPECT_EQ(company.context().CurrentUserName, "Ana");
    EXPECT_EQ(company.dialogs().log().count("error: Invalid User Name or Password."), 2);
    EXPECT_EQ(company.dialogs().lastTitle(), ui::applicationTitle() + " Security");
    EXPECT_TRUE(company.dialogs().scriptDone());

    // Shows an unrelated box first, so the Security title checked below must come from the access
    // refusal and not from the login.
    company.dialogs().information("another box");
    EXPECT_FALSE(company.context().HasAccess("Customers", "Customers"));
    EXPECT_EQ(company.dialogs().lastLine(), "error: Ana is not allowed access to Customers.");
    EXPECT_EQ(company.dialogs().lastTitle(), ui::applicationTitle() + " Security");
}

TEST_P(LoginTest, CancelLeavesNobodyLoggedIn) {
    typeLogin(company.dialogs(), "Boss", "wrong");
    // Cancelling ends the run after the wrong password. Security stays active because users exist,
    // so with no current user access is refused.
    company.dialogs().modal(QDialog::Rejected);
    EXPECT_FALSE(login.run());
    EXPECT_TRUE(SecurityActive);
    EXPECT_TRUE(company.context().CurrentUserName.isEmpty());
    EXPECT_FALSE(company.context().HasAccess("Customers", "Customers"));
}

TEST_P(LoginTest, PasswordsAreStoredOnlyAsArgon2idHashes) {
    users().first();
    const QString stored = users().fieldByName("Password").asString();
    EXPECT_TRUE(stored.startsWith("$argon2id$"));
    EXPECT_NE(stored, "Ana");
    EXPECT_TRUE(login.checkPassword("Boss", "s3cret"));
    EXPECT_FALSE(login.checkPassword("Boss", "S3cret"));
    // An unknown user is refused even with an empty password, so a missing record is not mistaken
    // for a user without one.
    EXPECT_FALSE(login.checkPassword("Nobody", ""));
}

TEST_P(LoginTest, AClearPasswordFromThePreviousVersionIsReplacedByItsHash) {
    addUser(users(), "Old", "plain", true, true);
    // A wrong-case password fails against clear text as well. The stored value is replaced only
    // once the right password has been given, as the next lines check.
    EXPECT_FALSE(login.checkPassword("Old", "Plain"));
    EXPECT_TRUE(login.checkPassword("Old", "plain"));
    ASSERT_TRUE(users().locate({"UserName"}, {"Old"}));
    EXPECT_TRUE(isPasswordHash(users().fieldByName("Password").asString()));
    // The second login is checked against the new hash, so the user keeps the same password after
    // the change.
    EXPECT_TRUE(login.checkPassword("Old", "plain"));
}

VORLIX_BOTH_BACKENDS(LoginTest);

TEST(Login, WithoutUsersSecurityIsOff) {
    test::TestCompany company;
    // Set to true beforehand, so the false below must come from run itself.
    SecurityActive = true;
    EXPECT_TRUE(Login(company.context()).run());
    EXPECT_FALSE(SecurityActive);
    EXPECT_TRUE(company.context().HasAccess("Customers", "Customers"));
    // With an empty user table the login succeeds without opening a box, which is why no dialog is
    // scripted here.
    EXPECT_TRUE(company.dialogs().log().isEmpty());
}

TEST(Login, TheDialogOffersTheFolderAndTheOsUser) {
    test::TestCompany company;
    addUser(company.context().tblUsers(), "Ana", hashPassword("Ana"), true, true);
    // These checks run while the dialog is open, before anything is typed, so they see its initial
    // values. Rejecting it then ends the login with false.
    company.dialogs().modal(QDialog::Rejected, [&](QDialog& d) {
        auto& dialog = static_cast<TfrmLogin&>(d);
        EXPECT_EQ(dialog.lblDatabaseName->text(), DatabaseFolder);
        EXPECT_EQ(dialog.userName(), GetWindowsUserName());
        EXPECT_EQ(dialog.editPassword->echoMode(), QLineEdit::Password);
    });
    EXPECT_FALSE(Login(company.context()).run());
}

TEST(SecurityUserExists, TheLastSecurityUserCannotBeLeftWithoutIt) {
    test::TestCompany company;
    EXPECT_TRUE(SecurityUserExists(company.context()));  // no users: security is off
    // Ana may open Customers but not Security. As soon as one user exists, someone must hold that
    // right, so the check turns from true to false.
    addUser(company.context().tblUsers(), "Ana", hashPassword("Ana"), false, true);
    EXPECT_FALSE(SecurityUserExists(company.context()));
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: Exit not allowed yet...\n\nIf security is active (one or more users specified), then at "
              "least one user must be allowed access to Security.");
    // Adding one holder of the right is enough; Ana's record stays as it was.
    addUser(company.context().tblUsers(), "Boss", hashPassword("x"), true, false);
    EXPECT_TRUE(SecurityUserExists(company.context()));
    EXPECT_EQ(company.context().tblUsers().fieldByName("UserName").asString(), "Boss");
}

// The test programs hash at the lowest cost; the program's own hashes are made
// at the interactive one, and a hash of either cost verifies under the other.
TEST(PasswordHash, TheProgramHashesAtTheInteractiveCostAndEitherCostVerifies) {
    setPasswordHashCost(PasswordHashCost::Interactive);
    const QString interactive = hashPassword("s3cret");
    // The cost is a shared setting, so it goes back to the lowest before anything else hashes. The
    // interactive hash is then verified under the lowest setting.
    setPasswordHashCost(PasswordHashCost::Lowest);
    const QString lowest = hashPassword("s3cret");
    // The hash text carries its own parameters: m is the memory in KiB (65536 is 64 MiB), t the
    // passes and p the lanes. Verification reads them from there, so it does not depend on the
    // current setting.
    EXPECT_TRUE(interactive.startsWith("$argon2id$v=19$m=65536,t=2,p=1$")) << interactive.toStdString();
    EXPECT_TRUE(lowest.startsWith("$argon2id$v=19$m=8,t=1,p=1$")) << lowest.toStdString();
    for (const QString& stored : {interactive, lowest}) {
        EXPECT_TRUE(verifyPassword("s3cret", stored));
        EXPECT_FALSE(verifyPassword("S3cret", stored));
    }
}

TEST(Users, DeletingAUserAsksFirstAndCancelKeepsIt) {
    test::TestCompany company;
    engine::Table& users = company.context().tblUsers();
    addUser(users, "Ana", hashPassword("Ana"), true, true);
    // Cancel answers the first deletion and Ok the second.
    company.dialogs().answer(ui::Answer::Cancel).answer(ui::Answer::Ok);
    ASSERT_TRUE(users.locate({"UserName"}, {"Ana"}));
    // Declining leaves deleteRecord by an exception, so a caller must expect DeleteDeclined as a
    // normal outcome.
    EXPECT_THROW(users.deleteRecord(), DeleteDeclined);
    // Confirms that the record survived and makes it current again for the second deletion.
    EXPECT_TRUE(users.locate({"UserName"}, {"Ana"}));
    users.deleteRecord();
    EXPECT_FALSE(users.locate({"UserName"}, {"Ana"}));
    EXPECT_EQ(company.dialogs().log().count("okCancel: Delete 'Ana'?"), 2);
}

}  // namespace
}  // namespace vorlix::shell
