// Where windows open: centred over their opener and kept inside the work area.
#include "ui/dialogs/PopupPlacement.h"

#include <gtest/gtest.h>

namespace vorlix::ui {
namespace {

// Each coordinate is the opener's origin plus half the size difference, then limited to the
// screen: 100 + (600 - 200) / 2 = 300 across.
TEST(WindowPlacement, CentredOverTheOpenerAndKeptOnScreen) {
    // A 300 high window can start no lower than 740 - 300 = 440, which is why 450 becomes 440 in
    // the bottom edge case.
    const QRect screen(0, 0, 1366, 740);
    struct Case {
        const char* what;
        QRect window;
        QRect opener;
        // Halves drop toward zero, also when negative: (101 - 400) / 2 gives -149, so x is 500 -
        // 149 = 351, where rounding down would give 350.
        QPoint expected;
    } const cases[] = {
        {"centred over the opener", QRect(0, 0, 200, 100), QRect(100, 100, 600, 400), QPoint(300, 250)},
        {"no opener: centred on the screen", QRect(0, 0, 400, 200), QRect(), QPoint(483, 270)},
        {"odd differences truncated", QRect(0, 0, 200, 100), QRect(100, 100, 601, 401), QPoint(300, 250)},
        {"larger than the opener: truncated toward zero", QRect(0, 0, 400, 300), QRect(500, 300, 101, 81),
         QPoint(351, 191)},
        {"past the bottom edge", QRect(0, 0, 400, 300), QRect(1000, 500, 300, 200), QPoint(950, 440)},
        {"past the left and top edges", QRect(0, 0, 400, 300), QRect(-50, -40, 100, 80), QPoint(0, 0)},
        {"larger than the screen: top-left corner shown", QRect(0, 0, 1500, 900), QRect(10, 10, 10, 10),
         QPoint(0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placedOver(c.window, c.opener, screen), c.expected) << c.what;
}

}  // namespace
}  // namespace vorlix::ui
