// Report rows held in memory, for tests.
#pragma once

#include "report/engine/ReportData.h"

#include <QVariantMap>
#include <vector>

namespace vorlix::report::testing {

// Keeps a position in the vector beside a separate end flag. A new object is at its end even when
// it has rows, so first() must be called before reading.
class MemoryReportData : public ReportData {
  public:
    explicit MemoryReportData(std::vector<QVariantMap> rows = {}) : rows(std::move(rows)) {}

    std::vector<QVariantMap> rows;

    void first() override {
        row_ = 0;
        eof_ = rows.empty();
    }
    // At the end the position stays on the last row, so value() can still read it. With three rows
    // the third next() sets only the flag, and a prior() after it goes to the second row.
    void next() override {
        if (row_ + 1 < rows.size())
            ++row_;
        else
            eof_ = true;
    }
    void prior() override {
        if (row_ > 0)
            --row_;
        eof_ = false;
    }
    bool eof() const override { return eof_; }
    QVariant value(const QString& fieldName) const override {
        return rows.empty() ? QVariant() : rows[row_].value(fieldName);
    }

  private:
    size_t row_ = 0;
    bool eof_ = true;
};

}  // namespace vorlix::report::testing
