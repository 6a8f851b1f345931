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
    if (row_ < definition_.lines.size())
        figures_ = amounts_->lineFigures(definition_.lines[row_], period, periodTo);
}

QVariant StatementLineData::value(const QString& fieldName) const {
    if (row_ >= definition_.lines.size())
        return {};
    const StatementLine& current = definition_.lines[row_];
    if (fieldName.compare("LineHeading", Qt::CaseInsensitive) == 0)
        return current.heading;
    if (fieldName.compare("LineType", Qt::CaseInsensitive) == 0)
        return current.lineType;
    if (fieldName.compare("StmtID", Qt::CaseInsensitive) == 0)
        return current.stmtID;
    if (fieldName.compare("Seq", Qt::CaseInsensitive) == 0)
        return current.seq;
    if (fieldName.compare("LineNo", Qt::CaseInsensitive) == 0)
        return current.lineNo;
    for (int v = 0; v < kValueCount; ++v)
        if (fieldName.compare(valueName(Value(v)), Qt::CaseInsensitive) == 0) {
            const auto amount = figures_.values.values[size_t(v)];
            return amount ? QVariant::fromValue(*amount) : QVariant();
        }
    return {};
}

}  // namespace vorlix::ledger_reports
