// How one old table becomes rows of the current layout. An old layout is
// recognised only by which fields the old table has: the first conversion of
// the list whose table and condition match fills the rows, else the general
// rule (every old field into the current field of the same name, with the
// auto-increment fields left to the current table's own numbering).
//
// Fill kinds, per appended row:
//   Lenient  each current field: the conversion's value, else the old field of
//            that name when there is one, else empty.
//   Strict   as Lenient, but a field the conversion does not name must exist in
//            the old table (else the engine's field-not-found error).
//   OldSide  each old field, in order, into the current field of that name when
//            there is one.
//   General  OldSide, passing over the old auto-increment fields.
#pragma once

#include "ImportLookups.h"
#include "ImportReport.h"

#include "engine/OldCompanySource.h"
#include "engine/Table.h"
#include "shell/security/EmailPasswordCipher.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

namespace vorlix::maintenance {

enum class FillKind { Lenient, Strict, OldSide, General };

// What a conversion may read while it fills one row.
struct RowSource {
    const QString& file;
    const engine::OldTable& old;
    ImportLookups& lookups;
    ImportReport& report;
    qint64 readNumber;  // 1 for the first old row read
};

using FieldRule = std::function<QVariant(const RowSource&)>;

struct Conversion {
    int number = 0;  // place in the list; 0 for the general rule
    QString file;
    std::function<bool(const engine::OldTable&)> condition;
    FillKind kind = FillKind::General;
    // Current fields the conversion sets itself; a rule of null sets the field empty.
    std::vector<std::pair<QString, FieldRule>> fields;
    // Runs once the fields are set, before the row is posted.
    std::function<void(engine::Table& row, const RowSource&)> afterFields;
    // Old-side fills only: rows to read, old fields passed over, and whether every
    // other old field must exist in the current table.
    std::function<bool(const engine::OldTable&)> keepRow;
    QStringList oldFieldsLeftOut;
    bool oldFieldsMustExist = false;
};

class TableConversion {
  public:
    // The first conversion of the list for `file` ("GLAccnt.DAT") whose
    // condition holds on `old`, else the general rule.
    static TableConversion pick(const QString& file, const engine::OldTable& old);

    int number() const { return conversion_.number; }
    FillKind kind() const { return conversion_.kind; }

    // Appends and posts one row of `target` (open, of the current layout) per old
    // row read and kept, reading `old` from its current position to its end.
    // User passwords are stored hashed and the e-mail password encrypted. Returns
    // the rows written. Engine errors of a post travel unchanged.
    qint64 fill(engine::OldTable& old, engine::Table& target, ImportLookups& lookups, ImportReport& report,
                const shell::EmailPasswordCipher& cipher) const;

  private:
    explicit TableConversion(Conversion c) : conversion_(std::move(c)) {}
    Conversion conversion_;
};

// The conversion list in the order its conditions are tried.
const std::vector<Conversion>& conversionList();

}  // namespace vorlix::maintenance
