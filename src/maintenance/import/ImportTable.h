// The copy of one table of a previous-version company into the open company,
// bringing older layouts up to the current one on the way (TableConversion.h).
// The import run calls it for each table file in its import order, inside its
// own transaction, after emptying the open company; conversions rely on that
// order because they look values up in the tables already imported.
#pragma once

#include "ImportReport.h"

#include "engine/Database.h"
#include "engine/OldCompanySource.h"
#include "shell/security/EmailPasswordCipher.h"

#include <QString>

namespace vorlix::maintenance {

class ImportTable {
  public:
    // `db` (the open company) and `old` must outlive this object.
    ImportTable(engine::Database& db, engine::OldCompanySource& old,
                shell::EmailPasswordCipher cipher = shell::EmailPasswordCipher());

    // Fills the current table of `fileName` ("Customer.DAT"), emptied by the
    // caller, from the old table of that name; returns the rows written.
    // An old table that cannot be opened, for whatever reason, adds its warning
    // to report() and leaves the current table empty (0). Throws:
    //  - EngineError(KeyViolation) with the duplicate-data message naming the file
    //    when the current table refuses a row as a duplicate key; the rows before
    //    it stay written in the caller's transaction;
    //  - any other EngineError unchanged, among them FieldNotFound when an older
    //    layout lacks a field the conversion reads and RequiredField when a row
    //    would leave a required field empty (an account number that finds no account).
    qint64 run(const QString& fileName);

    // What the calls so far met; the import run shows it.
    const ImportReport& report() const { return report_; }

  private:
    engine::Database& db_;
    engine::OldCompanySource& old_;
    shell::EmailPasswordCipher cipher_;
    ImportReport report_;
};

}  // namespace vorlix::maintenance
