// The amount line of a printed cheque: the amount spelt in English words
// between asterisks, with the cents as a fraction of 100 after them. Every
// word passes the catalogue on its own; the joining never changes.
#pragma once

#include "engine/Currency.h"

#include <QString>

namespace vorlix::payables {

// 1 to 9; empty for anything else, 0 included.
QString OnesToWords(int n);
// 0 to 99, without a hyphen ("Twenty One").
QString TensToWords(int n);
// 0 to 999, without "and" ("One Hundred One").
QString HundredsToWords(int n);
// The whole line, or "Too Long" when it is longer than `width` characters.
// The amount is rounded to cents before it is spelt.
QString AmountInWords(int width, engine::Currency amount);

}  // namespace vorlix::payables
