/*
 * Converts between QVariant and the server's text form: toPgParam() on the way out, fromPgValue()
 * on the way back. Null is nullopt in one direction and an invalid QVariant in the other.
 * fromPgValue() and pgColumnType() choose by the same type OIDs, so a type added to one needs a
 * matching case in the other, or declared types and values drift apart.
 */
#include "PgValues.h"

#include "../Currency.h"
#include "../internal/FieldValue.h"

#include <QDate>
#include <QDateTime>

#include <charconv>
#include <cstring>

namespace vorlix::engine::postgres {

namespace {

// Type OIDs of the built-in types (pg_type.h); fixed across server versions.
enum : Oid {
    BoolOid = 16,
    ByteaOid = 17,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    Float4Oid = 700,
    Float8Oid = 701,
    DateOid = 1082,
    NumericOid = 1700,
};

// The modifier packs precision in the high 16 bits and scale in the low ones, plus 4.
// numeric(19,4) is 19 * 65536 + 4 + 4 = 1245192; taking off 4 and masking gives scale 4. A plain
// numeric has -1, and so no scale.
int numericScale(int typmod) { return typmod < 4 ? -1 : (typmod - 4) & 0xffff; }

// Only scale 4 becomes Currency. Other scales, and texts that Currency::parse refuses, are read as
// double.
QVariant numericValue(const char* text, int typmod)
{
    Currency c;
    if (numericScale(typmod) == 4 && Currency::parse(QString::fromLatin1(text), &c))
        return QVariant::fromValue(c);
    return QByteArray(text).toDouble();
}

// The server's texts of integers, floats and ISO dates, read without a
// temporary copy each: a page reads thousands of them.
QVariant integerValue(const char* text)
{
    qint64 n = 0;
    const char* end = text + std::strlen(text);
    // Requiring `at == end` rejects a text that is only partly a number, which from_chars alone
    // would accept up to the first odd character.
    if (const auto [at, error] = std::from_chars(text, end, n); error == std::errc() && at == end)
        return n;
    return QByteArray(text).toLongLong();
}

QVariant floatValue(const char* text)
{
    double x = 0;
    const char* end = text + std::strlen(text);
    if (const auto [at, error] = std::from_chars(text, end, x); error == std::errc() && at == end)
        return x;
    return QByteArray(text).toDouble();  // "Infinity" and the like
}

QVariant dateValue(const char* text)
{
    // Answers -1 at the first character that is not a digit, which the `> 0` tests below turn away
    // together with zero. "2024-03-09" gives 2024, 3 and 9.
    const auto digits = [text](int from, int count) {
        int n = 0;
        for (int i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            n = n * 10 + (text[i] - '0');
        }
        return n;
    };
    // "yyyy-mm-dd"; anything else (a year before 1 or after 9999) goes the long way.
    if (std::strlen(text) == 10 && text[4] == '-' && text[7] == '-') {
        const int year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
        if (year > 0 && month > 0 && day > 0)
            return QDate(year, month, day);
    }
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

QByteArray unescapeBytea(const char* text)
{
    size_t length = 0;
    unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &length);
    // The length is passed on because the bytes may contain zeros. The buffer belongs to libpq, so
    // it is copied here and then released with PQfreemem.
    QByteArray bytes(reinterpret_cast<const char*>(raw), qsizetype(length));
    PQfreemem(raw);
    return bytes;
}

}  // namespace

PgParam toPgParam(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    // Tested before the switch, which knows only built-in type ids and would send a Currency
    // through the default text conversion.
    if (value.metaType() == QMetaType::fromType<Currency>()) {
        const Currency amount = value.value<Currency>();
        amount.checkStorable();  // the same amounts as on SQLite, so that books move between the two
        return amount.toPlainString().toLatin1();
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        return QByteArray(value.toBool() ? "true" : "false");
    // Ids, most of what a save sends, without a text made on the way.
    case QMetaType::Int:
    case QMetaType::LongLong: {
        // The longest 64-bit value, -9223372036854775808, takes 20 characters, so it fits.
        // to_chars writes no terminator, hence the explicit length.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value.toLongLong()).ptr;
        return QByteArray(digits, end - digits);
    }
    case QMetaType::Double:
    case QMetaType::Float:
        // 17 significant digits are enough for a double to read back as exactly the same value.
        return QByteArray::number(finiteNumber(value.toDouble()), 'g', 17);
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate).toLatin1();
    case QMetaType::QDateTime:
        return value.toDateTime().toString(Qt::ISODateWithMs).toLatin1();
    case QMetaType::QByteArray:
        // The hex input form of bytea: the bytes 01 and ff become \x01ff.
        return "\\x" + value.toByteArray().toHex();
    default:
        return value.toString().toUtf8();
    }
}

std::optional<FieldType> pgColumnType(const PGresult* result, int column)
{
    switch (PQftype(result, column)) {
    case BoolOid:
        return FieldType::Boolean;
    case Int2Oid:
    case Int4Oid:
    case Int8Oid:
        return FieldType::Integer;
    case Float4Oid:
    case Float8Oid:
        return FieldType::Float;
    case NumericOid:
        // The same scale test as in numericValue(), so a column declared as Currency also yields
        // Currency values.
        return numericScale(PQfmod(result, column)) == 4 ? FieldType::Currency : FieldType::Float;
    case DateOid:
        return FieldType::Date;
    case ByteaOid:
        return FieldType::Graphic;
    default:
        // Text columns land here too, so no value means only that the type is not one listed
        // above.
        return std::nullopt;
    }
}

QVariant fromPgValue(const PGresult* result, int row, int column)
{
    // Must be asked first: PQgetvalue gives an empty string for Null, which would otherwise look
    // like an empty text or the number 0.
    if (PQgetisnull(result, row, column))
        return {};
    const char* text = PQgetvalue(result, row, column);
    switch (PQftype(result, column)) {
    case BoolOid:
        // The server writes booleans as "t" and "f".
        return text[0] == 't';
    case Int2Oid:
    case Int4Oid:
    case Int8Oid:
        return integerValue(text);
    case Float4Oid:
    case Float8Oid:
        return floatValue(text);
    case NumericOid:
        return numericValue(text, PQfmod(result, column));
    case DateOid:
        return dateValue(text);
    case ByteaOid:
        return unescapeBytea(text);
    default:
        return QString::fromUtf8(text);
    }
}

}  // namespace vorlix::engine::postgres
