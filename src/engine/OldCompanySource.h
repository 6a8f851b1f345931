// A company folder of the previous program version, read table by table apart
// from the open company: which tables it holds, each table's fields (with their
// old types, so that callers can tell an auto-increment or a text field) and its
// rows in primary-key order. Nothing is ever written to the old folder.
#pragma once

#include "TableDef.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace vorlix::engine {

// One old table, opened read-only. Cursor shape: next() until it answers false;
// value() reads the current row and stays valid until the following next().
class OldTable {
  public:
    virtual ~OldTable() = default;

    const QString& name() const { return def_.name; }
    const std::vector<FieldDef>& fields() const { return def_.fields; }
    // Case-insensitive, as the old layouts are recognised by their field names.
    const FieldDef* field(const QString& name) const { return def_.field(name); }
    bool hasField(const QString& name) const { return def_.field(name) != nullptr; }
    int fieldIndex(const QString& name) const { return def_.fieldIndex(name); }

    // Moves to the first row on the first call, then to the next; false past the last.
    virtual bool next() = 0;
    // The current row's value of field i (of fields()): null QVariant for Null,
    // else the value of the field's type (qint64, bool, double, QString, QDate, QByteArray).
    virtual QVariant value(int field) const = 0;
    // By name; throws EngineError(FieldNotFound) when the table has no such field.
    QVariant value(const QString& name) const;

  protected:
    explicit OldTable(TableDef def) : def_(std::move(def)) {}

  private:
    TableDef def_;
};

class OldCompanySource {
  public:
    virtual ~OldCompanySource() = default;
    // The table files the folder holds ("Company.DAT", "Customer.DAT", ...).
    virtual QStringList tableFiles() const = 0;
    // Opens the table of `fileName` ("Customer.DAT") exclusively and read-only.
    // nullptr when it is missing or cannot be read as a table; throws
    // EngineError(TableInUse) when another program holds it.
    virtual std::unique_ptr<OldTable> openTable(const QString& fileName) = 0;
};

// The one reader: a folder with one SQLite file per table, named as the old
// files, each holding one table of that name whose declared column types are
// the TableDef type names (String(n), Smallint, Integer, AutoInc, ...). The
// previous version's own file format cannot be read here; this stands in for it.
std::unique_ptr<OldCompanySource> openOldCompanyFolder(const QString& folder);

}  // namespace vorlix::engine
