/*
 * Carries values between QVariant and SQLite. bindValue() chooses the storage class from the
 * variant's type, while readValue() chooses the conversion from the field type and falls back to
 * the storage class when there is none. Both are written to avoid repeated lookups and
 * allocations, as they run for each value. Text and bytes are copied in both directions, so
 * neither side depends on the other's buffer.
 */
#include "SqliteValues.h"

#include "../Currency.h"
#include "../internal/FieldValue.h"

#include <sqlite3.h>
#include <QDate>

namespace vorlix::engine::sqlite {

namespace {

// 'yyyy-mm-dd' read without QDate's general parser: dates are read for every
// row of every page.
QVariant isoDate(sqlite3_value* value) {
    // The text is fetched before its length: the fetch may convert the value, and the byte count
    // must be that of the converted text.
    const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const int n = sqlite3_value_bytes(value);
    auto digits = [t](int from, int count) {
        int v = 0;
        for (int k = from; k < from + count; ++k) {
            if (t[k] < '0' || t[k] > '9')
                return -1;
            v = v * 10 + (t[k] - '0');
        }
        return v;
    };
    // The length test comes first and keeps the fixed positions inside the text. '2024-03-15'
    // yields 2024, 3 and 15; anything after the tenth byte is ignored, so a trailing time does no
    // harm.
    if (t != nullptr && n >= 10 && t[4] == '-' && t[7] == '-') {
        const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
        // -1 marks a non-digit and sends the text to the general parser. Digits that form no real
        // date, as in 2024-02-30, give an invalid QDate.
        if (y >= 0 && m >= 0 && d >= 0)
            return QDate(y, m, d);
    }
    return QDate::fromString(QString::fromUtf8(t, n), Qt::ISODate);
}


// SQLite copies the text: a short plain-ASCII one is narrowed on the stack,
// not encoded into a buffer allocated for every value bound.
int bindText(sqlite3_stmt* stmt, int index, const QString& text) {
    constexpr qsizetype kStackChars = 256;
    char ascii[kStackChars];
    if (text.size() <= kStackChars) {
        qsizetype n = 0;
        for (const QChar c : text) {
            if (c.unicode() >= 0x80)
                break;
            ascii[n++] = char(c.unicode());
        }
        // "naïve" stops at n = 2 of 5 and takes the UTF-8 path below. Empty text passes here with
        // a non-null pointer and so is bound as an empty string, not NULL.
        if (n == text.size())
            return sqlite3_bind_text64(stmt, index, ascii, sqlite3_uint64(n), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy before the call returns; the buffer is gone right after
    // it.
    return sqlite3_bind_text64(stmt, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

QString valueText(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

QByteArray valueBlob(sqlite3_value* value) {
    const auto* data = static_cast<const char*>(sqlite3_value_blob(value));
    return QByteArray(data, sqlite3_value_bytes(value));
}

// Follows the value's own storage class. readValue() has already dealt with NULL, so the default
// case is text.
QVariant naturalValue(sqlite3_value* value, int type) {
    switch (type) {
        case SQLITE_INTEGER:
            return qint64(sqlite3_value_int64(value));
        case SQLITE_FLOAT:
            return sqlite3_value_double(value);
        case SQLITE_BLOB:
            return valueBlob(value);
        default:
            return valueText(value);
    }
}

}  // namespace

int bindValue(sqlite3_stmt* stmt, int index, const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return sqlite3_bind_null(stmt, index);
    // Currency's type id is assigned at run time and cannot be a case label, so it is tested ahead
    // of the switch.
    if (value.typeId() == qMetaTypeId<Currency>()) {
        // A double holds the amount exactly only up to the storable digits.
        const Currency amount = value.value<Currency>();
        amount.checkStorable();
        return sqlite3_bind_double(stmt, index, amount.toDouble());
    }
    switch (value.typeId()) {
        case QMetaType::Bool:
            return sqlite3_bind_int(stmt, index, value.toBool() ? 1 : 0);
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return sqlite3_bind_int64(stmt, index, value.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float:
            return sqlite3_bind_double(stmt, index, finiteNumber(value.toDouble()));
        case QMetaType::QDate: {
            const QDate d = value.toDate();
            // An invalid date is stored as NULL, not as the empty text toString() would give.
            return d.isValid() ? bindText(stmt, index, d.toString(Qt::ISODate))
                               : sqlite3_bind_null(stmt, index);
        }
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            return sqlite3_bind_blob64(stmt, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
        }
        default:
            // Other types are stored in their string form.
            return bindText(stmt, index, value.toString());
    }
}

QVariant readValue(sqlite3_stmt* stmt, int i, std::optional<FieldType> type) {
    // The column's value itself: each sqlite3_column_* call would look it up again.
    sqlite3_value* value = sqlite3_column_value(stmt, i);
    // The storage class is asked for before any getter runs, because SQLite leaves it undefined
    // after a conversion.
    const int stored = sqlite3_value_type(value);
    // NULL gives an invalid QVariant whatever the field type, so an unset Boolean stays distinct
    // from false and an unset number from 0.
    if (stored == SQLITE_NULL)
        return {};
    if (!type)
        return naturalValue(value, stored);
    // The field type wins over the storage class: an integer 5 in a Float field comes back as the
    // double 5.0.
    switch (*type) {
        case FieldType::String:
        case FieldType::Memo:
            return valueText(value);
        case FieldType::Smallint:
        case FieldType::Integer:
        case FieldType::AutoInc:
            return qint64(sqlite3_value_int64(value));
        case FieldType::Boolean:
            // Any number but 0 counts as true, though bindValue() writes only 0 and 1.
            return sqlite3_value_int64(value) != 0;
        case FieldType::Float:
            return sqlite3_value_double(value);
        case FieldType::Currency:
            return QVariant::fromValue(Currency::fromDouble(sqlite3_value_double(value)));
        case FieldType::Date:
            return isoDate(value);
        case FieldType::Graphic:
            return valueBlob(value);
    }
    return naturalValue(value, stored);
}

}  // namespace vorlix::engine::sqlite
