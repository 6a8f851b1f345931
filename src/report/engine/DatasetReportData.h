// ReportData over an engine dataset: the report reads the dataset's current
// record, so master/detail links of the dataset also drive sub-detail bands.
// A big result read in one pass may ask for a sequential read during each
// generation (one backend cursor instead of a statement per page); on SQLite it
// holds the file's read lock while the pages are generated.
#pragma once

#include "report/engine/ReportData.h"

#include <memory>

namespace vorlix::engine {
class Dataset;
class SequentialRead;
}

namespace vorlix::report {

class DatasetReportData : public ReportData {
  public:
    // The dataset must outlive this adapter and be open when the report runs.
    enum class Read { Paged, Sequential };
    explicit DatasetReportData(engine::Dataset& dataset, Read read = Read::Paged);
    ~DatasetReportData() override;

    // Opens the dataset with its one-pass read already running (Sequential
    // only), so that the opening and the first generation read the rows once;
    // the read ends with that generation (or with this object).
    void openForRun();

    void beginRun() override;
    void endRun() override;

    void first() override;
    void next() override;
    void prior() override;
    bool eof() const override;
    QVariant value(const QString& fieldName) const override;
    QString displayText(const QString& fieldName) const override;

  private:
    engine::Dataset& dataset_;
    Read read_;
    std::unique_ptr<engine::SequentialRead> sequential_;
};

}  // namespace vorlix::report
