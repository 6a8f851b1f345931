// Years typed as two digits, as every window that asks for a year takes them:
// 0 to 49 mean 2000 to 2049, 50 to 99 mean 1950 to 1999; shown with four digits.
#pragma once

#include <QString>
#include <optional>

namespace vorlix::engine {
class Field;
}

namespace vorlix::shell {

// The four-digit year of a typed text; nullopt for an empty text. Throws
// std::runtime_error: the platform's conversion message for a text that is
// not a whole number, and `firstLine` with the two-digit hint for one outside 0..99.
std::optional<int> yearFromTwoDigits(const QString& text, const QString& firstLine);

// Makes `field` show its four-digit year and take two typed digits; the text
// given to an editor is the last two digits. `firstLine` opens the refusal.
void bindTwoDigitYear(engine::Field& field, const QString& firstLine);

// The platform's message for a text that is not a whole number.
QString notAnIntegerMessage(const QString& text);

}  // namespace vorlix::shell
