// Conversion of any value to the stored form of a field type: the one place
// where String(n) is cut to n, "" becomes Null and Currency is rounded to four
// decimals, used for values written by the program and values read back.
#pragma once

#include "../Currency.h"
#include "../TableDef.h"

#include <QVariant>

namespace vorlix::engine {

// Null stays Null. A value that cannot be read as the type throws InvalidState
// naming the field ("'abc' is not a valid Integer value for field 'Qty'").
QVariant toFieldValue(const FieldDef& def, const QVariant& value);

// `x` itself; NaN and the infinities, which SQLite would store as Null and the
// server as they are, throw EngineError(ValueOutOfRange).
double finiteNumber(double x);

// Throws the InvalidState error above for `value` in a field of `def`.
[[noreturn]] void throwInvalidValue(const FieldDef& def, const QVariant& value);

// `x` is finite and within what a Currency holds.
bool fitsCurrency(double x);

// A value read from the backend in the stored form of the field: the backends
// read columns of company tables in their field's type already, so only values
// of another type (memory tables made by SQL, expressions) are converted.
QVariant readFieldValue(const FieldDef& def, QVariant value);
// A value (not Null) that readFieldValue would give back unchanged; inline, as
// it is asked for every cell of every row read.
inline bool inStoredForm(const FieldDef& field, const QVariant& value) {
    switch (field.type) {
        case FieldType::Smallint:
        case FieldType::Integer:
        case FieldType::AutoInc:
            return value.typeId() == QMetaType::LongLong;
        case FieldType::Float:
            return value.typeId() == QMetaType::Double;
        case FieldType::Boolean:
            return value.typeId() == QMetaType::Bool;
        case FieldType::Date:
            return value.typeId() == QMetaType::QDate;
        case FieldType::Currency:
            return value.userType() == qMetaTypeId<Currency>();
        case FieldType::String:
        case FieldType::Memo:
            if (value.typeId() == QMetaType::QString) {
                const auto* text = static_cast<const QString*>(value.constData());
                return !text->isEmpty() &&
                       (field.type == FieldType::Memo || field.size <= 0 || text->size() <= field.size);
            }
            return false;
        default:
            return false;
    }
}


// The Currency held by a variant that is a Currency, a number or decimal text.
Currency variantToCurrency(const QVariant& value);

}  // namespace vorlix::engine
