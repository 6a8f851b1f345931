// Result column layouts for queries (see ResultColumns.h).
#include "ResultColumns.h"

#include "../Currency.h"
#include "FieldValue.h"

namespace vorlix::engine {

namespace {

// Currency is tested by its registered type id, as it is not among the built-in types of the
// switch. Whatever matches nothing is shown as String.
FieldType typeOfValue(const QVariant& v) {
    if (v.userType() == qMetaTypeId<Currency>())
        return FieldType::Currency;
    switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
            return FieldType::Integer;
        case QMetaType::Double:
            return FieldType::Float;
        case QMetaType::Bool:
            return FieldType::Boolean;
        case QMetaType::QDate:
            return FieldType::Date;
        case QMetaType::QByteArray:
            return FieldType::Graphic;
        default:
            return FieldType::String;
    }
}

// Gives a result column the spelling of the first known name that differs only in case; an unknown
// name stays as the query wrote it.
QString catalogueSpelling(const QString& name, const QStringList& known) {
    if (known.contains(name))  // mostly spelled so: found without folding case
        return name;
    for (const auto& k : known)
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return k;
    return name;
}

}  // namespace

// `fields` and `columns` grow in step: entry i of `columns` is the statement column that feeds
// field i. With the columns _rid, Name, Qty, the fields are Name and Qty and `columns` holds 1, 2.
ResultColumns ResultColumns::describe(const Statement& st, bool hasRow, const QStringList& knownFieldNames) {
    ResultColumns out;
    for (int i = 0; i < st.columnCount(); ++i) {
        const QString name = st.columnName(i);
        if (name.compare("_rid", Qt::CaseInsensitive) == 0) {
            out.skippedRowId = true;
            continue;
        }
        FieldDef def;
        if (const auto traced = st.columnDef(i)) {
            def = *traced;
        } else {
            // One column that cannot be traced to a table field clears the flag for the whole
            // result.
            out.typesFromTables = false;
            // The type is taken from the value in the current row. Without a row, or with Null
            // there, the declared type decides, and String when there is none.
            if (hasRow && !st.column(i).isNull())
                def.type = typeOfValue(st.column(i));
            else
                def.type = st.declaredType(i).value_or(FieldType::String);
        }
        def.name = catalogueSpelling(name, knownFieldNames);
        // The table's rules for writing a field are not carried over to a result: nothing is
        // required, and an AutoInc column is a plain Integer.
        def.required = false;
        if (def.type == FieldType::AutoInc)
            def.type = FieldType::Integer;
        out.fields.push_back(def);
        out.columns.push_back(i);
    }
    return out;
}

QVariantList ResultColumns::read(const Statement& st) const {
    QVariantList values(qsizetype(fields.size()));
    QVariant* value = values.data();
    // Fills one value per field, in the order of `columns`, so `value` can walk along with
    // `fields` below. It must advance for skipped cells too.
    st.columns(columns, value);
    for (const FieldDef& field : fields) {
        // Left as read when already in the field's form: a copy per text cell of every row otherwise.
        if (value->isValid() && !inStoredForm(field, *value)) {
            // The cell is assigned only once the conversion has succeeded: "abc" in an Integer
            // column throws and stays "abc", and the rest of the row is still read.
            try {
                *value = readFieldValue(field, *value);
            } catch (const EngineError&) {
                // a dynamically typed column holding another type in this row: kept as it is
            }
        }
        ++value;
    }
    return values;
}

}  // namespace vorlix::engine
