/*
 * Owns the bands attached to a band and works out its height for a print. Resetting recurses
 * through child and list bands, so one call reaches the whole tree below.
 */
#include "report/engine/ReportBand.h"

#include <algorithm>

namespace vorlix::report {

ReportBand& ReportBand::addChild() {
    child_ = std::make_unique<ReportBand>();
    return *child_;
}

ReportBand& ReportBand::addListBand(std::function<int()> itemCount) {
    listBand_ = std::make_unique<ReportBand>();
    listCount_ = std::move(itemCount);
    return *listBand_;
}

void ReportBand::resetRunningValues() {
    for (const auto& element : elements_)
        element->resetRunningValues();
    if (child_)
        child_->resetRunningValues();
    if (listBand_)
        listBand_->resetRunningValues();
}

double ReportBand::printedHeightMm() const {
    double height = heightMm;
    // Elements can only raise the height: with heightMm 5, a visible element ending at 12.3 gives
    // 12.3, while fixed ones return 0 and change nothing.
    for (const auto& element : elements_)
        if (element->visible)
            height = std::max(height, element->stretchedBottomMm());
    return height;
}

}  // namespace vorlix::report
