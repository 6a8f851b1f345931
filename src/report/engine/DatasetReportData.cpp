/*
 * Passes the report's cursor calls on to the dataset and, for Read::Sequential, holds a
 * SequentialRead during a run. Either openForRun or beginRun creates it, and endRun releases it.
 */
#include "report/engine/DatasetReportData.h"

#include "engine/Dataset.h"

namespace vorlix::report {

DatasetReportData::DatasetReportData(engine::Dataset& dataset, Read read) : dataset_(dataset), read_(read) {}

// Defined here because the header only forward-declares SequentialRead, and unique_ptr needs the
// complete type to delete it.
DatasetReportData::~DatasetReportData() = default;

void DatasetReportData::openForRun() {
    if (read_ == Read::Sequential)
        sequential_ = std::make_unique<engine::SequentialRead>(dataset_);
    try {
        dataset_.open();
    } catch (...) {
        // Otherwise the read would outlive a failed open, as the caller may never reach endRun.
        sequential_.reset();
        throw;
    }
}

void DatasetReportData::beginRun() {
    // A read already started by openForRun is kept; later generations start their own here.
    if (read_ == Read::Sequential && !sequential_)
        sequential_ = std::make_unique<engine::SequentialRead>(dataset_);
}

void DatasetReportData::endRun() {
    sequential_.reset();
}

void DatasetReportData::first() {
    dataset_.first();
}

void DatasetReportData::next() {
    dataset_.next();
}

void DatasetReportData::prior() {
    dataset_.prior();
}

bool DatasetReportData::eof() const {
    return dataset_.eof();
}

QVariant DatasetReportData::value(const QString& fieldName) const {
    const engine::Field* field = dataset_.findField(fieldName);
    return field ? field->value() : QVariant();
}

QString DatasetReportData::displayText(const QString& fieldName) const {
    const engine::Field* field = dataset_.findField(fieldName);
    return field ? field->displayText() : QString();
}

}  // namespace vorlix::report
