// Old company folders for the import tests: one SQLite file per table, named as
// the previous version's files, written from a compact description. The column
// list is SQL with the old type names, so a layout reads like the data model:
//
//   OldCompanyFolder old;
//   old.table("GLAccnt.DAT", "GLAccount String(10) PRIMARY KEY, AccountName String(50), AccountType
//   Smallint",
//             {{{"GLAccount", "1000"}, {"AccountName", "Cash"}, {"AccountType", 0}}});
//   old.table("Logo.DAT", columnsOf(shell::tables::LogoTable()));   // the current layout
//   old.table("JVDet.DAT", columnsOf(JVDetTable(), {"GLAccountID"}, "GLAccount String(10)"));  // an older
//   one
#pragma once

#include "engine/TableDef.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;

namespace vorlix::test {

// The column list of a layout, its primary index as the old key: the current
// one, or an older one without the fields `dropped` and with `extra` columns
// added at the end (a primary key that loses a field is left out).
QString columnsOf(const engine::TableDef& def, const QStringList& dropped = {}, const QString& extra = {});

class OldCompanyFolder {
  public:
    OldCompanyFolder();
    QString path() const { return folder_.path(); }

    // Writes `file` holding one table named as the file without ".DAT", with the
    // rows given by column name (a column not named is Null). Throws
    // std::runtime_error when SQLite refuses the description or a row.
    OldCompanyFolder& table(const QString& file, const QString& columns,
                            const std::vector<QVariantMap>& rows = {});
    // The same for `count` rows made one at a time by `row(i)`, for tables too big to hold.
    OldCompanyFolder& table(const QString& file, const QString& columns, qint64 count,
                            const std::function<QVariantMap(qint64 i)>& row);

    // Holds `file` locked as a running old program would, until the holder goes.
    class Holder {
      public:
        explicit Holder(const QString& path);
        ~Holder();
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;

      private:
        sqlite3* db_ = nullptr;
    };
    std::unique_ptr<Holder> hold(const QString& file) const;

  private:
    QTemporaryDir folder_;
};

}  // namespace vorlix::test
