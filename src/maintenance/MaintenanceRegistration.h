// Registers the maintenance windows with the ui kit, so that the main menu's
// Security and Pack/Repair commands reach them by name.
#pragma once

namespace vorlix::maintenance {

// "frmUsers" (the users list), "frmPack" (the Pack/Repair dialog),
// "frmPurge" (the purge of old data), "frmBackup" (backup on demand) and
// "frmBackupOptions" (the backup at exit).
void registerMaintenance();

}  // namespace vorlix::maintenance
