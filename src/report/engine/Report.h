// The definition of a banded report: page setup, the bands in their roles, the
// groups and the data. Generating it (ReportGenerator) gives a ReportDocument.
//
// Order on a page: page header, title (first page only), continuation header
// (only on pages that continue a row), column header, then group headers,
// detail and sub-detail rows, group footers, the summary after the last row,
// and the page footer at the bottom of every page.
#pragma once

#include "report/output/PageSetup.h"
#include "report/engine/ReportBand.h"
#include "report/engine/ReportGroup.h"
#include "report/engine/ReportSubDetail.h"

#include <QString>
#include <deque>
#include <functional>

namespace vorlix::report {

class ReportData;

class Report {
  public:
    virtual ~Report() = default;

    QString title;  // proposes the export file name
    PageSetup pageSetup;
    ReportData* data = nullptr;  // not owned; null: one pass of the bands without rows
    bool printIfEmpty = true;    // without rows: still print title, headers and summary

    ReportBand titleBand;
    ReportBand pageHeader;
    // Printed at the top of a page that continues the current detail row: its
    // sub-detail rows or group footers ran over from the page where its detail
    // band printed. Such pages are numbered 2, 3... within the row
    // (PrintContext::rowPageNumber).
    ReportBand continuationHeader;
    ReportBand columnHeader;
    ReportBand detail;
    ReportBand summary;
    ReportBand pageFooter;

    // Outermost first. References stay valid while the report lives.
    ReportGroup& addGroup(std::function<QVariant(ReportData&)> key);
    ReportGroup& addGroupOnField(const QString& fieldName);
    ReportSubDetail& addSubDetail(ReportData& subData);

    // Every band's running sums and every group's row count start from zero:
    // the generator calls it as each generation starts, so a report generated
    // again (printed after its preview, refreshed) counts its rows once.
    void resetRunningValues();

    std::deque<ReportGroup>& groups() { return groups_; }
    std::deque<ReportSubDetail>& subDetails() { return subDetails_; }

  private:
    std::deque<ReportGroup> groups_;
    std::deque<ReportSubDetail> subDetails_;
};

}  // namespace vorlix::report
