// The aging rules receivables and payables share: the age column an amount
// falls under and its value in the company's currency.
#pragma once

#include "engine/Currency.h"

namespace vorlix::ledger {

enum class AgeBucket { Current, Over30, Over60, Over90 };

// 30 days or less (negative too) Current, 31..60 Over 30, 61..90 Over 60, above Over 90.
AgeBucket ageBucket(int ageDays);

// An amount in the company's currency at `rate` (rounded to cents, half away
// from zero); the amount itself when the rate is 0 or less.
engine::Currency domesticAmount(engine::Currency amount, double rate);

}  // namespace vorlix::ledger
