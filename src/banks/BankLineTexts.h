// The texts the bank book and the bank reconciliation show for a posted line of
// a bank's ledger account: its date, its Payment/Deposit column and the vendor
// or customer it was paid to or received from.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::banks {

// True when a short date format begins with the month ("M/d/yyyy").
bool monthFirst(const QString& shortDateFormat);
// "Mar 5, 2021" when `monthFirst`, else "05 Mar 2021".
QString bankDateText(const QDate& date, bool monthFirst);
// Source "AP": the cheque number after "AP Cheque ", or characters 13 to 37 of
// any other text; source "AR": "Deposit"; any other source: empty.
QString paymentDepositText(const QString& source, const QString& description);

// The name and number of the vendor of an "AP" line or the customer of an "AR"
// line, read once per id.
class PartyNames {
  public:
    explicit PartyNames(engine::Database& db) : db_(db) {}
    // name + " (" + number + ")"; nullopt for another source or when the
    // vendor or customer is not found.
    std::optional<QString> of(const QString& source, const QVariant& vendorId, const QVariant& customerId);

  private:
    std::optional<QString> read(const char* table, const char* key, const QVariant& id);

    engine::Database& db_;
    QHash<QString, std::optional<QString>> known_;  // by table + id
};

}  // namespace vorlix::banks
