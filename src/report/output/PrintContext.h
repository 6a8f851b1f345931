// What elements may read while a band prints.
#pragma once

#include <QDateTime>

namespace vorlix::report {

class ReportData;

struct PrintContext {
    ReportData* data = nullptr;  // the report's rows; null for a report without data
    int pageNumber = 1;
    QDateTime printTime;  // fixed when generation starts
};

}  // namespace vorlix::report
