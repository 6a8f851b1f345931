// A horizontal strip of a report with a fixed height, holding elements. Before
// it prints, beforePrint may change its elements or hide it for this time. A
// child band prints right below its parent band, whether or not the parent
// was hidden, and decides for itself through its own beforePrint. A list band
// prints once per item of a list right after its printed parent (and the
// parent's child); its beforePrint reads the item through currentItem().
// Elements that stretch (ReportMemo) make the band taller for that print.
#pragma once

#include "report/engine/ReportElement.h"

#include <functional>
#include <memory>
#include <vector>

namespace vorlix::report {

class ReportBand {
  public:
    double heightMm = 0;  // 0: the band is not used
    // Starts a new page before the band prints, unless nothing of the body has
    // printed on the current page yet (a report's rows each on pages of their own).
    bool newPageBefore = false;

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

    // `itemCount` is asked each time this band has printed.
    ReportBand& addListBand(std::function<int()> itemCount);
    ReportBand* listBand() const { return listBand_.get(); }
    int listCount() const { return listCount_ ? listCount_() : 0; }
    // On a list band: the index of the item being printed.
    int currentItem() const { return currentItem_; }
    void setCurrentItem(int item) { currentItem_ = item; }

    // Its elements', its child's and its list band's running values start again.
    void resetRunningValues();

    bool used() const { return heightMm > 0; }
    // The height for this print: heightMm, or more where a visible element stretches below it.
    double printedHeightMm() const;

  private:
    std::vector<std::unique_ptr<ReportElement>> elements_;
    std::unique_ptr<ReportBand> child_;
    std::unique_ptr<ReportBand> listBand_;
    std::function<int()> listCount_;
    int currentItem_ = -1;
};

}  // namespace vorlix::report
