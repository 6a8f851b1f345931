// The values that conversions look up in the tables this import has already
// filled: account ids by number, a vendor's or customer's currency, an item's
// id by its number. Each table is opened on first use and read through its
// index, one lookup per value, remembered for the copy of one table.
#pragma once

#include "ImportReport.h"

#include "engine/Database.h"
#include "engine/Table.h"

#include <QVariant>
#include <memory>

namespace vorlix::maintenance {

class ImportLookups {
  public:
    // `report` hears of the account numbers that find no account; both must outlive this object.
    ImportLookups(engine::Database& db, ImportReport& report) : db_(db), report_(report) {}

    // The GLAccountID of the imported account numbered `number`; null when the
    // number is empty or unknown, and an unknown one is reported for `file` and `field`.
    QVariant accountId(const QVariant& number, const QString& file, const QString& field);
    QVariant vendorCurrency(const QVariant& vendorId);
    QVariant customerCurrency(const QVariant& customerId);
    QVariant itemId(const QVariant& itemNo);

  private:
    QVariant find(std::unique_ptr<engine::Table>& table, const char* name, const char* keyField,
                  const QVariant& key, const char* resultField);

    engine::Database& db_;
    ImportReport& report_;
    std::unique_ptr<engine::Table> accounts_, vendors_, customers_, items_;
};

}  // namespace vorlix::maintenance
