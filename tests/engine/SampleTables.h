// Small table layouts shared by the engine tests, in the data model's style.
#pragma once

#include "engine/Table.h"
#include "engine/TableDef.h"

#include <QStringList>

namespace vorlix::test {

// Customer: AutoInc id, a unique case-insensitive number, a non-unique name index.
inline engine::TableDef customerDef() {
    using engine::FieldType;
    engine::TableDef d;
    d.name = "Customer";
    d.add("CustomerID", FieldType::AutoInc)
        .str("CustomerNo", 10, true)
        .str("CustomerName", 30)
        .add("Balance", FieldType::Currency)
        .add("Suspended", FieldType::Boolean)
        .primary({"CustomerID"})
        .idx("CustomerNo", {"CustomerNo"}, true, true)
        .idx("CustomerName", {"CustomerName"});
    return d;
}

// GLActual-like compound key whose sub-account parts may be Null.
inline engine::TableDef actualDef() {
    using engine::FieldType;
    engine::TableDef d;
    d.name = "GLActual";
    d.add("GLAccountID", FieldType::Integer, true)
        .add("SubAccount1ID", FieldType::Integer)
        .add("GLYear", FieldType::Smallint, true)
        .add("Amount", FieldType::Currency)
        .primary({"GLAccountID", "SubAccount1ID", "GLYear"})
        .idx("YearDESC", {"GLYear"}, false, false, {true});
    return d;
}

// Appends rows given by field position.
inline void appendRows(engine::Table& t, const std::vector<QVariantList>& rows) {
    for (const auto& r : rows)
        t.appendRecord(r);
}

// The values of one field over the whole cursor, in its order; moves to the end.
inline QStringList column(engine::Dataset& d, const QString& field) {
    QStringList out;
    for (d.first(); !d.eof(); d.next())
        out << d.fieldByName(field).asString();
    return out;
}

}  // namespace vorlix::test
