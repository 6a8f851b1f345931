// The rules of the company settings record that need no window: the fiscal
// year may only move forward by typing while the books are empty, and the
// checks made before the record is saved.
#pragma once

#include <QString>
#include <optional>

namespace vorlix::engine {
class Database;
class Dataset;
}

namespace vorlix::shell {

inline constexpr int kFirstFiscalYear = 1989;
inline constexpr int kLastFiscalYear = 2050;

class CompanySettingsRules {
public:
    explicit CompanySettingsRules(engine::Database& db) : db_(db) {}

    // Throws std::runtime_error with the four-line refusal when newYear is after
    // oldYear and vouchers, invoices or history exist (of any year).
    void checkFiscalYearForward(int oldYear, int newYear) const;

    enum class Control { CompanyName, FiscalYear };
    struct Problem {
        Control control;
        QString message;
    };
    // The first refusal of the checks before saving the company record, if any.
    static std::optional<Problem> checkBeforeSave(const engine::Dataset& company);

private:
    bool holdsRows(const QString& table) const;
    engine::Database& db_;
};

}  // namespace vorlix::shell
