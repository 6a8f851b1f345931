// A horizontal strip of a report with a fixed height, holding elements. Before
// it prints, beforePrint may change its elements or hide it for this time. A
// child band prints right below its parent band, whether or not the parent
// was hidden, and decides for itself through its own beforePrint.
#pragma once

#include "ReportElement.h"

#include <functional>
#include <memory>
#include <vector>

namespace vorlix::report {

class ReportBand {
  public:
    double heightMm = 0;  // 0: the band is not used

    // Set `print` to false to hide the band this time.
    std::function<void(ReportBand& band, bool& print)> beforePrint;

    template <class Element, class... Args>
    Element& add(Args&&... args) {
        auto element = std::make_unique<Element>(std::forward<Args>(args)...);
        Element& ref = *element;
        elements_.push_back(std::move(element));
        return ref;
    }

    const std::vector<std::unique_ptr<ReportElement>>& elements() const { return elements_; }

    ReportBand& addChild();
    ReportBand* child() const { return child_.get(); }

    bool used() const { return heightMm > 0; }

  private:
    std::vector<std::unique_ptr<ReportElement>> elements_;
    std::unique_ptr<ReportBand> child_;
};

}  // namespace vorlix::report
