// A read-only dataset of generated rows ("Row 0", "Row 1", ...) that counts
// the rows the engine fetches from it, to show that a grid reads only pages.
#pragma once

#include "engine/Dataset.h"

namespace vorlix::test {

// Rows are computed from their number when asked for, so a test can claim a huge table at no cost
// in storage.
class CountingDataset : public engine::Dataset {
public:
    CountingDataset(engine::Database& db, qint64 rows) : Dataset(db), rows_(rows) { readOnly = true; }
    // Closes here because virtual calls made from the base destructor would no longer reach the
    // overrides of this class.
    ~CountingDataset() override { close(); }
    qint64 rowsFetched = 0;

protected:
    std::vector<engine::FieldDef> doOpen() override {
        return {{"RowNo", engine::FieldType::Integer, 0, false},
                {"Name", engine::FieldType::String, 20, false}};
    }
    void doClose() override {}
    qint64 doCount() override { return rows_; }
    void doFetch(qint64 start, int count, std::vector<Row>& out) override {
        // The range is cut at the end of the data: with 10 rows, a start of 8 and a count of 5,
        // rows 8 and 9 are added and rowsFetched grows by 2.
        for (qint64 r = start; r < std::min(rows_, start + count); ++r, ++rowsFetched)
            out.push_back({{r, QString("Row %1").arg(r)}, r});
    }
    Row doInsertRow(const QVariantList&) override {
        throw engine::EngineError(engine::InvalidState, "read-only");
    }
    void doUpdateRow(const Row&, const QVariantList&) override {
        throw engine::EngineError(engine::InvalidState, "read-only");
    }
    void doDeleteRow(const Row&) override { throw engine::EngineError(engine::InvalidState, "read-only"); }
    bool doLockRow(const Row&) override { return true; }
    void doUnlockRow(const Row&) override {}
    std::optional<Row> doReread(const Row& row) override { return row; }
    // The row id is the row number itself, as doFetch() sets it, so no search is needed.
    qint64 doPositionOf(const Row& row) override { return row.rowId.toLongLong(); }

private:
    qint64 rows_;
};

}  // namespace vorlix::test
