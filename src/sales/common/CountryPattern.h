// The country patterns of the sales selections are the shell's.
#pragma once

#include "shell/services/CountryPattern.h"

namespace vorlix::sales {
using shell::CountryPattern;
using shell::countryCondition;
using shell::sqlLiteral;
using shell::upperAToZ;
}  // namespace vorlix::sales
