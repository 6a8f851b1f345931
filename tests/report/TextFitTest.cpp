/*
 * Checks shrinking a font until a text fits a width, and wrapping text into lines.
 */
#include "report/engine/TextFit.h"

#include <gtest/gtest.h>

namespace vorlix::report {
namespace {

TEST(TextFitTest, ShrinkTakesOnePointAtATimeUpToTheLimit) {
    const QString text = "A company name of some length";
    const double width = textWidthMm(QFont("Arial", 22, QFont::Bold), text);
    // Text width is roughly proportional to point size: 0.8 * 22 = 17.6, so 17 points fit after 5
    // steps. A third of the width would need about 7 points, but the limit stops at 16.
    struct Case {
        double widthMm;
        int maxSteps;
        int steps;
    } cases[] = {{width + 1, 6, 0}, {width * 21.5 / 22, 6, 1}, {width * 0.8, 6, 5}, {width / 3, 6, 6}};
    for (const Case& c : cases) {
        QFont font("Arial", 22, QFont::Bold);
        EXPECT_EQ(shrinkToWidth(font, text, c.widthMm, c.maxSteps), c.steps) << c.widthMm;
        EXPECT_EQ(font.pointSize(), 22 - c.steps);
    }
}

TEST(TextFitTest, WrapBreaksBetweenWordsAndAtLineBreaks) {
    const QFont font("Arial", 10);
    // The small surplus keeps rounding from breaking the exact fit. A word wider than the line
    // stays whole on its own line.
    const double width = textWidthMm(font, "alpha beta") + 0.1;
    EXPECT_EQ(wrapText(font, "alpha beta gamma\nextraordinarily-long-word x", width),
              QStringList({"alpha beta", "gamma", "extraordinarily-long-word", "x"}));
    EXPECT_EQ(wrapText(font, "one\r\n\ntwo", width), QStringList({"one", "", "two"}));
}

}  // namespace
}  // namespace vorlix::report
