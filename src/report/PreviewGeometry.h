// Where the preview window goes: 1150 x 900 for landscape reports, 900 x 1250
// for portrait ones, times the screen scale; cut to the work area's bottom
// (then at the top) or centred vertically; cut to the screen's width (then at
// the left edge) or centred horizontally.
#pragma once

#include <QRect>

// `workAreaBottom` is the first pixel row below the work area (the task bar's top).

namespace vorlix::report {

QRect previewGeometry(bool landscape, double screenScale, const QRect& screen, int workAreaBottom);

}  // namespace vorlix::report
