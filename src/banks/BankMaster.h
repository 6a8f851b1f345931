// Banks and credit cards told as data for the master family: a name, the
// bank's ledger account and its currency.
#pragma once

#include "shell/masters/MasterDescription.h"

namespace vorlix::banks {

const shell::MasterDescription& bankMaster();

}  // namespace vorlix::banks
