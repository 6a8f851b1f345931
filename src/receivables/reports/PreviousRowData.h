// Report rows over a dataset read in one pass, keeping a copy of the row just
// left: a group footer shows its group's last row through prior(), which
// would otherwise make the dataset fetch the rows behind it again (a whole
// re-run of a big aggregate query when the step back crosses a page).
#pragma once

#include "report/engine/DatasetReportData.h"

#include <QHash>
#include <vector>

namespace vorlix::engine {
class Dataset;
}

namespace vorlix::receivables {

class PreviousRowData : public report::ReportData {
  public:
    // The dataset must outlive this object.
    explicit PreviousRowData(engine::Dataset& dataset);

    // Opens the dataset with its one-pass read already running.
    void openForRun() { rows_.openForRun(); }

    void beginRun() override { rows_.beginRun(); }
    void endRun() override { rows_.endRun(); }
    void first() override;
    void next() override;
    void prior() override { onPrevious_ = true; }
    bool eof() const override { return !onPrevious_ && rows_.eof(); }
    QVariant value(const QString& fieldName) const override;
    // On the previous row, the text of its value.
    QString displayText(const QString& fieldName) const override;

  private:
    void keepCurrent();

    engine::Dataset& dataset_;
    report::DatasetReportData rows_;
    QHash<QString, int> columns_;
    std::vector<QVariant> previous_;
    bool onPrevious_ = false;
};

}  // namespace vorlix::receivables
