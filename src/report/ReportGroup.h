// A level of grouping: a new group starts whenever the key changes from one row
// to the next. The header prints before a group's first row (showing it), the
// footer after its last row (showing that row).
#pragma once

#include "ReportBand.h"

#include <QVariant>
#include <functional>

namespace vorlix::report {

class ReportData;

struct ReportGroup {
    std::function<QVariant(ReportData&)> key;
    ReportBand header;
    ReportBand footer;
};

}  // namespace vorlix::report
