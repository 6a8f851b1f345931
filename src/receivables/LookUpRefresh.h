// After a save or a delete, the lookup module's copy of the master, when one
// is open, shows the change at once.
#pragma once

#include "shell/services/LookUpsData.h"

#include <functional>

namespace vorlix::receivables {

std::function<void()> refreshingLookUp(engine::Table shell::TdmLookUps::*table);

}  // namespace vorlix::receivables
