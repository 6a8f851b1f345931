// Makes the voucher entry window reachable from other subsystems: the
// document kind "JV" opens a voucher by its JVID.
#pragma once

namespace vorlix::ledger {

void registerVoucherWindows();

}  // namespace vorlix::ledger
