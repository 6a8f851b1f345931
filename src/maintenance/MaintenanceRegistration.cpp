/*
 * Gives the window registry a name and a factory for each maintenance window. A factory makes a
 * new window at each call. Names are matched as strings, as UserForm does with "frmUsers", so a
 * rename has to reach those places too.
 */
#include "MaintenanceRegistration.h"

#include "BackupForm.h"
#include "BackupOptionsForm.h"
#include "PackForm.h"
#include "PurgeForm.h"
#include "UsersForm.h"
#include "import/ImportForm.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::maintenance {

void registerMaintenance() {
    ui::windowRegistry().registerWindow("frmUsers", [] { return new TfrmUsers; });
    ui::windowRegistry().registerWindow("frmPack", [] { return new TfrmPack; });
    ui::windowRegistry().registerWindow("frmImport", [] { return new TfrmImport; });
    ui::windowRegistry().registerWindow("frmPurge", [] { return new TfrmPurge; });
    ui::windowRegistry().registerWindow("frmBackup", [] { return new TfrmBackup; });
    ui::windowRegistry().registerWindow("frmBackupOptions", [] { return new TfrmBackupOptions; });
}

}  // namespace vorlix::maintenance
