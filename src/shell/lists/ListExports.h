// The two comma-separated exports of the customer and vendor lists: the list
// itself (number, name, address, phone, contact, balance) and the list for
// address labels (nine columns).
#pragma once

#include "report/output/CsvExport.h"

namespace vorlix::engine {
class Database;
}

namespace vorlix::shell {

// Which list: "Customer" or "Vendor" fields and translated titles.
struct PersonListNames {
    QString proposedName;      // "Customers"
    QString numberTitle;       // "Customer no."
    QString nameTitle;         // "Customer name" (labels)
    const char* numberField;   // "CustomerNo"
    const char* nameField;     // "CustomerName"
    const char* idField;       // "CustomerID"
    const char* balanceTable;  // "CBalance"
};

// Header "<no.>,Name,Address,Phone,Contact,Balance"; the rows need the
// calculated "Address" field. The balances are read from the balance table
// here, in one pass, rather than looked up row by row: the layout is meant for
// an export that starts at once.
report::CsvExport listExport(engine::Database& db, const PersonListNames& names);
// Header "<no.>,Contact,<name>,Address line 1,Address line 2,City,Province,Postal code,Country".
report::CsvExport labelsExport(const PersonListNames& names);

}  // namespace vorlix::shell
