#pragma once

#include <QString>
#include <stdexcept>

namespace vorlix::ledger_reports {

// A statement run refused before anything was made; what() is the translated message.
class StatementRunRefused : public std::runtime_error {
  public:
    explicit StatementRunRefused(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace vorlix::ledger_reports
