// Column widths from the font: a grid column is at least as wide as the widest
// value its field can hold (a date, an amount of its display format, a short
// code) and as its title, so that neither is ever cut under the running font.
#pragma once

#include <QStringList>

class QFontMetrics;

namespace vorlix::engine {
class Field;
}

namespace vorlix::ui {

// The texts among which the widest value of `field` is: for a date, its display
// format over the twelve months (month names in the program's language); for a
// number with a display format, every digit place of each section filled; for
// a short text (12 characters or fewer), that many digits. Empty when the
// field's width is open (long texts, numbers without a format).
QStringList widestCandidates(const engine::Field& field);

// The width of a cell showing the widest of `texts`, padding included; 0 for none.
int cellWidth(const QFontMetrics& metrics, const QStringList& texts);

}  // namespace vorlix::ui
