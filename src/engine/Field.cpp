// A field of the current record: typed reading, writing through the edit
// buffer with validation, and the texts shown and typed in windows.
#include "Field.h"

#include "DisplayFormat.h"
#include "Table.h"
#include "internal/DatasetImpl.h"
#include "internal/FieldValue.h"
#include "platform/Gettext.h"

#include <QLocale>
#include <cmath>

namespace vorlix::engine {

namespace {

bool isNumeric(FieldType t) {
    return t == FieldType::Smallint || t == FieldType::Integer || t == FieldType::AutoInc ||
           t == FieldType::Float || t == FieldType::Currency;
}

// An amount typed in the user's locale, read digit for digit: through a double
// a sixteenth digit would be changed instead of refused.
Currency exactAmount(const QString& localeText) {
    const QLocale locale;
    QString plain = localeText;
    plain.remove(locale.groupSeparator()).replace(locale.decimalPoint(), QStringLiteral("."));
    Currency amount;
    if (!Currency::parse(plain, &amount))
        amount = Currency::fromDouble(locale.toDouble(localeText));  // exponent forms
    amount.checkStorable();
    return amount;
}

}  // namespace

Field::Field(Dataset& owner, FieldDef def, FieldKind kind, int index)
    : displayLabel(def.name), owner_(owner), def_(std::move(def)), kind_(kind), index_(index) {}

bool Field::isNull() const {
    return value().isNull();
}

QVariant Field::value() const {
    auto& d = *owner_.impl_;
    switch (kind_) {
        case FieldKind::Data: {
            if (owner_.state_ == DatasetState::Edit || owner_.state_ == DatasetState::Insert)
                return index_ < d.buffer.size() ? d.buffer[index_] : QVariant();
            if (!owner_.active())
                return {};
            const auto* row = d.current(owner_);
            return row && index_ < row->values.size() ? row->values[index_] : QVariant();
        }
        case FieldKind::Calculated: {
            const auto it = d.calcValues.find(this);
            return it == d.calcValues.end() ? QVariant() : it->second;
        }
        case FieldKind::Lookup: {
            auto* table = dynamic_cast<Table*>(lookupDataset);
            if (table == nullptr || !table->active())
                return {};
            QVariantList keys;
            for (const auto& k : keyFields) {
                keys << owner_.fieldByName(k).value();
                // A Null key finds nothing: no row to ask the server for.
                if (keys.back().isNull())
                    return {};
            }
            return table->lookup(lookupKeyFields, keys, lookupResultField);
        }
    }
    return {};
}

QString Field::asString() const {
    const QVariant v = value();
    if (v.isNull())
        return {};
    switch (def_.type) {
        case FieldType::Currency:
            return variantToCurrency(v).toPlainString();
        case FieldType::Float:
            return QString::number(v.toDouble(), 'g', 15);
        case FieldType::Boolean:
            return v.toBool() ? "True" : "False";
        case FieldType::Date:
            return v.toDate().toString(Qt::ISODate);
        default:
            return v.toString();
    }
}

qint64 Field::asInteger() const {
    const QVariant v = value();
    if (v.userType() == qMetaTypeId<Currency>())
        return qRound64(v.value<Currency>().toDouble());
    if (v.typeId() == QMetaType::Double)
        return qRound64(v.toDouble());
    return v.toLongLong();
}

double Field::asFloat() const {
    const QVariant v = value();
    return v.userType() == qMetaTypeId<Currency>() ? v.value<Currency>().toDouble() : v.toDouble();
}

Currency Field::asCurrency() const {
    const QVariant v = value();
    return v.isNull() ? Currency() : variantToCurrency(v);
}

bool Field::asBoolean() const {
    const QVariant v = value();
    if (v.typeId() == QMetaType::QString)
        return v.toString().compare("true", Qt::CaseInsensitive) == 0;
    return v.toBool();
}

QDate Field::asDate() const {
    const QVariant v = value();
    if (v.typeId() == QMetaType::QString)
        return QDate::fromString(v.toString().left(10), Qt::ISODate);
    return v.toDate();
}

QByteArray Field::asBytes() const {
    return value().toByteArray();
}

void Field::setValue(const QVariant& v) {
    auto& d = *owner_.impl_;
    if (kind_ == FieldKind::Lookup)
        throw EngineError(InvalidState, _("Field '%1' cannot be modified").arg(name()));
    if (kind_ == FieldKind::Calculated) {
        d.calcValues[this] = toFieldValue(def_, v);
        return;
    }
    if (owner_.state_ != DatasetState::Edit && owner_.state_ != DatasetState::Insert)
        throw EngineError(InvalidState, QString("Dataset %1 is not in edit or insert mode").arg(owner_.name));
    if (readOnly)
        throw EngineError(InvalidState, _("Field '%1' cannot be modified").arg(name()));
    const QVariant stored = toFieldValue(def_, v);
    const QVariant old = d.buffer[index_];
    d.buffer[index_] = stored;
    if (onValidate) {
        try {
            onValidate(*this);
        } catch (...) {
            d.buffer[index_] = old;
            throw;
        }
    }
    owner_.modified_ = true;
    if (onChange)
        onChange(*this);
    d.loadCurrent(owner_);
    owner_.notifyRecord(this);
}

QString Field::displayText() const {
    if (onGetText)
        return onGetText(*this, true);
    if (isNull())
        return {};
    switch (def_.type) {
        case FieldType::Currency:
            return formatNumber(asFloat(), displayFormat.isEmpty() ? QString("#,##0.00") : displayFormat);
        case FieldType::Float:
        case FieldType::Smallint:
        case FieldType::Integer:
        case FieldType::AutoInc:
            return displayFormat.isEmpty() ? asString() : formatNumber(asFloat(), displayFormat);
        case FieldType::Date:
            return formatDate(asDate(), displayFormat);
        case FieldType::Graphic:
            return "(Graphic)";
        default:
            return asString();
    }
}

QString Field::text() const {
    if (onGetText)
        return onGetText(*this, false);
    if (def_.type == FieldType::Date && !isNull())
        return formatDate(asDate(), displayFormat);
    return asString();
}

void Field::setText(const QString& text) {
    if (onSetText)
        return onSetText(*this, text);
    const QString t = text.trimmed();
    if (t.isEmpty() && def_.type != FieldType::String && def_.type != FieldType::Memo)
        return clear();
    if (def_.type == FieldType::Date) {
        QDate date = displayFormat.isEmpty() ? QDate() : QDate::fromString(t, displayFormat);
        if (!date.isValid())
            date = QDate::fromString(t, Qt::ISODate);
        if (!date.isValid())
            date = QLocale().toDate(t, QLocale::ShortFormat);
        if (!date.isValid())
            throw EngineError(InvalidState, N_("'%1' is not a valid date"), {text});
        return setValue(date);
    }
    if (isNumeric(def_.type)) {
        bool ok = false;
        const double number = QLocale().toDouble(t, &ok);
        if (ok && !(def_.type == FieldType::Currency ? fitsCurrency(number) : std::isfinite(number)))
            throwInvalidValue(def_, text);
        if (ok && def_.type == FieldType::Currency)
            return setValue(QVariant::fromValue(exactAmount(t)));
        if (ok && def_.type == FieldType::Float)
            return setValue(number);
    }
    setValue(text);
}

}  // namespace vorlix::engine
