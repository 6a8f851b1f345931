// The rules of an item that need no window: the defaults of a new item and the
// two stages of checks before it is stored. The existence checks read the
// tables as they are now, not a lookup copy another workstation may have outdated.
#pragma once

#include <QString>
#include <optional>

namespace vorlix::engine {
class Database;
class Dataset;
class Table;
}  // namespace vorlix::engine

namespace vorlix::inventory {

class ItemRules {
  public:
    explicit ItemRules(engine::Database& db) : db_(db) {}

    enum class Page { General, GLAccounts };
    struct Problem {
        Page page;
        QString field;    // the field whose control takes the focus
        QString message;  // translated
    };

    // Up to three distinct tax letters, taken in tax-name order: "PGH".
    QString defaultTaxCodes() const;
    // A new item: not suspended, the company's default accounts (those not 0)
    // and the default tax letters.
    void fillNewItem(engine::Dataset& item, const engine::Dataset& company) const;

    // Stage one: the values that must be given, in the window's order.
    static std::optional<Problem> checkRequired(const engine::Dataset& item);
    // Stage two: type, subtype, accounts and sub-accounts still exist, the tax
    // letters are known and not repeated, a stocked standard-cost item has a
    // standard cost.
    std::optional<Problem> checkBeforePost(const engine::Dataset& item) const;
    // Both stages, then the post and the flush. A number already used (any
    // case) is "Item no. must be unique". Other engine errors reach the caller.
    std::optional<Problem> save(engine::Table& item) const;

  private:
    bool exists(const QString& table, const QString& field, const QVariant& value) const;
    std::optional<Problem> checkAccount(const QString& prefix, const char* page) const;
    engine::Database& db_;
};

}  // namespace vorlix::inventory
