// The sixteen inventory reports of the reports wizard, in the order of its list
// (the position is the report's number), with the options each one accepts and
// the line of its query that takes the filter.
#pragma once

#include <QString>
#include <span>

namespace vorlix::inventory {

struct InvReportEntry {
    const char* listText;  // untranslated; shown through _()
    bool warehouse;        // the warehouse option is offered
    bool typeAndSubtype;   // the type and subtype options are offered
    bool period;           // the fiscal period option is offered
    int filterLine;        // 0-based line of the query the filter goes into; -1: none
};

// All sixteen, by number.
std::span<const InvReportEntry> invReports();
// REQUIRES: 0 <= number < 16.
const InvReportEntry& invReport(int number);

// What the wizard chose: key values, 0 for none (all).
struct InvReportChoice {
    int warehouseId = 0;
    int itemTypeId = 0;
    int itemSubtypeId = 0;
    QString warehouseName, typeName, subtypeName;
};

// The filter line and the selection text of a report for a choice. Only the
// options the report offers count; a report without filter line gets neither.
struct InvReportFilter {
    QString whereLine;
    QString selection;
};
InvReportFilter invReportFilter(const InvReportEntry& report, const InvReportChoice& choice);

// "Period: 03/2024".
QString invReportPeriodText(int period, int year);

}  // namespace vorlix::inventory
