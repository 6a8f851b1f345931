/*
 * Passes report rows through from the dataset while holding one copied row, so a step back never
 * moves the dataset. After prior(), values come from the copy until next() returns to the row the
 * dataset already stands on.
 */
#include "receivables/reports/PreviousRowData.h"

#include "engine/Dataset.h"

namespace vorlix::receivables {

PreviousRowData::PreviousRowData(engine::Dataset& dataset)
    : dataset_(dataset), rows_(dataset, report::DatasetReportData::Read::Sequential) {}

void PreviousRowData::first() {
    onPrevious_ = false;
    columns_.clear();
    for (int i = 0; i < dataset_.fieldCount(); ++i)
        columns_.insert(dataset_.field(i).name().toLower(), i);
    // Null values until a row has been left, so nothing of an earlier run shows.
    previous_.assign(std::size_t(dataset_.fieldCount()), QVariant());
    rows_.first();
}

void PreviousRowData::next() {
    if (onPrevious_) {
        onPrevious_ = false;  // back on the row the dataset stands on
        return;
    }
    // Must come before the move, after which the dataset's fields hold the new row.
    keepCurrent();
    rows_.next();
}

void PreviousRowData::keepCurrent() {
    for (int i = 0; i < int(previous_.size()); ++i)
        previous_[std::size_t(i)] = dataset_.field(i).value();
}

QVariant PreviousRowData::value(const QString& fieldName) const {
    if (!onPrevious_)
        return rows_.value(fieldName);
    const auto it = columns_.constFind(fieldName.toLower());
    return it == columns_.cend() ? QVariant() : previous_[std::size_t(*it)];
}

QString PreviousRowData::displayText(const QString& fieldName) const {
    return onPrevious_ ? value(fieldName).toString() : rows_.displayText(fieldName);
}

}  // namespace vorlix::receivables
