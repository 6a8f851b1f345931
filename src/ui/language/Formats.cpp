/*
 * Works out the screen's scale factor and applies it to pixel sizes given at 96 per inch.
 */
#include "ui/language/Formats.h"

#include <QScreen>
#include <cmath>

namespace vorlix::ui {

double screenScaleOf(const QScreen* screen) {
    return screen == nullptr ? 1.0 : screen->logicalDotsPerInch() / 96.0;
}

// Halves round away from zero: 10 at a scale of 1.25 is 12.5 and gives 13.
int scaled(int designPixels, double scale) {
    return int(std::lround(designPixels * scale));
}

}  // namespace vorlix::ui
