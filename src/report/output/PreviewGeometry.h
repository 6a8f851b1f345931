// Where the preview window goes: 1150 x 900 for landscape reports, 900 x 1250
// for portrait ones (the window with its frame), times the screen scale; cut
// to the work area's height (then at its top) or centred vertically; cut to
// the screen's width (then at the left edge) or centred horizontally. The
// frame, title bar included, stays inside the work area.
#pragma once

#include <QMargins>
#include <QRect>

namespace vorlix::report {

// The client rectangle; `frame` is the window frame around it.
QRect previewGeometry(bool landscape, double screenScale, const QRect& screen, const QRect& workArea,
                      const QMargins& frame);

}  // namespace vorlix::report
