// The new company dialog: the proposed folder, the names and folders it
// refuses, the entry it writes and the company it creates and opens.
#include "new_company_host.h"
#include "shell/companies/CompanyDatabaseForm.h"
#include "shell/Globals.h"
#include "shell/newcompany/NewCompanyRules.h"
#include "engine/Database.h"
#include "platform/ProfileFile.h"
#include "support/company/TestCompany.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

namespace vorlix::shell {
namespace {

// Numbering starts at 1 and the first gap wins: with 1 and 3 present it is 2, and once 2 exists it
// is 4. The second argument does not show up in the result.
TEST(NewCompanyRulesTest, ProposesTheFirstMissingDataFolder) {
    QTemporaryDir shared;
    QDir(shared.path()).mkpath("Data1");
    QDir(shared.path()).mkpath("Data3");
    EXPECT_EQ(NewCompanyRules::proposedFolder(shared.path(), "x"), shared.path() + "/Data2");
    QDir(shared.path()).mkpath("Data2");
    EXPECT_EQ(NewCompanyRules::proposedFolder(shared.path(), "x"), shared.path() + "/Data4");
}

TEST(NewCompanyRulesTest, CompanyNames) {
    // One name with the message it should get; `editable` is false when the name field is locked,
    // as it is while sample data is created.
    struct Case {
        QString name;
        bool editable;
        QString refusal;  // empty: accepted
    };
    // Names become keys in the settings file, where '=', the brackets and ';' have a meaning of
    // their own. The reserved sample name is refused in any letter case, unless the field is
    // locked.
    const Case cases[] = {
        {"", true, "Company Name must be entered"},
        {"Smith & Sons", true, "Company Name must not contain character '&'."},
        {"A=B", true, "Company Name must not contain character '='."},
        {"[Acme", true, "Company Name must not contain character '['."},
        {"Acme]", true, "Company Name must not contain character ']'."},
        {"Acme;Co", true, "Company Name must not contain character ';'."},
        {"Acme\tCo", true, "Company Name must not contain control characters."},
        {" Acme", true, "Company Name must not begin or end with a blank."},
        {"Acme ", true, "Company Name must not begin or end with a blank."},
        {"sample data", true, "Company Name 'Sample Data' is reserved for system generated sample data"},
        {"Sample Data", true, "Company Name 'Sample Data' is reserved for system generated sample data"},
        {"Sample Data", false, ""},
        {"Acme Trading S.A.", true, ""},
    };
    // An accepted name gives no value; value_or() turns that into the empty text of the table, so
    // one comparison serves both outcomes.
    for (const Case& c : cases)
        EXPECT_EQ(NewCompanyRules::checkCompanyName(c.name, c.editable).value_or(QString()), c.refusal)
            << c.name.toStdString();
}

TEST(NewCompanyRulesTest, FolderTexts) {
    EXPECT_EQ(NewCompanyRules::checkFolderText("", false), "Database Folder must be entered");
    EXPECT_EQ(NewCompanyRules::checkFolderText("", true), "Database Name must be entered");
    // Three characters are too short for a folder, while the four of "/tmp" pass. The flag is true
    // for a database on a server.
    EXPECT_EQ(NewCompanyRules::checkFolderText("C:\\", false), "Database Folder invalid");
    EXPECT_FALSE(NewCompanyRules::checkFolderText("/tmp", false));
    EXPECT_FALSE(NewCompanyRules::checkFolderText("abc", true));  // server names have no minimum
    // The search ignores letter case but returns the name as the server spells it.
    EXPECT_EQ(NewCompanyRules::serverDatabaseName({"postgres", "AcmeBooks"}, "acmebooks"), "AcmeBooks");
    EXPECT_FALSE(NewCompanyRules::serverDatabaseName({"postgres"}, "acme"));
}

// Keeps the settings in a temporary folder with one entry, "Acme", that points to a real company
// database. The host records what the dialog asks of the main window.
class NewCompanyDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both globals must be set before settingsFile() is used, or the entry would go to another
        // file.
        SettingsFolder = settings.path();
        SharedDataFolder = settings.path();
        platform::ProfileFile(settingsFile()).writeString("Companies", "Acme", company.directory());
    }
    QString entry(const QString& name) { return platform::ProfileFile(settingsFile()).readString("Companies", name); }
    // Fills both fields and calls the OK handler directly. The dialog is never run, so a test
    // reads result() right afterwards and may call this again on the same dialog.
    void ok(TfrmCompanyDatabase& dialog, const QString& name, const QString& folder) {
        dialog.editCompanyName->setText(name);
        dialog.editDatabase->setText(folder);
        dialog.btnOKClick();
    }

    QTemporaryDir settings;
    test::TestCompany company;
    test::NewCompanyHost host;
};

// Leaving both fields empty counts as cancelling and shows no message, although the rules refuse
// an empty name or folder by itself.
TEST_F(NewCompanyDialogTest, BothFieldsEmptyCancels) {
    TfrmCompanyDatabase dialog(host);
    ok(dialog, "", "");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(company.dialogs().log().isEmpty());
}

TEST_F(NewCompanyDialogTest, RefusalsWriteNothing) {
    TfrmCompanyDatabase dialog(host);
    ok(dialog, "Acme", settings.path() + "/Other");
    EXPECT_EQ(company.dialogs().lastLine(), "error: Company Name 'Acme' already exists");
    // A new name, so the check reaches the folder, which has one character too few.
    ok(dialog, "New Co", "/ab");
    EXPECT_EQ(company.dialogs().lastLine(), "error: Database Folder invalid");
    EXPECT_TRUE(entry("New Co").isEmpty());
    EXPECT_TRUE(host.calls.isEmpty());
    // A dialog that was never finished has the same result value as a rejected one, so the test
    // can only rule out Accepted.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(NewCompanyDialogTest, AddCreatesFolderTablesAndOpensTheCompanyForTheWizard) {
    TfrmCompanyDatabase dialog(host);
    // Neither of the two levels exists yet, so the dialog has to create the parent folder too.
    const QString folder = settings.path() + "/books/2026";
    ok(dialog, "New Co", folder);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(entry("New Co"), folder);
    EXPECT_TRUE(engine::Database::isCompanyFolder(folder));
    // The order matters: the company is opened first, the login needs it, and the menus and the
    // wizard follow only after a successful login.
    EXPECT_EQ(host.calls, QStringList({"open New Co " + folder, "login", "menus on", "wizard New Co"}));
    // The host switched the shell to the new folder, so these are the tables just created there.
    EXPECT_EQ(shell().database().tableNames().size(), 56);
}

TEST_F(NewCompanyDialogTest, ExistingCompanyFolderBecomesAShortcutOnlyWhenConfirmed) {
    TfrmCompanyDatabase dialog(host);
    // Refusing the shortcut writes nothing and leaves the dialog usable, so the same one is
    // answered with Yes below.
    company.dialogs().answer(ui::Answer::No);
    ok(dialog, "Acme Copy", company.directory());
    EXPECT_TRUE(entry("Acme Copy").isEmpty());
    EXPECT_TRUE(company.dialogs().lastLine().startsWith(
        "yesNo: The specified folder already contains a database. Create a company shortcut to it?"));

    company.dialogs().answer(ui::Answer::Yes);
    ok(dialog, "Acme Copy", company.directory());
    EXPECT_EQ(entry("Acme Copy"), company.directory());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(NewCompanyDialogTest, EditRepointsTheEntryButNeverOverwritesAnother) {
    platform::ProfileFile(settingsFile()).writeString("Companies", "Beta", company.directory());
    TfrmCompanyDatabase dialog(host);
    dialog.setWindowTitle("Edit Company");
    // Marks "Beta" as the entry being edited: keeping that name is no duplicate, while taking the
    // name of "Acme" is.
    dialog.setEditedEntry("Beta");
    ok(dialog, "Acme", company.directory());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Company Name 'Acme' already exists");
    EXPECT_EQ(entry("Beta"), company.directory());

    // The unchanged name passes, so the folder check is reached; the settings folder holds no
    // database. Editing never creates one.
    ok(dialog, "Beta", settings.path());
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("error: The specified folder does not contain an existing database."));

    // A rename writes the new key and removes the old one, with the folder kept.
    ok(dialog, "Beta Renamed", company.directory());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(entry("Beta").isEmpty());
    EXPECT_EQ(entry("Beta Renamed"), company.directory());
    EXPECT_TRUE(host.calls.isEmpty());  // editing opens nothing
}

TEST_F(NewCompanyDialogTest, SampleDataCreatesTablesAndCallsTheGenerator) {
    QString generatedFor;
    // The hook notes the country and how many tables it finds, so "Peru 56" below shows that the
    // tables were created before the generator was called.
    TfrmCompanyDatabase::CreateSampleDataHook = [&](engine::Database& db, const QString& country) {
        generatedFor = country + " " + QString::number(db.tableNames().size());
    };
    TfrmCompanyDatabase dialog(host);
    dialog.setWindowTitle("Create Sample Data");
    dialog.lockCompanyName();
    dialog.editCompanyName->setText(kSampleCompanyName);
    dialog.show();
    dialog.cboSampleDataCountry->setCurrentText("Peru");
    const QString folder = settings.path() + "/Data";
    ok(dialog, kSampleCompanyName, folder);
    // The hook is static and refers to a local variable of this test, so it must be cleared before
    // the test ends.
    TfrmCompanyDatabase::CreateSampleDataHook = nullptr;

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(UserCountry, "Peru");
    EXPECT_EQ(generatedFor, "Peru 56");
    EXPECT_EQ(entry(kSampleCompanyName), folder);
    // Sample data needs neither a login nor the wizard, so both are missing from the calls.
    EXPECT_EQ(host.calls, QStringList({"open Sample Data " + folder, "menus on"}));
}

TEST(RemoteDatabaseTest, FindsServerDatabasesInAnyLetterCaseWithoutAdministratorRights) {
    test::TestCompany company(engine::Backend::PostgreSQL);
    // On this backend directory() gives the name of the server database; in capitals it must still
    // be found.
    EXPECT_TRUE(TfrmCompanyDatabase::RemoteDatabaseExists(company.directory().toUpper()));
    EXPECT_FALSE(TfrmCompanyDatabase::RemoteDatabaseExists(company.directory() + "_missing"));
    EXPECT_TRUE(company.db().connected());  // the check leaves the open company alone
}

}  // namespace
}  // namespace vorlix::shell
