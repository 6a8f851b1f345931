// Makes the adjustments list ("frmInvAdjustments") known to the main menu and
// the adjustment entry window the opener of documents of kind "InvAdjustment"
// (the ledger history's Source command).
#pragma once

namespace vorlix::inventory {

void registerAdjustments();

}  // namespace vorlix::inventory
