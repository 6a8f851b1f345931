#include "ledger_reports/statements/StatementLineData.h"

namespace vorlix::ledger_reports {

StatementLineData::StatementLineData(engine::Database& db, const StatementDefinition& definition,
                                     StatementAmounts::Options options)
    : db_(db), definition_(definition), options_(std::move(options)) {}

void StatementLineData::first() {
    amounts_ = std::make_unique<StatementAmounts>(db_, definition_, options_);
    row_ = 0;
    eof_ = definition_.lines.empty();
    calculate();
}

void StatementLineData::next() {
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
    return definition_.lines.at(row_);
}

void StatementLineData::calculate() {
    figures_ = {};
    type_ = LineType::Unknown;
    if (row_ < definition_.lines.size()) {
        figures_ = amounts_->lineFigures(definition_.lines[row_], period, periodTo);
        type_ = lineTypeOf(definition_.lines[row_].lineType);
    }
}

namespace {

enum LineField { kLineHeading, kLineType, kStmtID, kSeq, kLineNo, kFirstValue };
constexpr const char* kLineFields[kFirstValue] = {"LineHeading", "LineType", "StmtID", "Seq", "LineNo"};

const char* fieldName(int field) {
    return field < kFirstValue ? kLineFields[field] : valueName(Value(field - kFirstValue));
}

// Asked for every printed amount: the exact name first, without folding case.
int fieldOf(const QString& name) {
    constexpr int count = kFirstValue + kValueCount;
    for (int field = 0; field < count; ++field)
        if (name == QLatin1StringView(fieldName(field)))
            return field;
    for (int field = 0; field < count; ++field)
        if (name.compare(QLatin1StringView(fieldName(field)), Qt::CaseInsensitive) == 0)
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
            const auto amount = figures_.values.values[size_t(field - kFirstValue)];
            return amount ? QVariant::fromValue(*amount) : QVariant();
        }
    }
}

}  // namespace vorlix::ledger_reports
