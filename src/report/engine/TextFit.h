// Measuring report text on paper, for layouts that fit a text into a given
// width: by making its font smaller or by wrapping it into lines. Widths are
// millimetres at the font's point size, independent of any screen.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace vorlix::report {

double textWidthMm(const QFont& font, const QString& text);

// While `text` is wider than `widthMm`, makes `font` one point smaller, at
// most `maxSteps` times. Answers the number of points taken off; the text may
// still be too wide after the last step.
int shrinkToWidth(QFont& font, const QString& text, double widthMm, int maxSteps);

// `text` in lines no wider than `widthMm`: each line break starts a line and
// lines are broken between words; a word wider than the width stands alone.
QStringList wrapText(const QFont& font, const QString& text, double widthMm);

}  // namespace vorlix::report
