// Import of customers or vendors from comma-separated text: number, name,
// address lines 1 and 2, city, state, zip code, country, contact, phone,
// e-mail and web page, no header line. The file's lines are read into memory
// first, a memory table held as the guard against a second import; each line
// with a number and a name then becomes a row of the target table with an id
// from its control table and the company's default currency.
// A number that exists already (any case) asks whether to go on.
//
// The ids of all the lines are taken in one exclusive open of the control
// table, so that a large file does not open it once per row; ids of refused
// lines stay used, and the row's number counter does not move. Rows are
// written in batches, each in one transaction; a batch is committed before
// every question and at the end, so the rows written before a stop stay.
#pragma once

#include "ledger/accounts/AccountImport.h"

#include <QString>
#include <QVariantMap>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger {

struct PersonImportKind {
    QString stagingTable;     // "\Memory\CustomerImport"
    QString table;            // "Customer"
    QString idField;          // "CustomerID"
    QString numberField;      // "CustomerNo"
    QString nameField;        // "CustomerName"
    QString controlTable;     // "CustCtl.DAT"
    QString idCounter;        // "NextCustomerID"
    QVariantMap fixedValues;  // besides the id, the columns and CurrencyID
    // Translated texts.
    QString
        controlBusy;  // "Unable to open Customer Control table exclusively..." CR "Please try again later."
    QString running;  // "Import Customers is already running."
    QString noCurrency;  // "The default Currency has not yet been set up." ... "This is used for imported
                         // customers."
    QString duplicate;   // "Customer '%1' was not imported because customer no. and/or name already exists."
    QString continueQuestion;  // "Continue importing customers?"
};

class PersonImport {
  public:
    PersonImport(engine::Database& db, PersonImportKind kind) : db_(db), kind_(std::move(kind)) {}

    // The company's default currency; throws std::runtime_error with
    // kind.noCurrency when it is not set up.
    qint64 defaultCurrency();

    // Imports `path` (checked with AccountImport::checkPath by the caller).
    // Returns the number of rows written. Throws std::runtime_error with
    // kind.running + CR + "Multiple instances are not allowed" when another
    // import holds the staging table, with kind.noCurrency, and EngineError for
    // a malformed file or a database error (rows of committed batches stay).
    qint64 run(const QString& path, const ImportObserver& observer = {});

  private:
    engine::Database& db_;
    PersonImportKind kind_;
};

}  // namespace vorlix::ledger
