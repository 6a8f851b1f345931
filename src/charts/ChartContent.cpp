/*
 * Finds a series by linear search; the returned pointer goes stale when the vector reallocates.
 */
#include "charts/ChartContent.h"

namespace vorlix::charts {

const ChartSeries* ChartContent::find(SeriesKind kind, int slot) const {
    for (const auto& s : series)
        if (s.kind == kind && s.slot == slot)
            return &s;
    return nullptr;
}

}  // namespace vorlix::charts
