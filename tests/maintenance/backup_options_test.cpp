// The Backup Options dialog: Ask preselected for an unset option, OK stores
// it, Cancel leaves the option unset.
#include "maintenance/BackupOptionsForm.h"
#include "support/company/TestCompany.h"
#include "ui/windows/WindowRegistry.h"

#include <gtest/gtest.h>
#include <QButtonGroup>

namespace vorlix::maintenance {
namespace {

TEST(BackupOptions, OKStoresThePreselectedAskAndCancelStoresNothing) {
    test::TestCompany company;
    engine::Table& row = company.context().tblCompany();
    row.open();
    row.isEmpty() ? row.append() : row.edit();
    row.fieldByName("CompanyName").setValue("Acme");
    row.post();
    for (const bool ok : {false, true}) {
        TfrmBackupOptions dialog;
        ui::windowRegistry().add(&dialog);
        dialog.show();
        EXPECT_EQ(dialog.rgBackupOnExit->checkedId(), 3);
        ok ? dialog.btnOKClick() : dialog.reject();
        row.refresh();
        EXPECT_EQ(row.fieldByName("BackupOnExit").isNull(), !ok);
    }
    EXPECT_EQ(row.fieldByName("BackupOnExit").asInteger(), 3);
    EXPECT_TRUE(company.dialogs().log().isEmpty()) << company.dialogs().log().join("\n").toStdString();
}

}  // namespace
}  // namespace vorlix::maintenance
