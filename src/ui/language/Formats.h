// The display formats the windows share, and the screen-scale rule for fixed
// pixel sizes. The formatting itself is the engine's (engine/DisplayFormat.h),
// so a field's display text and a window's own labels agree.
#pragma once

#include "engine/DisplayFormat.h"

class QScreen;

namespace vorlix::ui {

// Amounts show negatives in parentheses; balances mark credits with "CR".
inline constexpr const char* kAmountFormat = "#,###,##0.00#;(#,###,##0.00#)";
inline constexpr const char* kBalanceFormat = "#,###,##0.00#;#,###,##0.00#CR";
inline constexpr const char* kDateFormat = "dd/MM/yyyy";

// Screen pixels per inch divided by 96 (1.25 at 120 pixels per inch); 1 without a screen.
double screenScaleOf(const QScreen* screen);
// A design pixel size multiplied by `scale` and rounded to the nearest pixel.
int scaled(int designPixels, double scale);

}  // namespace vorlix::ui
