#include "SqliteValues.h"

#include "../Currency.h"
#include "../internal/FieldValue.h"

#include <sqlite3.h>
#include <QDate>

namespace vorlix::engine::sqlite {

namespace {

// 'yyyy-mm-dd' read without QDate's general parser: dates are read for every
// row of every page.
QVariant isoDate(sqlite3_stmt* stmt, int i) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
    const int n = sqlite3_column_bytes(stmt, i);
    auto digits = [t](int from, int count) {
        int v = 0;
        for (int k = from; k < from + count; ++k) {
            if (t[k] < '0' || t[k] > '9')
                return -1;
            v = v * 10 + (t[k] - '0');
        }
        return v;
    };
    if (t != nullptr && n >= 10 && t[4] == '-' && t[7] == '-') {
        const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
        if (y >= 0 && m >= 0 && d >= 0)
            return QDate(y, m, d);
    }
    return QDate::fromString(QString::fromUtf8(t, n), Qt::ISODate);
}


int bindText(sqlite3_stmt* stmt, int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return sqlite3_bind_text64(stmt, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

QString columnText(sqlite3_stmt* stmt, int i) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt, i));
}

QByteArray columnBlob(sqlite3_stmt* stmt, int i) {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, i));
    return QByteArray(data, sqlite3_column_bytes(stmt, i));
}

QVariant naturalValue(sqlite3_stmt* stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
        case SQLITE_INTEGER:
            return qint64(sqlite3_column_int64(stmt, i));
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt, i);
        case SQLITE_BLOB:
            return columnBlob(stmt, i);
        default:
            return columnText(stmt, i);
    }
}

}  // namespace

int bindValue(sqlite3_stmt* stmt, int index, const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return sqlite3_bind_null(stmt, index);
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
            return d.isValid() ? bindText(stmt, index, d.toString(Qt::ISODate))
                               : sqlite3_bind_null(stmt, index);
        }
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            return sqlite3_bind_blob64(stmt, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
        }
        default:
            return bindText(stmt, index, value.toString());
    }
}

QVariant readValue(sqlite3_stmt* stmt, int i, std::optional<FieldType> type) {
    if (sqlite3_column_type(stmt, i) == SQLITE_NULL)
        return {};
    if (!type)
        return naturalValue(stmt, i);
    switch (*type) {
        case FieldType::String:
        case FieldType::Memo:
            return columnText(stmt, i);
        case FieldType::Smallint:
        case FieldType::Integer:
        case FieldType::AutoInc:
            return qint64(sqlite3_column_int64(stmt, i));
        case FieldType::Boolean:
            return sqlite3_column_int64(stmt, i) != 0;
        case FieldType::Float:
            return sqlite3_column_double(stmt, i);
        case FieldType::Currency:
            return QVariant::fromValue(Currency::fromDouble(sqlite3_column_double(stmt, i)));
        case FieldType::Date:
            return isoDate(stmt, i);
        case FieldType::Graphic:
            return columnBlob(stmt, i);
    }
    return naturalValue(stmt, i);
}

}  // namespace vorlix::engine::sqlite
