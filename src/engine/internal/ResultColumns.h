// Field definitions for the columns of a query result: the catalogue's type when
// the backend traces the column to a table, else the type of the values read
// (or, without a value, the type the backend declares),
// and the catalogue's spelling of a name that the server folded to lower case.
#pragma once

#include "../Connection.h"

#include <QStringList>
#include <vector>

namespace vorlix::engine {

struct ResultColumns {
    std::vector<FieldDef> fields;
    std::vector<int> columns;   // the statement column behind each field ("_rid" is left out)
    bool skippedRowId = false;  // the statement has a "_rid" column
    // Every type came from a table's definition: the layout does not depend on the rows read.
    bool typesFromTables = true;

    // Reads the column layout of `st`, which has been stepped onto its first row
    // when `hasRow` (values then decide the type of untraced columns).
    static ResultColumns describe(const Statement& st, bool hasRow, const QStringList& knownFieldNames);

    // The current row of `st` as field values.
    QVariantList read(const Statement& st) const;
};

}  // namespace vorlix::engine
