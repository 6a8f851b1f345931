// A generated report: its pages of positioned items and its page setup. The
// preview paints it, the printer and PDF writer draw it, the sheet exporter
// lays it into cells and tests read it as text.
#pragma once

#include "report/output/PageSetup.h"
#include "report/engine/ReportPage.h"

#include <QString>
#include <vector>

namespace vorlix::report {

class ReportDocument {
  public:
    QString title;
    PageSetup pageSetup;
    std::vector<ReportPage> pages;

    int pageCount() const { return int(pages.size()); }

    // The texts of page `index` (0-based): one line per row of text items (items
    // whose tops lie within half a millimetre), left to right, joined by " | ".
    QString pageText(int index) const;
};

// Groups a page's text items into rows, top to bottom, each row left to right.
std::vector<std::vector<const ReportItem*>> textRows(const ReportPage& page);

}  // namespace vorlix::report
