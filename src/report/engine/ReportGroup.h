// A level of grouping: a new group starts whenever the key changes from one row
// to the next. The header prints before a group's first row (showing it), the
// footer after its last row (showing that row). rowCount tells band events how
// many detail rows the current group has had so far, the current one included:
// 1 on a group's first detail row, the group's size in its footer.
#pragma once

#include "report/engine/ReportBand.h"

#include <QVariant>
#include <functional>

namespace vorlix::report {

class ReportData;

struct ReportGroup {
    std::function<QVariant(ReportData&)> key;
    ReportBand header;
    ReportBand footer;
    int rowCount = 0;  // kept by the generator
};

}  // namespace vorlix::report
