// The small masters around the customer, told as data for the shell's master
// family (shell/masters/MasterDescription.h): sales taxes, salesmen and
// customer types.
#pragma once

#include "shell/masters/MasterDescription.h"

namespace vorlix::receivables {

const shell::MasterDescription& taxMaster();
const shell::MasterDescription& salesmanMaster();
const shell::MasterDescription& customerTypeMaster();

}  // namespace vorlix::receivables
