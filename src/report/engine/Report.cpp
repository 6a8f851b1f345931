/*
 * Keeps a report's groups and sub-details in the order they were added. Both are deques, so
 * appending leaves references to earlier entries valid while the caller fills them.
 */
#include "report/engine/Report.h"

#include "report/engine/ReportData.h"

namespace vorlix::report {

ReportGroup& Report::addGroup(std::function<QVariant(ReportData&)> key) {
    groups_.emplace_back();
    groups_.back().key = std::move(key);
    return groups_.back();
}

ReportGroup& Report::addGroupOnField(const QString& fieldName) {
    // The name is captured by value, since the key function outlives this call.
    return addGroup([fieldName](ReportData& data) { return data.value(fieldName); });
}

void Report::resetRunningValues() {
    // A band role added to Report must join this list, or its sums would carry over into the next
    // generation.
    for (ReportBand* band : {&titleBand, &pageHeader, &continuationHeader, &columnHeader, &detail, &summary,
                             &pageFooter})
        band->resetRunningValues();
    for (ReportGroup& group : groups_) {
        group.header.resetRunningValues();
        group.footer.resetRunningValues();
        group.rowCount = 0;
    }
    for (ReportSubDetail& sub : subDetails_)
        sub.band.resetRunningValues();
}

ReportSubDetail& Report::addSubDetail(ReportData& subData) {
    subDetails_.emplace_back();
    // Only the address is kept: subData must live as long as the report is generated.
    subDetails_.back().data = &subData;
    return subDetails_.back();
}

}  // namespace vorlix::report
