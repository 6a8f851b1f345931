// A refused voucher line: the message for the error box and the grid column
// (field name) that gets the focus.
#pragma once

#include <QString>
#include <stdexcept>

namespace vorlix::ledger {

class JVLineError : public std::runtime_error {
public:
    JVLineError(const QString& message, QString column)
        : std::runtime_error(message.toStdString()), column_(std::move(column)) {}
    const QString& column() const { return column_; }

private:
    QString column_;
};

// The fourth window on one voucher: shown as information, not as an error.
class JVInstancesExhausted : public std::runtime_error {
public:
    JVInstancesExhausted();
};

}  // namespace vorlix::ledger
