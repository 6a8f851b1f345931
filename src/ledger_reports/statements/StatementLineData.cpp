/*
 * Walks the definition's lines as a cursor and keeps the figures of the current row, so that
 * value() only looks them up. first() builds the StatementAmounts object that the later moves
 * calculate with, so it has to come before next() and prior(). Each move to another row replaces
 * the stored figures and line type.
 */
#include "ledger_reports/statements/StatementLineData.h"

#include <array>

namespace vorlix::ledger_reports {

StatementLineData::StatementLineData(engine::Database& db, const StatementDefinition& definition,
                                     StatementAmounts::Options options)
    : db_(db), definition_(definition), options_(std::move(options)) {}

void StatementLineData::first() {
    // options_ is copied, not moved, because a later first() needs it again to read the ledger
    // anew.
    amounts_ = std::make_unique<StatementAmounts>(db_, definition_, options_);
    row_ = 0;
    eof_ = definition_.lines.empty();
    calculate();
}

void StatementLineData::next() {
    // Moving on from the last row only sets eof_; row_ and its figures stay, so value() still
    // answers for that line.
    if (row_ + 1 < definition_.lines.size()) {
        ++row_;
        calculate();
    } else {
        eof_ = true;  // the last line stays current
    }
}

void StatementLineData::prior() {
    eof_ = false;
    if (row_ > 0) {
        --row_;
        calculate();
    }
}

bool StatementLineData::eof() const {
    return eof_;
}

const StatementLine& StatementLineData::line() const {
    // at() throws std::out_of_range when there is no current row.
    return definition_.lines.at(row_);
}

void StatementLineData::calculate() {
    // Cleared first, so that an empty definition leaves no figures from an earlier row. The
    // periods are read here on each call, so a change to them takes effect from the next
    // calculated row.
    figures_ = {};
    type_ = LineType::Unknown;
    if (row_ < definition_.lines.size()) {
        figures_ = amounts_->lineFigures(definition_.lines[row_], period, periodTo);
        type_ = lineTypeOf(definition_.lines[row_].lineType);
    }
}

namespace {

// The order must match kLineFields below. From kFirstValue on, a field is a Value shifted by 5:
// field 7 stands for Value(2).
enum LineField { kLineHeading, kLineType, kStmtID, kSeq, kLineNo, kFirstValue };
constexpr int kFieldCount = kFirstValue + kValueCount;

// Made once: asked for every printed amount, a name is compared by size first.
const std::array<QString, kFieldCount>& fieldNames() {
    static const auto names = [] {
        constexpr const char* kLineFields[kFirstValue] = {"LineHeading", "LineType", "StmtID", "Seq", "LineNo"};
        std::array<QString, kFieldCount> all;
        for (int field = 0; field < kFieldCount; ++field)
            all[size_t(field)] = QString::fromLatin1(field < kFirstValue ? kLineFields[field]
                                                                         : valueName(Value(field - kFirstValue)));
        return all;
    }();
    return names;
}

// The exact name first, without folding case.
int fieldOf(const QString& name) {
    // Two passes, so the cheaper exact comparison settles the usual case and folding case is left
    // to names spelled differently. An unknown name gives -1, which value() answers with a Null.
    const auto& names = fieldNames();
    for (int field = 0; field < kFieldCount; ++field)
        if (name == names[size_t(field)])
            return field;
    for (int field = 0; field < kFieldCount; ++field)
        if (name.compare(names[size_t(field)], Qt::CaseInsensitive) == 0)
            return field;
    return -1;
}

}  // namespace

QVariant StatementLineData::value(const QString& fieldName) const {
    if (row_ >= definition_.lines.size())
        return {};
    const StatementLine& current = definition_.lines[row_];
    switch (const int field = fieldOf(fieldName)) {
        case -1:
            return {};
        case kLineHeading:
            return current.heading;
        case kLineType:
            return current.lineType;
        case kStmtID:
            return current.stmtID;
        case kSeq:
            return current.seq;
        case kLineNo:
            return current.lineNo;
        default: {
            // An unset amount becomes a Null rather than 0, so a heading line has no amounts at
            // all.
            const auto amount = figures_.values.values[size_t(field - kFirstValue)];
            return amount ? QVariant::fromValue(*amount) : QVariant();
        }
    }
}

}  // namespace vorlix::ledger_reports
