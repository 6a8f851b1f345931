// The next-number counters the company window edits: the next AR invoice
// number ("ARInvCtl.DAT") and the next inventory receipt number ("ItemCtl.DAT").
// Each control table is opened exclusively only for the moment of reading or
// writing, so that a posting on another workstation is never blocked for long.
#pragma once

#include <QString>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::shell {

struct CompanyCounter {
    const char* table;
    const char* field;
};
inline constexpr CompanyCounter kNextInvoiceNo{"ARInvCtl.DAT", "NextInvoiceNo"};
inline constexpr CompanyCounter kNextInvReceiptNo{"ItemCtl.DAT", "NextInvReceiptNo"};

class CompanyNumbers {
public:
    explicit CompanyNumbers(engine::Database& db) : db_(db) {}

    // The counter; nullopt when the table has no row or the counter is Null.
    // Throws the engine's error when the table is held by someone else.
    std::optional<qint64> read(const CompanyCounter& counter) const;

    // Writes the typed text when it is not empty and differs from `remembered`
    // (the value shown when the tab was first read, nullopt when it showed
    // none); answers whether it wrote. Throws std::runtime_error for a text that
    // is no whole number and for a typed 0 ("Next number cannot be zero"), also
    // over an empty control table; the engine's error for an exclusive open refused.
    bool apply(const CompanyCounter& counter, const QString& text, std::optional<qint64> remembered) const;

  private:
    engine::Database& db_;
};

}  // namespace vorlix::shell
