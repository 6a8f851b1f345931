#pragma once

namespace vorlix::banks {

// The banks list ("frmBanks") and the opener "Bank" that brings it up on an id.
void registerBanks();

}  // namespace vorlix::banks
