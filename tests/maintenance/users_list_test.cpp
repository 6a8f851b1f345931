// The users list: Edit and Delete on an empty list, the delete confirmation,
// the close check that keeps someone able to reach this list, another
// workstation's users after Refresh, and the rights of a user whose own row went.
#include "UsersTesting.h"
#include "engine/Table.h"
#include "maintenance/MaintenanceRegistration.h"
#include "maintenance/UsersForm.h"
#include "shell/companies/CompanyOpening.h"
#include "shell/Globals.h"
#include "shell/mainwindow/ModuleCommands.h"
#include "support/company/TestCompany.h"

#include <gtest/gtest.h>
#include <memory>

namespace vorlix::maintenance {
namespace {

using test::addUser;
using test::userNames;

// Keeps a users list open for one test: registered, shown, and freed with this object. Declare it
// after the TestCompany, so that the window is destroyed while the company it works on still
// exists.
struct OpenList {
    OpenList() : window(std::make_unique<TfrmUsers>()) {
        ui::windowRegistry().add(window.get());
        window->show();
    }
    // The shell's own table, not a second one on the same data: moving its cursor chooses the row
    // that Edit and Delete act on.
    engine::Table& users() { return shell::shell().tblUsers(); }
    // ASSERT_TRUE returns from this function only. A name that is not found marks the test as
    // failed, but the calling test carries on with the cursor wherever it is.
    void selectUser(const QString& name) { ASSERT_TRUE(users().locate({"UserName"}, {name})); }
    std::unique_ptr<TfrmUsers> window;
};

class UsersList : public ::testing::TestWithParam<engine::Backend> {};

TEST_P(UsersList, EditOnAnEmptyListIsNewAndDeleteDoesNothing) {
    test::TestCompany company(GetParam());
    OpenList list;
    // With no row to delete there is no question either, which the empty log shows. No answer is
    // queued for one.
    list.window->mnuDeleteClick();
    EXPECT_TRUE(company.dialogs().log().isEmpty());
    list.window->mnuEditClick();
    const auto windows = test::openUserWindows();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0]->windowTitle(), "New User");
    EXPECT_EQ(windows[0]->tblUsers.state(), engine::DatasetState::Insert);
    // The user window was opened by the list and is not owned by OpenList, so the test closes it
    // itself.
    windows[0]->btnCancelClick();
}

TEST_P(UsersList, DeleteAsksAndCancelKeepsTheUser) {
    test::TestCompany company(GetParam());
    addUser(company.db(), "Ana", true);
    addUser(company.db(), "Bob", true);
    OpenList list;
    list.selectUser("Bob");
    // Both answers are queued up front: Cancel for the first delete, Ok for the second.
    company.dialogs().answer(ui::Answer::Cancel).answer(ui::Answer::Ok);
    list.window->mnuDeleteClick();
    EXPECT_EQ(company.dialogs().log(), QStringList({"okCancel: Delete 'Bob'?"}));
    EXPECT_EQ(userNames(company.db()), QStringList({"Ana", "Bob"}));
    // Chosen again, so that the second delete does not depend on where the cancelled one left the
    // cursor.
    list.selectUser("Bob");
    list.window->mnuDeleteClick();
    EXPECT_EQ(userNames(company.db()), QStringList({"Ana"}));
}

TEST_P(UsersList, RefreshShowsAnotherWorkstationsNewUser) {
    test::TestCompany company(GetParam());
    addUser(company.db(), "Ana", true);
    OpenList list;
    EXPECT_EQ(list.users().recordCount(), 1);
    // Writes through a second connection to the same company, so the list's table learns of Zed
    // only when it is read again: one record before Refresh, two after.
    addUser(company.server().openAnother(), "Zed", false);
    list.window->mnuRefreshClick();
    EXPECT_EQ(list.users().recordCount(), 2);
}

VORLIX_BOTH_BACKENDS(UsersList);

TEST(UsersListClose, RefusedWhileUsersRemainAndNoneHasSecurity) {
    test::TestCompany company;
    // Opened so that the check after the refused company change can tell that the company was left
    // open.
    company.context().tblCompany().open();
    addUser(company.db(), "Ana", true);
    addUser(company.db(), "Bob", false);
    OpenList list;
    list.selectUser("Ana");
    // Deleting Ana is itself allowed. It leaves Bob, who has no rights, so security is active and
    // nobody can reach this list; the rule is applied at close.
    company.dialogs().answer(ui::Answer::Ok);
    list.window->mnuDeleteClick();

    const QString refusal =
        "error: Exit not allowed yet...\n\nIf security is active (one or more users specified), then at "
        "least "
        "one user must be allowed access to Security.";
    EXPECT_FALSE(list.window->close());
    EXPECT_EQ(company.dialogs().lastLine(), refusal);
    EXPECT_TRUE(list.window->isVisible());
    try {
        // Changing the company must not get round the refusal: the list is still open, so
        // CloseCompany throws before it closes any company table. ADD_FAILURE is reached only when
        // nothing was thrown.
        shell::CompanyOpening(company.context()).CloseCompany();
        ADD_FAILURE() << "company change allowed";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "All forms must be closed before changing to another company");
    }
    EXPECT_TRUE(company.context().tblCompany().active());

    // Once nobody is left, nothing needs guarding.
    company.dialogs().answer(ui::Answer::Ok);
    // Bob is the only row left, so the cursor is on him without a selectUser.
    list.window->mnuDeleteClick();
    // Drops the delete question from the log, so that the empty log below speaks for the close
    // alone.
    company.dialogs().clearLog();
    EXPECT_TRUE(list.window->close());
    EXPECT_TRUE(company.dialogs().log().isEmpty());
}

TEST(UsersListRights, UserWhoseOwnRowWentIsRefusedUntilNoUserIsLeft) {
    struct Case {
        const char* what;
        std::function<void(engine::Table&)> change;  // on the logged-in user's row
    };
    // Two ways for the row named "Ana" to vanish: it is deleted, or it lives on as "Anna" and no
    // longer matches CurrentUserName.
    const Case cases[] = {
        {"deleted", [](engine::Table& users) { users.deleteRecord(); }},
        {"renamed",
         [](engine::Table& users) {
             users.edit();
             users.fieldByName("UserName").setValue("Anna");
             users.post();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestCompany company;
        addUser(company.db(), "Ana", true);
        addUser(company.db(), "Bob", true);
        // A global that outlives the TestCompany, so it is put back to false at the end of each
        // round.
        shell::SecurityActive = true;
        company.context().CurrentUserName = "Ana";
        ASSERT_TRUE(company.context().HasAccess("Security", "Security"));
        engine::Table users(company.db(), "Users");
        users.open();
        ASSERT_TRUE(users.locate({"UserName"}, {"Ana"}));
        c.change(users);
        // Bob still has every right, so the refusal comes from Ana's missing row and not from a
        // table without anyone allowed.
        EXPECT_FALSE(company.context().HasAccess("Security", "Security"));
        EXPECT_EQ(company.dialogs().lastLine(), "error: Ana is not allowed access to Security.");
        users.refresh();
        // Going back to the first row each time empties the table without relying on where a
        // delete leaves the cursor.
        while (!users.isEmpty()) {
            users.first();
            users.deleteRecord();
        }
        // SecurityActive is still true here, so access returns because the table is empty, not
        // because the flag went off.
        EXPECT_TRUE(company.context().HasAccess("Security", "Security"));
        shell::SecurityActive = false;
    }
}

TEST(MaintenanceCommands, MainMenuOpensTheUsersListAndRunsPackModally) {
    test::TestCompany company;
    // Has to come before the lookups, which find the commands that it registers.
    registerMaintenance();
    const shell::ModuleCommand* security = shell::findModuleCommand("mnuSecurityClick");
    const shell::ModuleCommand* pack = shell::findModuleCommand("mnuPackRepairClick");
    ASSERT_TRUE(security && pack);
    ASSERT_TRUE(shell::moduleCommandAvailable(*security) && shell::moduleCommandAvailable(*pack));

    shell::runModuleCommand(*security);
    QWidget* list = ui::windowRegistry().find("frmUsers");
    ASSERT_NE(qobject_cast<TfrmUsers*>(list), nullptr);
    EXPECT_TRUE(list->isVisible());
    // Queues the result of the modal run, so the pack dialog is logged and turned down instead of
    // waiting for a user.
    company.dialogs().modal(QDialog::Rejected);
    shell::runModuleCommand(*pack);
    EXPECT_EQ(company.dialogs().log(), QStringList({"runModal: frmPack"}));
    EXPECT_EQ(ui::windowRegistry().find("frmPack"), nullptr);  // freed after its run
    // The command created this window and no test object owns it, so it is freed here, while the
    // company still exists.
    delete list;
}

}  // namespace
}  // namespace vorlix::maintenance
