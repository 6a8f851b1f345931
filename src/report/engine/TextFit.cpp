/*
 * Measures text on a fine in-memory device and uses those widths to shrink a font or to break text
 * into lines.
 */
#include "report/engine/TextFit.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

namespace vorlix::report {

namespace {
constexpr double kDotsPerInch = 1200;  // fine enough that screen hinting does not matter

const QImage& measuringDevice() {
    // Built once, on first use. One pixel is enough, as only the resolution counts: 1200 / 0.0254
    // rounds to 47244 dots per metre.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        image.setDotsPerMeterX(int(kDotsPerInch / 0.0254 + 0.5));
        image.setDotsPerMeterY(int(kDotsPerInch / 0.0254 + 0.5));
        return image;
    }();
    return device;
}
}  // namespace

double textWidthMm(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font, &measuringDevice());
    return metrics.horizontalAdvance(text) * 25.4 / kDotsPerInch;
}

int shrinkToWidth(QFont& font, const QString& text, double widthMm, int maxSteps) {
    int steps = 0;
    // The size must be above 1 before a point is taken off, so it never reaches zero.
    while (steps < maxSteps && font.pointSizeF() > 1 && textWidthMm(font, text) > widthMm) {
        font.setPointSizeF(font.pointSizeF() - 1);
        ++steps;
    }
    return steps;
}

QStringList wrapText(const QFont& font, const QString& text, double widthMm) {
    QStringList lines;
    // The pair \r\n is tried first; otherwise it would count as two breaks and add an empty line.
    for (const QString& paragraph : text.split(QRegularExpression("\\r\\n|\\r|\\n"))) {
        QString line;
        for (const QString& word : paragraph.split(' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + ' ' + word;
            // An empty line takes its word unmeasured, so an overlong word is not preceded by an
            // empty line.
            if (!line.isEmpty() && textWidthMm(font, longer) > widthMm) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        // Runs for a paragraph without words too, so blank lines are kept.
        lines << line;
    }
    return lines;
}

}  // namespace vorlix::report
