// The one rounding rule for money: snap to 7 decimals to remove floating-point
// noise, then round half away from zero to a whole number.
#pragma once

#include "engine/Currency.h"

namespace vorlix::shell {

// RoundAmount(2.5) = 3, RoundAmount(-2.5) = -3, RoundAmount(2.4999999999) = 3.
double RoundAmount(double x);
// An amount rounded to cents as RoundAmount(x * 100) / 100.
double RoundCents(double x);
engine::Currency RoundCentsCurrency(double x);

}  // namespace vorlix::shell
