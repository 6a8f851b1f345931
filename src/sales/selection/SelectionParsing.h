// The sales selections read typed dates, periods and years with the shell's readers.
#pragma once

#include "shell/services/SelectionParsing.h"

namespace vorlix::sales {
using shell::ParseDateEdit;
using shell::ParsePeriodEdit;
using shell::ParseYearEdit;
}  // namespace vorlix::sales
