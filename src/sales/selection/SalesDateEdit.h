// The sales selections' From and To dates are the shell's range date edits.
#pragma once

#include "shell/services/RangeDateEdit.h"

namespace vorlix::sales {
using SalesDateEdit = shell::RangeDateEdit;
using shell::twoDigitDateFormat;
}  // namespace vorlix::sales
