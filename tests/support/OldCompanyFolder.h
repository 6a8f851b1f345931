// Old company folders for the import tests: one SQLite file per table, named as
// the previous version's files, written from a compact description. The column
// list is SQL with the old type names, so a layout reads like the data model:
//
//   OldCompanyFolder old;
//   old.table("GLAccnt.DAT", "GLAccount String(10) PRIMARY KEY, AccountName String(50), AccountType Smallint",
//             {{"1000", "Cash", 0}, {"3000", "Capital", 5}});
//   old.table("Logo.DAT", columnsOf(shell::tables::LogoTable()));   // the current layout
#pragma once

#include "engine/TableDef.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <vector>

struct sqlite3;

namespace vorlix::test {

// The column list of a current layout, its primary index as the old key.
QString columnsOf(const engine::TableDef& def);

class OldCompanyFolder {
public:
    OldCompanyFolder();
    QString path() const { return folder_.path(); }

    // Writes `file` holding one table named as the file without ".DAT", with the
    // rows given by column position (null QVariant for Null). Throws
    // std::runtime_error when SQLite refuses the description or a row.
    OldCompanyFolder& table(const QString& file, const QString& columns, const std::vector<QVariantList>& rows = {});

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
