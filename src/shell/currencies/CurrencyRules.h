// The rules of a currency that need no window: the checks before a save, the
// allocation of a new CurrencyID and the reasons a currency may not be deleted.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace vorlix::engine {
class Database;
class Dataset;
class Table;
}

namespace vorlix::shell {

class CurrencyRules {
public:
    explicit CurrencyRules(engine::Database& db) : db_(db) {}

    enum class Tab { General, GLAccounts };
    struct Problem {
        Tab tab;
        QString field;  // the field whose control takes the focus
        QString message;
    };
    // The required values, in the order the window checks them.
    static std::optional<Problem> checkRequired(const engine::Dataset& currency);
    // Every account id set must still exist ("GL Account no longer exists").
    std::optional<Problem> checkAccountsExist(const engine::Dataset& currency) const;

    // Posts a currency in insert state: CurrencyID = highest + 1 (1 in an empty
    // table), taken inside a transaction and taken again when another
    // workstation saved the same id meanwhile. A name already used (any case)
    // throws std::runtime_error "Currency Name must be unique"; the dataset then
    // stays in insert state. Returns the id.
    qint64 postNew(engine::Table& currency) const;

    // True when another currency already has this name, compared without case.
    bool nameTaken(const QString& name, const QVariant& ownId) const;

    // Why the currency may not be deleted: the refusal's second line, or nullopt.
    std::optional<QString> deleteRefusal(qint64 currencyId) const;

private:
    qint64 nextId() const;
    bool used(const QString& table, qint64 currencyId) const;
    engine::Database& db_;
};

}  // namespace vorlix::shell
