/*
 * Creates a band's one owned child; calling addChild again destroys the earlier child.
 */
#include "ReportBand.h"

namespace vorlix::report {

ReportBand& ReportBand::addChild() {
    child_ = std::make_unique<ReportBand>();
    return *child_;
}

}  // namespace vorlix::report
