// Report layouts are drawn in design pixels, 96 to the inch; the engine places
// elements in millimetres.
#pragma once

namespace vorlix::report {

constexpr double px(double pixels) {
    return pixels * 25.4 / 96.0;
}

}  // namespace vorlix::report
