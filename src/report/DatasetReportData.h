// ReportData over an engine dataset: the report reads the dataset's current
// record, so master/detail links of the dataset also drive sub-detail bands.
#pragma once

#include "ReportData.h"

namespace vorlix::engine {
class Dataset;
}

namespace vorlix::report {

class DatasetReportData : public ReportData {
  public:
    // The dataset must outlive this adapter and be open when the report runs.
    explicit DatasetReportData(engine::Dataset& dataset) : dataset_(dataset) {}

    void first() override;
    void next() override;
    void prior() override;
    bool eof() const override;
    QVariant value(const QString& fieldName) const override;
    QString displayText(const QString& fieldName) const override;

  private:
    engine::Dataset& dataset_;
};

}  // namespace vorlix::report
