// The organize companies dialog over a settings file with three entries: what
// Delete may remove, which entry is selected afterwards, the search edit, and
// whether the company menu needs rebuilding.
#include "new_company_host.h"
#include "shell/companies/CompanyDatabaseForm.h"
#include "shell/Globals.h"
#include "shell/companies/OrganizeCompaniesForm.h"
#include "platform/ProfileFile.h"
#include "support/company/TestCompany.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

namespace vorlix::shell {
namespace {

// Three entries share one database folder, as these tests are about the entries and not the data.
// They are written out of order and in mixed case to make the sorting visible.
class OrganizeCompaniesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsFolder = settings.path();
        SharedDataFolder = settings.path();
        platform::ProfileFile ini(settingsFile());
        ini.writeString("Companies", "Sample Data", company.directory());
        ini.writeString("Companies", "beta", company.directory());
        ini.writeString("Companies", "Alpha", company.directory());
    }
    QStringList listed(const TfrmOrganizeCompanies& dialog) {
        QStringList names;
        for (int row = 0; row < dialog.lboCompanies->count(); ++row)
            names << dialog.lboCompanies->item(row)->text();
        return names;
    }
    // Sends the key straight to the widget, so neither focus nor a shown window is needed. `text`
    // is what a line edit inserts; it stays empty for cursor keys.
    void type(QWidget* target, int key, const QString& text = {}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &event);
    }

    QTemporaryDir settings;
    test::TestCompany company;
    test::NewCompanyHost host;
};

TEST_F(OrganizeCompaniesTest, ListsSortedAndNeverDeletesTheSampleCompany) {
    TfrmOrganizeCompanies dialog(host);
    // Sorting ignores letter case; by character codes "beta" would come after "Sample Data". The
    // first entry is selected at the start.
    EXPECT_EQ(listed(dialog), QStringList({"Alpha", "beta", "Sample Data"}));
    EXPECT_EQ(dialog.editCompany->text(), "Alpha");
    EXPECT_TRUE(dialog.btnDelete->isEnabled());

    dialog.lboCompanies->setCurrentRow(2);
    dialog.lboCompaniesClick();
    EXPECT_FALSE(dialog.btnDelete->isEnabled());
    // The direct call gets past the disabled button, so the handler itself has to refuse the
    // sample company.
    dialog.btnDeleteClick();  // not even asked
    EXPECT_TRUE(company.dialogs().log().isEmpty());
    EXPECT_EQ(listed(dialog).size(), 3);
}

TEST_F(OrganizeCompaniesTest, DeletingSelectsTheNextEntryOrTheNewLast) {
    TfrmOrganizeCompanies dialog(host);
    dialog.lboCompanies->setCurrentRow(1);
    dialog.lboCompaniesClick();

    // Cancel first: the question is asked, but the list stays as it was.
    company.dialogs().answer(ui::Answer::Cancel);
    dialog.btnDeleteClick();
    EXPECT_EQ(company.dialogs().lastLine(), "okCancel: Delete shortcut to company 'beta'?");
    EXPECT_EQ(listed(dialog).size(), 3);

    company.dialogs().answer(ui::Answer::Ok);
    dialog.btnDeleteClick();
    EXPECT_EQ(listed(dialog), QStringList({"Alpha", "Sample Data"}));
    // "beta" was in row 1, and the entry that moved up into that row is selected. It is the sample
    // company, so Delete is disabled at once.
    EXPECT_EQ(dialog.editCompany->text(), "Sample Data");
    EXPECT_FALSE(dialog.btnDelete->isEnabled());
    EXPECT_FALSE(platform::ProfileFile(settingsFile()).valueExists("Companies", "beta"));
    dialog.btnCloseClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);  // the company menu is rebuilt
}

TEST_F(OrganizeCompaniesTest, DeletingTheLastEntrySelectsTheOneBefore) {
    platform::ProfileFile(settingsFile()).writeString("Companies", "Zeta", company.directory());
    TfrmOrganizeCompanies dialog(host);
    // Row 3 is "Zeta", the last one. After the deletion no row 3 is left, so the selection falls
    // back to row 2.
    dialog.lboCompanies->setCurrentRow(3);
    company.dialogs().answer(ui::Answer::Ok);
    dialog.btnDeleteClick();
    EXPECT_EQ(dialog.lboCompanies->currentItem()->text(), "Sample Data");
}

TEST_F(OrganizeCompaniesTest, ClosingUnchangedAnswersNoChange) {
    TfrmOrganizeCompanies dialog(host);
    company.dialogs().modal(QDialog::Rejected);  // the edit dialog cancelled
    dialog.btnEditClick();
    dialog.btnCloseClick();
    // Rejected tells the caller that no entry changed and the company menu can stay as it is.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(OrganizeCompaniesTest, SearchEditCompletesByPrefixAndBeepsOnNoMatch) {
    TfrmOrganizeCompanies dialog(host);
    dialog.editCompany->clear();
    // The first letter already completes to "Sample Data" with the added part selected, so the
    // next letter replaces that part and the search goes on with "sa".
    type(dialog.editCompany, Qt::Key_S, "s");
    type(dialog.editCompany, Qt::Key_A, "a");
    EXPECT_EQ(dialog.lboCompanies->currentItem()->text(), "Sample Data");
    EXPECT_EQ(dialog.editCompany->text(), "Sample Data");
    // Two of the eleven characters were typed, so the other nine are selected. The text takes the
    // spelling of the entry, not the small letters typed.
    EXPECT_EQ(dialog.editCompany->selectedText(), "mple Data");
    EXPECT_FALSE(dialog.btnDelete->isEnabled());

    // The letter is dropped and the completed text stays in place.
    type(dialog.editCompany, Qt::Key_Q, "q");  // no entry starts with "saq"
    EXPECT_EQ(dialog.editCompany->text(), "Sample Data");
    // The arrow key moves the list selection from inside the edit, from row 2 to row 1, and the
    // text and the Delete button follow.
    type(dialog.editCompany, Qt::Key_Up);
    EXPECT_EQ(dialog.editCompany->text(), "beta");
    EXPECT_TRUE(dialog.btnDelete->isEnabled());
}

TEST_F(OrganizeCompaniesTest, EditOfAnUncreatedSampleCompanyOffersToCreateIt) {
    // An empty folder marks a sample company that has not been created yet.
    platform::ProfileFile(settingsFile()).writeString("Companies", "Sample Data", "");
    TfrmOrganizeCompanies dialog(host);
    dialog.lboCompanies->setCurrentRow(2);
    QString caption, folder;
    bool locked = false;
    // The values are copied out while the dialog is open, since it may be gone once btnEditClick()
    // returns.
    company.dialogs().modal(QDialog::Rejected, [&](QDialog& d) {
        auto& edit = static_cast<TfrmCompanyDatabase&>(d);
        caption = edit.windowTitle();
        folder = edit.editDatabase->text();
        locked = edit.editCompanyName->isReadOnly();
    });
    dialog.btnEditClick();
    EXPECT_EQ(caption, "Create Sample Data");
    // With no folder stored, the one proposed is "Data" below the shared data folder, which SetUp
    // pointed at the settings folder.
    EXPECT_EQ(folder, settings.path() + "/Data");
    EXPECT_TRUE(locked);
}

TEST_F(OrganizeCompaniesTest, NewEntryIsListedAndSelected) {
    TfrmOrganizeCompanies dialog(host);
    // The callback fills in just the name; the scripted Accepted then makes the organize dialog
    // take the entry over.
    company.dialogs().modal(QDialog::Accepted, [](QDialog& d) {
        static_cast<TfrmCompanyDatabase&>(d).editCompanyName->setText("Gamma");
    });
    dialog.btnNewClick();
    // "Gamma" goes to its sorted place, not to the end, and the selection moves to it.
    EXPECT_EQ(listed(dialog), QStringList({"Alpha", "beta", "Gamma", "Sample Data"}));
    EXPECT_EQ(dialog.editCompany->text(), "Gamma");
    dialog.btnCloseClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace vorlix::shell
