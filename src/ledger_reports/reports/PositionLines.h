// A sub-detail's rows per ledger position (GLAccountID and the three
// sub-account ids; a null id is a value of its own and matches only null),
// read from one query in one pass and kept in memory, so that a report over
// thousands of positions does not run a statement per position. Within a
// position the rows keep the query's order.
//
//   PositionLines lines(query);      // query selects the four id fields
//   lines.load();                    // opens, reads and closes the query
//   lines.select(positionDataset);   // the position of its current row
//   for (lines.first(); !lines.eof(); lines.next()) lines.value("Amount");
#pragma once

#include "report/engine/ReportData.h"

#include <QStringList>
#include <QVariant>
#include <array>
#include <unordered_map>
#include <vector>

namespace vorlix::engine {
class Dataset;
}

namespace vorlix::ledger_reports {

class PositionLines : public report::ReportData {
  public:
    explicit PositionLines(engine::Dataset& lines) : lines_(lines) {}

    // Reads every row of the (closed) dataset, its calculated fields included.
    void load();
    // Serves the rows of the position of `position`'s current row (none when
    // it has none).
    void select(const engine::Dataset& position);

    void first() override { at_ = 0; }
    void next() override;
    void prior() override;
    bool eof() const override { return at_ >= current_.size(); }
    QVariant value(const QString& fieldName) const override;

  private:
    using Key = std::array<qint64, 4>;
    struct KeyHash {
        size_t operator()(const Key& key) const noexcept;
    };
    static Key keyOf(const engine::Dataset& dataset, const std::array<int, 4>& fields);

    engine::Dataset& lines_;
    int columnOf(const QString& fieldName) const;  // -1 when absent

    QStringList names_;  // the fields, in row order
    std::vector<QVariant> values_;  // row after row, each its fields in order
    std::unordered_map<Key, QList<int>, KeyHash> positions_;
    QList<int> current_;  // rows of the selected position
    qsizetype at_ = 0;
};

}  // namespace vorlix::ledger_reports
