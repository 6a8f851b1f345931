// The arithmetic behind the budget entry window's sliders. Every slider runs
// from 0 to kTrackBarMax; its right end stands for the scale amount, taken in
// the account's natural direction: debits (positive) for assets and expenses,
// credits (negative) for every other type and for an account not chosen yet.
// All values are exact to four decimals (engine::Currency).
#pragma once

#include "engine/Currency.h"

namespace vorlix::ledger {

inline constexpr int kTrackBarMax = 10000;

// True for the types whose natural direction is a debit: Asset and Expense.
bool debitNatural(int accountType);

// `amount` as seen in the natural direction of `accountType` (negated for credits).
engine::Currency naturalAmount(engine::Currency amount, int accountType);

// The scale of a budget whose largest natural amount is `largest` (0 when none
// is positive): E = 1.5 x largest rounded to four decimals, then the first of
// 2,000 / 4,000 / 10,000 / 20,000 / 40,000 / 100,000 that E stays below,
// else the next whole 100,000 above E.
engine::Currency trackBarScale(engine::Currency largest);

// The scale of a new budget, before any amount is typed.
inline constexpr engine::Currency kNewBudgetScale = engine::Currency::fromUnits(10000LL * 10000);

// The slider position that shows `amount`: 0 against the natural direction,
// kTrackBarMax at or beyond the scale, else amount x Max / scale rounded half
// to even. A scale of 0 (not yet set) gives 0.
int trackBarPosition(engine::Currency amount, engine::Currency scale, int accountType);

// The amount a slider position stands for: position x scale / Max rounded
// half to even to four decimals, negated for credit types.
engine::Currency amountAtPosition(int position, engine::Currency scale, int accountType);

}  // namespace vorlix::ledger
