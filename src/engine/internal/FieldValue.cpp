// Stored forms of field values (see FieldValue.h).
#include "FieldValue.h"

#include "../Currency.h"
#include "../EngineError.h"
#include "platform/Gettext.h"

#include <QDate>
#include <cmath>

namespace vorlix::engine {

[[noreturn]] void throwInvalidValue(const FieldDef& def, const QVariant& value) {
    throw EngineError(InvalidState, N_("'%1' is not a valid %2 value for field '%3'"),
                      {value.toString(), _(fieldTypeName(def.type)), def.name});
}

// NaN and the infinities fail the first test. The bound is strict: 922337203685476.5 passes,
// 922337203685477.0 does not.
bool fitsCurrency(double x) {
    // The largest whole amount an int64 of ten-thousandths holds.
    return std::isfinite(x) && std::abs(x) < 922337203685477.0;
}

namespace {

[[noreturn]] void invalid(const FieldDef& def, const QVariant& value) {
    throwInvalidValue(def, value);
}

QVariant integerValue(const FieldDef& def, const QVariant& value) {
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
        return value.toLongLong();  // the common case, without conversion look-ups
    bool ok = false;
    qint64 n = value.toLongLong(&ok);
    if (!ok && value.typeId() == QMetaType::QString) {
        // Text such as "12.0" or "1e3" is no integer literal but still names a whole number, so it
        // is read as a double.
        const double d = value.toString().trimmed().toDouble(&ok);
        // The bound stays below the int64 maximum of about 9.22e18, because casting a double
        // beyond it is undefined.
        ok = ok && std::isfinite(d) && std::abs(d) < 9.2e18;
        n = ok ? qint64(d) : 0;
        // Only whole numbers survive the round trip: "12.0" gives 12, while "12.5" becomes 12,
        // differs from 12.5 and is refused.
        ok = ok && d == double(n);
    }
    // The cast drops the decimals towards zero, so a Currency of 12.75 gives 12.
    if (!ok && value.canConvert<Currency>())
        return qint64(value.value<Currency>().toDouble());
    if (!ok)
        invalid(def, value);
    return n;
}

QVariant dateValue(const FieldDef& def, const QVariant& value) {
    if (value.typeId() == QMetaType::QDate)
        return value;
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    // Ten characters are the date part of ISO text: "2024-03-05T10:30:00" is read as "2024-03-05",
    // and whatever follows is ignored.
    const QDate d = QDate::fromString(value.toString().left(10), Qt::ISODate);
    if (!d.isValid())
        invalid(def, value);
    return d;
}

QVariant stringValue(const FieldDef& def, const QVariant& value) {
    QString s = value.userType() == qMetaTypeId<Currency>() ? value.value<Currency>().toPlainString()
                                                             : value.toString();
    // A Memo is never cut, nor is a String whose size is 0. With size 5, "abcdefg" is stored as
    // "abcde".
    if (def.type == FieldType::String && def.size > 0 && s.size() > def.size)
        s.truncate(def.size);
    return s.isEmpty() ? QVariant() : QVariant(s);
}

}  // namespace

double finiteNumber(double x) {
    if (!std::isfinite(x))
        throw EngineError(ValueOutOfRange, QString("'%1' is not a number").arg(x));
    return x;
}

Currency variantToCurrency(const QVariant& value) {
    if (value.userType() == qMetaTypeId<Currency>())
        return value.value<Currency>();
    if (value.typeId() == QMetaType::QString) {
        Currency c;
        if (Currency::parse(value.toString(), &c))
            return c;
    }
    return Currency::fromDouble(value.toDouble());
}

QVariant readFieldValue(const FieldDef& field, QVariant value) {
    if (value.isNull())
        return QVariant();
    // Runs after the Null test, since inStoredForm expects a value, and before toFieldValue, so
    // that a value already in its form skips the conversion.
    if (inStoredForm(field, value))
        return value;
    return toFieldValue(field, value);
}

QVariant toFieldValue(const FieldDef& def, const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return {};
    switch (def.type) {
        case FieldType::String:
        case FieldType::Memo:
            return stringValue(def, value);
        case FieldType::Smallint:
        case FieldType::Integer:
        case FieldType::AutoInc:
            return integerValue(def, value);
        case FieldType::Boolean:
            // Text is matched here because QVariant::toBool() takes nearly any non-empty text as
            // true: "yes" would pass there, but is refused here.
            if (value.typeId() == QMetaType::QString) {
                const QString s = value.toString().trimmed();
                if (s.compare("true", Qt::CaseInsensitive) == 0 || s == "1")
                    return true;
                if (s.compare("false", Qt::CaseInsensitive) == 0 || s == "0")
                    return false;
                invalid(def, value);
            }
            return value.toBool();
        case FieldType::Float: {
            if (value.userType() == qMetaTypeId<Currency>())
                return value.value<Currency>().toDouble();
            bool ok = false;
            const double d = value.toDouble(&ok);
            if (!ok || !std::isfinite(d))  // "nan" and "inf" read as doubles
                invalid(def, value);
            return d;
        }
        case FieldType::Currency: {
            Currency c;
            if (value.typeId() == QMetaType::QString) {
                if (!Currency::parse(value.toString(), &c))
                    invalid(def, value);
            } else {
                // The range is tested before the conversion to ten-thousandths. A value that
                // already is a Currency needs no test.
                if (value.userType() != qMetaTypeId<Currency>() && !fitsCurrency(value.toDouble()))
                    invalid(def, value);
                c = variantToCurrency(value);
            }
            return QVariant::fromValue(c);
        }
        case FieldType::Date:
            return dateValue(def, value);
        case FieldType::Graphic: {
            const QByteArray bytes = value.toByteArray();
            // Empty bytes become Null, as empty text does in stringValue.
            return bytes.isEmpty() ? QVariant() : QVariant(bytes);
        }
    }
    return value;
}

}  // namespace vorlix::engine
