#include "ledger_reports/reports/ScanReportData.h"

#include "engine/Field.h"

namespace vorlix::ledger_reports {

void ScanReportData::openForRun() {
    scan_.emplace(dataset_);
    try {
        dataset_.open();
    } catch (...) {
        scan_.reset();
        throw;
    }
}

void ScanReportData::first() {
    if (!scan_ || !dataset_.bof())  // a scan opened for this run, still on its first row, goes on
        scan_.emplace(dataset_);
    onPrevious_ = false;
    previous_.clear();
    dataset_.first();
    keepRow();
}

void ScanReportData::next() {
    if (onPrevious_) {
        onPrevious_ = false;
        return;
    }
    previous_.swap(current_);
    dataset_.next();
    keepRow();
}

// Copies the values of the current row; ends the scan at the end, since the
// cursor holds the file's read lock. After the end the last row's values stay.
void ScanReportData::keepRow() {
    if (dataset_.eof()) {
        scan_.reset();
        current_ = previous_;
        return;
    }
    current_.clear();
    for (int i = 0; i < dataset_.fieldCount(); ++i)
        current_ << dataset_.field(i).value();
}

QVariant ScanReportData::value(const QString& fieldName) const {
    const engine::Field* field = dataset_.findField(fieldName);
    if (!field)
        return {};
    if (!onPrevious_)
        return field->value();
    for (int i = 0; i < dataset_.fieldCount(); ++i)
        if (&dataset_.field(i) == field)
            return i < previous_.size() ? previous_.at(i) : QVariant();
    return {};
}

QString ScanReportData::displayText(const QString& fieldName) const {
    if (onPrevious_)
        return value(fieldName).toString();
    const engine::Field* field = dataset_.findField(fieldName);
    return field ? field->displayText() : QString();
}

}  // namespace vorlix::ledger_reports
