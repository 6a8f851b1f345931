// The user window: the name rule, user names that differ in letter case, the
// stored passwords, the caption, the tabs' buttons and the questions at close.
#include "UsersTesting.h"
#include "engine/Table.h"
#include "maintenance/UserForm.h"
#include "shell/security/Login.h"
#include "shell/security/PasswordHash.h"
#include "support/company/TestCompany.h"
#include "ui/controls/DBEdit.h"
#include "ui/language/Translate.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace vorlix::maintenance {
namespace {

using test::addUser;
using test::userNames;

// startNew comes before show, so the window appears already in its insert state. The window
// deletes itself after it has closed, which is why no caller frees it and why tests that look at
// it afterwards hold it in a QPointer.
TfrmUser* newUser() {
    auto* window = new TfrmUser;
    window->startNew();
    window->show();
    return window;
}

TfrmUser* editUser(const QString& name) {
    auto* window = new TfrmUser;
    window->startEdit(name);
    window->show();
    return window;
}

// QLineEdit emits textEdited for typing but not for setText, so the signal is sent by hand.
// Without it the window would see a filled edit that nobody typed in.
void typePassword(TfrmUser& window, const QString& password) {
    window.editPassword->setText(password);
    Q_EMIT window.editPassword->textEdited(password);
}

// Walks the rows and compares in C++, where QString equality respects letter case, so "Ana" never
// returns the password of "ana". The text for a missing user keeps that case apart from a stored
// empty password.
QString storedPassword(engine::Database& db, const QString& name) {
    engine::Table users(db, "Users");
    users.open();
    for (users.first(); !users.eof(); users.next())
        if (users.fieldByName("UserName").asString() == name)
            return users.fieldByName("Password").asString();
    return "<no user>";
}

class UserWindow : public ::testing::TestWithParam<engine::Backend> {};

TEST_P(UserWindow, NameMustBeGivenAndIsUniqueInItsLetterCase) {
    test::TestCompany company(GetParam());
    QPointer<TfrmUser> window = newUser();
    // A refused save writes no row, reports the field by its caption and puts the focus where the
    // name has to be typed.
    EXPECT_FALSE(window->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Field 'User Name' must have a value");
    EXPECT_EQ(window->focusWidget(), window->editUserName);
    EXPECT_TRUE(userNames(company.db()).isEmpty());

    // Names that differ only in case are two users, so both saves succeed. Only the second exact
    // "Ana" further down is a duplicate.
    for (const char* name : {"Ana", "ana"}) {
        window->tblUsers.fieldByName("UserName").setValue(name);
        EXPECT_TRUE(window->btnOKClick()) << name;
        // No event loop runs in the test, so the window's deferred deletion has to be delivered by
        // hand before the QPointer can turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
        window = newUser();
    }
    window->tblUsers.fieldByName("UserName").setValue("Ana");
    EXPECT_FALSE(window->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: User already exists");
    // The refused row stays in Insert and the window stays open, so the name can be corrected
    // without typing the rest again.
    EXPECT_EQ(window->tblUsers.state(), engine::DatasetState::Insert);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(userNames(company.db()), QStringList({"Ana", "ana"}));
    window->btnCancelClick();

    // Each spelling must open its own row. A lookup that ignored case would show the same title
    // twice.
    for (const char* name : {"ana", "Ana"}) {
        TfrmUser* existing = editUser(name);
        EXPECT_EQ(existing->windowTitle(), name);
        existing->close();
    }
}

TEST_P(UserWindow, PasswordsAreStoredHashedAndOnlyWhenTyped) {
    test::TestCompany company(GetParam());
    // Both users get the same password on purpose, for the comparison of their stored texts below.
    for (const char* name : {"Ana", "Bob"}) {
        TfrmUser* window = newUser();
        window->tblUsers.fieldByName("UserName").setValue(name);
        typePassword(*window, "secret");
        ASSERT_TRUE(window->btnOKClick());
    }
    const QString ana = storedPassword(company.db(), "Ana");
    EXPECT_TRUE(shell::isPasswordHash(ana));
    EXPECT_FALSE(ana.contains("secret"));
    // Equal passwords give different stored texts, so the table does not show who shares one.
    // Checking a login therefore has to go through checkPassword, not through comparing two
    // hashes.
    EXPECT_NE(ana, storedPassword(company.db(), "Bob"));

    // An empty edit keeps the password.
    TfrmUser* window = editUser("Ana");
    // Turning the GL rights on gives OK a change to write while the password edit stays untouched.
    window->findChild<QPushButton*>("btnGLAll")->click();
    ASSERT_TRUE(window->btnOKClick());
    EXPECT_EQ(storedPassword(company.db(), "Ana"), ana);

    // Saved without one: only the empty password logs in, until one is typed.
    window = newUser();
    window->tblUsers.fieldByName("UserName").setValue("Cy");
    ASSERT_TRUE(window->btnOKClick());
    // The same Login serves before and after Cy's password changes, so the later checks also show
    // that it does not hold on to the old one.
    shell::Login login(company.context());
    EXPECT_TRUE(login.checkPassword("Cy", ""));
    EXPECT_FALSE(login.checkPassword("Cy", "x"));
    EXPECT_TRUE(login.checkPassword("Ana", "secret"));
    window = editUser("Cy");
    typePassword(*window, "later");
    ASSERT_TRUE(window->btnOKClick());
    EXPECT_FALSE(login.checkPassword("Cy", ""));
    EXPECT_TRUE(login.checkPassword("Cy", "later"));
}

VORLIX_BOTH_BACKENDS(UserWindow);

TEST(UserWindowShape, CaptionAndTabButtons) {
    test::TestCompany company;
    QPointer<TfrmUser> window = newUser();
    EXPECT_EQ(window->windowTitle(), "New User");
    window->tblUsers.fieldByName("UserName").setValue("Ana");
    // The caption follows the name field as soon as it is set, before anything is saved.
    EXPECT_EQ(window->windowTitle(), "Ana");

    // AR is turned on first, then General on and off again, so a None button that reached beyond
    // its own tab would clear AR too. The other tabs were never clicked and must still be off.
    window->findChild<QPushButton*>("btnARAll")->click();
    window->findChild<QPushButton*>("btnGeneralAll")->click();
    window->findChild<QPushButton*>("btnGeneralNone")->click();
    for (const UserRight& right : UserRights::all())
        EXPECT_EQ(window->tblUsers.fieldByName(right.field).asBoolean(), right.tab == RightsTab::AR)
            << right.field;
    // Leaves through Cancel, since close() with edits pending would ask a question for which no
    // answer is queued.
    window->btnCancelClick();
}

TEST(UserWindowShape, InventoryReportsKeepsItsSpanishCaption) {
    test::TestCompany company;
    ui::setLanguage("es");
    TfrmUser* window = newUser();
    EXPECT_EQ(window->findChild<QWidget*>("chkInvReports")->property("text").toString(),
              "Reportes Inventario");
    EXPECT_EQ(window->findChild<QWidget*>("chkInvTotals")->property("text").toString(),
              _("Inventory Totals"));
    // Guards the comparison above: if the text had no translation, both sides of it would be the
    // same English words and it would prove nothing.
    EXPECT_NE(_("Inventory Totals"), "Inventory Totals");
    window->btnCancelClick();
}

TEST(UserWindowClose, AsksOnlyWhenSomethingIsPending) {
    test::TestCompany company;
    addUser(company.db(), "Ana", true);

    // A new window closed at once, and an unchanged user: no question, nothing written.
    for (TfrmUser* window : {newUser(), editUser("Ana")})
        EXPECT_TRUE(window->close());
    EXPECT_TRUE(company.dialogs().log().isEmpty());
    EXPECT_EQ(userNames(company.db()), QStringList({"Ana"}));

    // All on rights already set still counts as a change.
    TfrmUser* window = editUser("Ana");
    window->findChild<QPushButton*>("btnGeneralNone")->click();
    window->findChild<QPushButton*>("btnGeneralNone")->click();
    // Queued answers are used in order: Cancel goes to the first close, which keeps the window,
    // and No to the second, which lets it go.
    company.dialogs().answer(ui::Answer::Cancel).answer(ui::Answer::No);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(company.dialogs().lastLine(), "yesNoCancel: Do you want to save changes?");
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->close());
    // Opened only after the window has gone, so it reads what is stored. Ana is the only user, so
    // the opened table stands on her row without a search.
    engine::Table users(company.db(), "Users");
    users.open();
    EXPECT_TRUE(users.fieldByName("Security").asBoolean());  // No wrote nothing

    QPointer<TfrmUser> saved = editUser("Ana");
    saved->findChild<QPushButton*>("btnGeneralAll")->click();
    company.dialogs().answer(ui::Answer::Yes);
    EXPECT_TRUE(saved->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(saved.isNull());

    // Yes whose save is refused keeps the window open with the message.
    TfrmUser* unnamed = newUser();
    unnamed->findChild<QPushButton*>("btnAPAll")->click();
    company.dialogs().answer(ui::Answer::Yes);
    EXPECT_FALSE(unnamed->close());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Field 'User Name' must have a value");
    EXPECT_TRUE(unnamed->isVisible());
    unnamed->btnCancelClick();
    // This table was opened before the save through the other window, so it is read again before
    // the rights are checked.
    users.refresh();
    EXPECT_TRUE(users.fieldByName("Purge").asBoolean());
    // No answer may be left over: one that was never used would mean that an expected question was
    // not asked.
    EXPECT_TRUE(company.dialogs().scriptDone());
}

}  // namespace
}  // namespace vorlix::maintenance
