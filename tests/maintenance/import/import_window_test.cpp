// The import dialog: a refusal keeps it open with the focus on the folder, a
// visible window refuses the run, Cancel in the question closes it, and a run
// locks its controls, closes it and ends with the closing message.
#include "maintenance/import/ImportForm.h"
#include "support/OldCompanyFolder.h"
#include "support/company/TestCompany.h"

#include "shell/Globals.h"
#include "shell/tables/CompanyTableDefs.h"
#include "ui/windows/WindowRegistry.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace vorlix::maintenance {
namespace {

using namespace shell::tables;

struct ImportWindow : ::testing::Test {
    ImportWindow() {
        shell::SampleCompanyOpen = false;
        company.context().tblCompany().open();
        old.table("Company.DAT", test::columnsOf(CompanyTable()),
                  {{{"CompanyNo", 1}, {"CompanyName", "Old Co"}}});
        ui::windowRegistry().add(&dialog);
        dialog.show();
    }
    // Types `folder` and presses OK: -1 while the dialog stays open.
    int ok(const QString& folder) {
        dialog.editDatabaseFrom->setText(folder);
        dialog.btnOKClick();
        return dialog.isVisible() ? -1 : dialog.result();
    }
    test::TestCompany company;
    test::OldCompanyFolder old;
    TfrmImport dialog;
};

TEST_F(ImportWindow, RefusalsKeepItOpenWithTheFocusOnTheFolder) {
    EXPECT_EQ(ok(""), -1);
    EXPECT_EQ(dialog.focusWidget(), dialog.editDatabaseFrom);
    EXPECT_TRUE(dialog.btnOK->isEnabled());

    QWidget list;
    list.setObjectName("frmCustomerList");
    ui::windowRegistry().add(&list);
    list.show();
    company.dialogs().answer(ui::Answer::Ok);
    EXPECT_EQ(ok(old.path()), -1);
    list.hide();
    EXPECT_TRUE(dialog.btnOK->isEnabled());
    EXPECT_FALSE(dialog.editDatabaseFrom->isReadOnly());
    EXPECT_EQ(company.dialogs().log(),
              (QStringList{
                  "error: Database folder name must be entered",
                  "okCancel: This will delete current data and import old data...\nDo you want to continue?",
                  "error: All forms must be closed before running this option"}));
    EXPECT_TRUE(company.context().tblCompany().active());
}

TEST_F(ImportWindow, CancelInTheQuestionClosesIt) {
    company.dialogs().answer(ui::Answer::Cancel);
    EXPECT_EQ(ok(old.path()), QDialog::Rejected);
}

TEST_F(ImportWindow, RunLocksTheControlsClosesItAndShowsTheClosingMessage) {
    company.dialogs().answer(ui::Answer::Ok);
    EXPECT_EQ(ok(old.path()), QDialog::Accepted);
    EXPECT_FALSE(dialog.btnOK->isEnabled());
    EXPECT_TRUE(dialog.editDatabaseFrom->isReadOnly());
    EXPECT_EQ(dialog.ProgressBar1->maximum(), 56);
    EXPECT_EQ(dialog.ProgressBar1->value(), 56);
    EXPECT_EQ(company.dialogs().log().last(), "information: The import is complete.");
}

}  // namespace
}  // namespace vorlix::maintenance
