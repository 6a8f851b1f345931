// The welcome and select company dialogs over a recording main window: which
// company they open and log into, and what they refuse.
#include "shell/companies/CompanyHost.h"
#include "shell/Globals.h"
#include "shell/companies/SelectCompanyForm.h"
#include "shell/companies/WelcomeForm.h"
#include "platform/ProfileFile.h"
#include "support/company/TestCompany.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>

namespace vorlix::shell {
namespace {

// Records the calls as lines ("open Acme", "login", "menus on") and answers from its flags.
class RecordingHost : public CompanyHost {
public:
    // Both answers start as success; a test turns one off before it presses OK.
    bool openSucceeds = true, loginSucceeds = true;
    QStringList calls;

    bool OpenCompany(const QString& name, const QString& folder) override {
        calls << "open " + name + " " + folder;
        // A successful open also opens the company table, so that the dialog can see whether the
        // company has a record. That decides between going on and running the wizard.
        if (openSucceeds)
            shell().tblCompany().open();
        return openSucceeds;
    }
    bool Login() override {
        calls << "login";
        return loginSucceeds;
    }
    void EnableMenus(bool enabled) override { calls << (enabled ? "menus on" : "menus off"); }
    void BuildCompanyMenu() override { calls << "menu"; }
    void RunNewCompanyWizard(const QString& name) override { calls << "wizard " + name; }
};

// The fixture sets up a settings file with three companies, one real company folder and the
// recording host. The dialogs read the list from the file and act only through the host, so each
// test compares the recorded lines.
class CompanyDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder must be set first, because settingsFile() is asked for its path on the next
        // line.
        SettingsFolder = settings.path();
        platform::ProfileFile ini(settingsFile());
        // This folder is never created, so the sample company counts as not yet made. The other
        // two entries share one folder and can be told apart only by the name in the recorded
        // line.
        ini.writeString("Companies", "Sample Data", settings.path() + "/NoSampleYet");
        ini.writeString("Companies", "beta", company.directory());
        ini.writeString("Companies", "Alpha", company.directory());
    }
    // A blank row is enough to make the company count as set up. The table is closed again so that
    // the host's OpenCompany is what opens it.
    void addCompanyRecord() {
        engine::Table& record = company.context().tblCompany();
        record.open();
        record.appendRecord({});
        record.close();
    }
    void type(QWidget* target, int key, const QString& text = {}) {
        // sendEvent delivers the key at once, before it returns, so the next line of a test
        // already sees the effect.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &event);
    }

    QTemporaryDir settings;
    test::TestCompany company;
    RecordingHost host;
};

TEST_F(CompanyDialogsTest, WelcomeRefusesOwnCompanyUntilTheSampleExists) {
    TfrmWelcome welcome(host);
    EXPECT_TRUE(welcome.rbSampleCompany->isChecked());
    welcome.rbOwnCompany->setChecked(true);
    welcome.btnOKClick();
    // Rejected is also the result of a dialog that was never finished, so here it means that OK
    // did not accept it.
    EXPECT_EQ(welcome.result(), QDialog::Rejected);
    EXPECT_TRUE(welcome.rbSampleCompany->isChecked());
    EXPECT_EQ(company.dialogs().lastLine(),
              "information: Please choose Sample Data before setting up your live data.\n\n"
              "You can set up your own company next time or from the menu.\n"
              "Then you can switch between your live data and sample data for experimenting and learning.");
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(welcome.windowTitle(), "Welcome to Vorlix Contable");
}

TEST_F(CompanyDialogsTest, WelcomeOpensTheCreatedSampleCompany) {
    // This replaces the entry from SetUp with an existing folder, so the sample now counts as
    // created.
    platform::ProfileFile(settingsFile()).writeString("Companies", "Sample Data", company.directory());
    TfrmWelcome welcome(host);
    host.loginSucceeds = false;
    welcome.btnOKClick();
    EXPECT_EQ(welcome.result(), QDialog::Rejected) << "stays open after a failed login";
    // The same dialog is used again, which shows that a failed login leaves it ready for another
    // try.
    host.loginSucceeds = true;
    welcome.btnOKClick();
    EXPECT_EQ(welcome.result(), QDialog::Accepted);
    EXPECT_EQ(host.calls.last(), "login");
    EXPECT_EQ(host.calls.first(), "open Sample Data " + company.directory());
}

TEST_F(CompanyDialogsTest, SelectCompanyListsSortedAndOpensTheChoice) {
    addCompanyRecord();
    TfrmSelectCompany dialog(host);
    ASSERT_EQ(dialog.lboCompanies->count(), 3);
    EXPECT_EQ(dialog.lboCompanies->item(0)->text(), "Alpha");
    EXPECT_EQ(dialog.editCompany->text(), "Alpha");

    // The rows are Alpha, beta, Sample Data. A sort that minded case would put Sample Data before
    // beta, so the first Down also checks the order. Three Downs from row 0 end on row 2.
    type(dialog.editCompany, Qt::Key_Down);
    EXPECT_EQ(dialog.editCompany->text(), "beta");
    type(dialog.editCompany, Qt::Key_Down);
    type(dialog.editCompany, Qt::Key_Down);  // not past the end
    EXPECT_EQ(dialog.lboCompanies->currentRow(), 2);

    dialog.editCompany->clear();
    // The typed capital B finds beta, and the text takes the spelling of the entry. The completed
    // rest is left selected, so the next key replaces it.
    type(dialog.editCompany, Qt::Key_B, "B");
    EXPECT_EQ(dialog.editCompany->text(), "beta");
    EXPECT_EQ(dialog.editCompany->selectedText(), "eta");
    type(dialog.editCompany, Qt::Key_X, "x");  // no company begins with "bx": dropped
    EXPECT_EQ(dialog.editCompany->text(), "beta");

    // The dropped key left beta chosen, so OK opens that one.
    dialog.btnOKClick();
    // Comparing the whole list also proves that no wizard was run and that nothing was called
    // twice.
    EXPECT_EQ(host.calls, QStringList({"open beta " + company.directory(), "login", "menus on"}));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// No record is added here, so the table is empty once the host has opened it, and the wizard gets
// the name of the preselected first entry.
TEST_F(CompanyDialogsTest, SelectCompanyRunsTheWizardForAnEmptyCompany) {
    TfrmSelectCompany dialog(host);
    // It has to be visible first, or the check at the end would pass without the dialog having
    // closed.
    dialog.show();
    dialog.btnOKClick();
    EXPECT_EQ(host.calls.last(), "wizard Alpha");
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(CompanyDialogsTest, SelectCompanyFailedLoginDisablesTheMenus) {
    host.loginSucceeds = false;
    TfrmSelectCompany dialog(host);
    dialog.btnOKClick();
    // This company is empty too, yet the last line isn't a wizard call: a failed login ends the
    // run before that.
    EXPECT_EQ(host.calls.last(), "menus off");
}

TEST_F(CompanyDialogsTest, SelectCompanyWithoutSelectionStays) {
    TfrmSelectCompany dialog(host);
    // Row -1 clears the selection the dialog starts with. The refusal must come before the host is
    // asked for anything.
    dialog.lboCompanies->setCurrentRow(-1);
    dialog.btnOKClick();
    EXPECT_EQ(company.dialogs().lastLine(), "error: No company selected");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(host.calls.isEmpty());
}

}  // namespace
}  // namespace vorlix::shell
