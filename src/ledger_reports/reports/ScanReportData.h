// A report's rows over a query read once from front to back: the query keeps
// one backend cursor open from the first row to the last (SequentialRead)
// instead of running its statement again for every page of rows, and the one
// step back a group footer takes is served from a copy of the previous row, so
// that the cursor never turns back.
#pragma once

#include "engine/Dataset.h"
#include "report/engine/ReportData.h"

#include <QVariantList>
#include <functional>
#include <optional>

namespace vorlix::ledger_reports {

class ScanReportData : public report::ReportData {
  public:
    explicit ScanReportData(engine::Dataset& dataset) : dataset_(dataset) {}

    // Opens the dataset with the one-pass read already running, so that the
    // opening and the first generation read the rows once.
    void openForRun();
    // Called as each generation starts, before the first row is read.
    std::function<void()> beforeRun;

    void beginRun() override {
        if (beforeRun)
            beforeRun();
    }

    void first() override;
    void next() override;
    void prior() override { onPrevious_ = true; }
    bool eof() const override { return !onPrevious_ && dataset_.eof(); }
    QVariant value(const QString& fieldName) const override;
    // On the previous row: the text of its value.
    QString displayText(const QString& fieldName) const override;

  private:
    void keepRow();

    engine::Dataset& dataset_;
    std::optional<engine::SequentialRead> scan_;
    QVariantList previous_, current_;  // field values, by field position
    bool onPrevious_ = false;
};

}  // namespace vorlix::ledger_reports
