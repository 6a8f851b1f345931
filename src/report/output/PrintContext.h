// What elements may read while a band prints.
#pragma once

#include <QDateTime>

namespace vorlix::report {

class ReportData;

struct PrintContext {
    ReportData* data = nullptr;  // the report's rows; null for a report without data
    int pageNumber = 1;
    int rowPageNumber = 1;  // the page within the current detail row: 1 where its detail band printed
    QDateTime printTime;  // fixed when generation starts
};

}  // namespace vorlix::report
