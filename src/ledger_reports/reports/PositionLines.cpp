/*
 * Reads a query once and serves its rows grouped by ledger position. load() stores all values in
 * one flat list and notes the row numbers under each position's key; select() then looks up the
 * list for one position, and the cursor at_ moves within that list. load() clears the selection,
 * so select() has to follow it before any row is served.
 */
#include "ledger_reports/reports/PositionLines.h"

#include "engine/Dataset.h"
#include "engine/Field.h"

#include <limits>

namespace vorlix::ledger_reports {

namespace {

// Stands in for a null id, so that null matches only null; a real id must not have this value.
constexpr qint64 kNullId = std::numeric_limits<qint64>::min();
constexpr const char* kKeyFields[] = {"GLAccountID", "SubAccount1ID", "SubAccount2ID", "SubAccount3ID"};

std::array<int, 4> keyFieldsOf(const engine::Dataset& dataset) {
    std::array<int, 4> fields{};
    for (int i = 0; i < 4; ++i)
        fields[i] = dataset.fieldByName(kKeyFields[i]).index();
    return fields;
}

}  // namespace

// Multiplying before each step makes the order count, so the same ids in other places usually hash
// differently.
size_t PositionLines::KeyHash::operator()(const Key& key) const noexcept {
    size_t h = 0;
    for (qint64 id : key)
        h = h * 1'000'003 ^ std::hash<qint64>()(id);
    return h;
}

PositionLines::Key PositionLines::keyOf(const engine::Dataset& dataset, const std::array<int, 4>& fields) {
    Key key{};
    for (int i = 0; i < 4; ++i) {
        const engine::Field& field = dataset.field(fields[i]);
        key[i] = field.isNull() ? kNullId : field.asInteger();
    }
    return key;
}

void PositionLines::load() {
    values_.clear();
    positions_.clear();
    current_.clear();
    at_ = 0;
    lines_.close();  // left open by a failed read
    {
        // The block ends the sequential read before the dataset is closed below.
        engine::SequentialRead scan(lines_);
        lines_.open();
        names_.clear();
        const int count = lines_.fieldCount();
        for (int i = 0; i < count; ++i)
            names_ << lines_.field(i).name();
        const std::array<int, 4> key = keyFieldsOf(lines_);
        for (lines_.first(); !lines_.eof(); lines_.next()) {
            // The row's values are not stored yet, so the division gives its own number: with 5
            // fields and 15 values stored, this is row 3.
            positions_[keyOf(lines_, key)] << int(values_.size() / size_t(count));
            for (int i = 0; i < count; ++i)
                values_.push_back(lines_.field(i).value());
        }
    }
    lines_.close();
}

void PositionLines::select(const engine::Dataset& position) {
    const auto found = positions_.find(keyOf(position, keyFieldsOf(position)));
    current_ = found == positions_.end() ? QList<int>() : found->second;
    at_ = 0;
}

void PositionLines::next() {
    if (at_ < current_.size())
        ++at_;
}

void PositionLines::prior() {
    if (at_ > 0)
        --at_;
}

// A few fields, asked for by name for every printed row: a plain scan beats hashing.
int PositionLines::columnOf(const QString& fieldName) const {
    for (qsizetype i = 0; i < names_.size(); ++i)
        if (names_[i] == fieldName)
            return int(i);
    // Runs only when no name matches exactly, so an exact match wins over one that differs in
    // case.
    for (qsizetype i = 0; i < names_.size(); ++i)
        if (names_[i].compare(fieldName, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QVariant PositionLines::value(const QString& fieldName) const {
    if (current_.isEmpty())
        return {};
    const int column = columnOf(fieldName);
    if (column < 0)
        return {};
    const qsizetype row = at_ < current_.size() ? at_ : current_.size() - 1;  // past the end: the last row
    // With 5 fields, column 2 of stored row 4 is at 4 * 5 + 2 = 22.
    return values_[size_t(current_[row]) * size_t(names_.size()) + size_t(column)];
}

}  // namespace vorlix::ledger_reports
