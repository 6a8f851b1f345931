// The rules of a vendor that need no window: the values of a new vendor, the
// checks before it is stored, the currency it keeps once invoices name it, and
// the default GL accounts' rows. The existence checks read the tables as they
// are now, not a lookup copy another workstation may have outdated.
#pragma once

#include "payables/VendorNumbering.h"
#include "shell/masters/PartyRules.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace vorlix::engine {
class Database;
class Dataset;
class Table;
}  // namespace vorlix::engine

namespace vorlix::payables {

class VendorRules {
  public:
    explicit VendorRules(engine::Database& db) : db_(db) {}

    using Problem = shell::PartyProblem;

    // A new vendor (in insert): its numbers, the company's default currency
    // when above 0, not suspended.
    static void fillNewVendor(engine::Dataset& vendor, const VendorNumbers& numbers, const engine::Dataset& company);

    // Number, name and currency must have a value, in that order.
    static std::optional<Problem> checkRequired(const engine::Dataset& vendor);
    // The currency and the vendor type (when given) still exist.
    std::optional<Problem> checkBeforePost(const engine::Dataset& vendor) const;
    // Both checks, then the post and the flush. A number already used (any
    // case) is "Vendor no. must be unique". On a problem the vendor stays in
    // its state; other engine errors reach the caller.
    std::optional<Problem> save(engine::Table& vendor) const;

    // Why the stored vendor `vendorId` may not change its currency (any AP
    // invoice, posted or not, is in it), translated; nullopt when it may.
    std::optional<QString> currencyChangeRefusal(qint64 vendorId) const;

    // The Seq of the vendor's next default-account row: the highest + 1, or 1.
    qint64 nextAccountSeq(qint64 vendorId) const;
    // Why a default-account row naming `glAccountId` may not be stored
    // (translated), or nullopt.
    std::optional<QString> accountRowProblem(const QVariant& glAccountId) const;

  private:
    bool exists(const QString& table, const QString& field, const QVariant& value) const;
    engine::Database& db_;
};

}  // namespace vorlix::payables
