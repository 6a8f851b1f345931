// A field of the current record: typed reading, writing through the edit
// buffer with validation, and the texts shown and typed in windows.
#include "Field.h"

#include "DisplayFormat.h"
#include "Table.h"
#include "internal/DatasetImpl.h"
#include "internal/FieldValue.h"
#include "platform/Gettext.h"

#include <QLocale>
#include <charconv>
#include <cmath>

namespace vorlix::engine {

namespace {

// Decides which types setText() reads as numbers typed in the user's locale; text for the others
// goes on to setValue() unread, dates apart.
bool isNumeric(FieldType t) {
    return t == FieldType::Smallint || t == FieldType::Integer || t == FieldType::AutoInc ||
           t == FieldType::Float || t == FieldType::Currency;
}

// The shortest text of at most 15 significant digits, as QString::number(x, 'g', 15)
// writes it, without its arbitrary-precision arithmetic where the shortest exact
// digits already fit (then rounding to 15 digits gives those very digits).
QString floatText(double x) {
    // Takes -0.0 as well, so a negative zero never shows its sign.
    if (x == 0)
        return QStringLiteral("0");
    char text[40];
    const auto shortest = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific);
    // Counts the mantissa digits, up to the exponent. 0.1 is written "1e-01" and counts one, so
    // the fast path holds; 0.1 + 0.2 is "3.0000000000000004e-01" with 17, and QString::number()
    // has to round it to "0.3".
    int digits = 0;
    for (const char* c = text; c != shortest.ptr && *c != 'e'; ++c)
        digits += *c >= '0' && *c <= '9';
    if (!std::isfinite(x) || shortest.ec != std::errc() || digits > 15)
        return QString::number(x, 'g', 15);
    const auto general = std::to_chars(text, text + sizeof text, x, std::chars_format::general, 15);
    return QString::fromLatin1(text, general.ptr - text);
}

// An amount typed in the user's locale, read digit for digit: through a double
// a sixteenth digit would be changed instead of refused.
Currency exactAmount(const QString& localeText) {
    // Called only once QLocale has accepted the same text as a number, so the fallback below never
    // sees text that is no number at all.
    const QLocale locale;
    QString plain = localeText;
    // Group separators must go before the decimal point is replaced. In a locale writing
    // "1.234,56" this gives "1234,56" and then "1234.56"; the other way round, both points would
    // be removed and the amount would become 123456.
    plain.remove(locale.groupSeparator()).replace(locale.decimalPoint(), QStringLiteral("."));
    Currency amount;
    if (!Currency::parse(plain, &amount))
        amount = Currency::fromDouble(locale.toDouble(localeText));  // exponent forms
    amount.checkStorable();
    return amount;
}

}  // namespace

// displayLabel copies the name out of def before def is moved into def_. Members are initialised
// in the order the class declares them, so displayLabel has to stay declared ahead of def_.
Field::Field(Dataset& owner, FieldDef def, FieldKind kind, int index)
    : displayLabel(def.name), owner_(owner), def_(std::move(def)), kind_(kind), index_(index) {}

bool Field::isNull() const {
    return value().isNull();
}

// Reads the value from where its kind keeps it: the edit buffer or current row for data,
// calcValues for calculated fields, another table for lookups. An invalid QVariant, which counts
// as Null, stands for whatever cannot be found, so callers need no check for a closed dataset or a
// missing row.
QVariant Field::value() const {
    auto& d = *owner_.impl_;
    switch (kind_) {
        case FieldKind::Data: {
            // While editing, the buffer hides the stored row, so handlers and windows see values
            // that are not posted yet.
            if (owner_.state_ == DatasetState::Edit || owner_.state_ == DatasetState::Insert)
                return index_ < d.buffer.size() ? d.buffer[index_] : QVariant();
            if (!owner_.active())
                return {};
            const auto* row = d.current(owner_);
            return row && index_ < row->values.size() ? row->values[index_] : QVariant();
        }
        case FieldKind::Calculated: {
            for (const auto& [field, calculated] : d.calcValues)
                if (field == this)
                    return calculated;
            return {};
        }
        case FieldKind::Lookup: {
            // The cast also gives nullptr for an unset lookupDataset, so an unconfigured lookup
            // reads as Null.
            auto* table = dynamic_cast<Table*>(lookupDataset);
            if (table == nullptr || !table->active())
                return {};
            const std::vector<const Field*>& keys = keyFieldsFound();
            lookupKeys_.resize(qsizetype(keys.size()));
            for (std::size_t i = 0; i < keys.size(); ++i) {
                // Goes through value() again, so a key may itself be calculated or looked up, and
                // follows the buffer during an edit.
                lookupKeys_[qsizetype(i)] = keys[i]->value();
                // A Null key finds nothing: no row to ask the server for.
                if (lookupKeys_[qsizetype(i)].isNull())
                    return {};
            }
            return table->lookup(lookupKeyFields, lookupKeys_, lookupResultField);
        }
    }
    return {};
}

// Keeps the key fields found by name, since a grid would otherwise search for them in every cell.
// They are searched for again when the generation of the owner's field index or the list of names
// differs from the one they were found under.
const std::vector<const Field*>& Field::keyFieldsFound() const {
    const quint64 generation = owner_.impl_->fieldIndex.generation();
    if (keysFound_.generation != generation || keysFound_.names != keyFields) {
        keysFound_.fields.clear();
        for (const auto& k : keyFields)
            keysFound_.fields.push_back(&owner_.fieldByName(k));
        keysFound_.names = keyFields;
        keysFound_.generation = generation;
    }
    return keysFound_.fields;
}

QString Field::asString() const {
    return textOf(value());
}

// Takes the value as an argument so that displayText() can use one it has already read. The texts
// don't depend on the locale: dates are ISO and booleans "True" or "False", forms that asDate()
// and asBoolean() read back.
QString Field::textOf(const QVariant& v) const {
    if (v.isNull())
        return {};
    switch (def_.type) {
        case FieldType::Currency:
            return variantToCurrency(v).toPlainString();
        case FieldType::Float:
            return floatText(v.toDouble());
        case FieldType::Boolean:
            return v.toBool() ? "True" : "False";
        case FieldType::Date:
            return v.toDate().toString(Qt::ISODate);
        case FieldType::Smallint:
        case FieldType::Integer:
        case FieldType::AutoInc:
            if (v.typeId() == QMetaType::LongLong)
                return QString::number(v.toLongLong());
            return v.toString();
        default:
            return v.toString();
    }
}

// Amounts and doubles are rounded to the nearest integer, so 2.6 gives 3. Null gives 0, so a
// caller that must tell them apart asks isNull().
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
    // QVariant's own conversion takes any string but "", "0" and "false" as true; here only "true"
    // counts, in any case.
    if (v.typeId() == QMetaType::QString)
        return v.toString().compare("true", Qt::CaseInsensitive) == 0;
    return v.toBool();
}

QDate Field::asDate() const {
    const QVariant v = value();
    // The first ten characters are the ISO date, so "2024-03-05 14:30:00" still reads as 5 March
    // 2024.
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
    // Calculated values are stored in any dataset state, without handlers, the modified flag or a
    // notification. Each field has at most one entry, replaced in place when it is set again.
    if (kind_ == FieldKind::Calculated) {
        QVariant calculated = toFieldValue(def_, v);
        for (auto& [field, value] : d.calcValues)
            if (field == this) {
                value = std::move(calculated);
                return;
            }
        d.calcValues.emplace_back(this, std::move(calculated));
        return;
    }
    if (owner_.state_ != DatasetState::Edit && owner_.state_ != DatasetState::Insert)
        throw EngineError(InvalidState, QString("Dataset %1 is not in edit or insert mode").arg(owner_.name));
    if (readOnly)
        throw EngineError(InvalidState, _("Field '%1' cannot be modified").arg(name()));
    // Converted before the buffer is touched, so a value refused here leaves the record as it was.
    const QVariant stored = toFieldValue(def_, v);
    const QVariant old = d.buffer[index_];
    // Stored ahead of onValidate because the handler gets only the field and reads the new value
    // through it. If it throws, the old value is put back and the record is not marked modified by
    // this call.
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
    // Comes after onChange, so that whatever the handler wrote to other fields is already in the
    // buffer.
    d.loadCurrent(owner_);
    owner_.notifyRecord(this);
}

QString Field::displayText() const {
    if (onGetText)
        return onGetText(*this, true);
    const QVariant v = value();  // read once: a grid shows every cell through here
    if (v.isNull())
        return {};
    switch (def_.type) {
        case FieldType::Currency:
            // Without a format of its own, 1234.5 shows as 1,234.50 where the locale groups with a
            // comma and uses a decimal point.
            return formatMoney(variantToCurrency(v),
                               displayFormat.isEmpty() ? QStringLiteral("#,##0.00") : displayFormat);
        case FieldType::Float:
        case FieldType::Smallint:
        case FieldType::Integer:
        case FieldType::AutoInc:
            return displayFormat.isEmpty() ? textOf(v) : formatNumber(asFloat(), displayFormat);
        case FieldType::Date:
            return formatDate(asDate(), displayFormat);
        case FieldType::Graphic:
            return "(Graphic)";
        default:
            return textOf(v);
    }
}

QString Field::text() const {
    // The flag is false for the text to be edited and true in displayText(), so one handler can
    // serve both.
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
    // Blank input clears the field, except in String and Memo fields, where empty text is a value
    // of its own.
    if (t.isEmpty() && def_.type != FieldType::String && def_.type != FieldType::Memo)
        return clear();
    if (def_.type == FieldType::Date) {
        // The field's own format comes first, since it decides ambiguous dates: with dd/MM/yyyy,
        // "03/04/2024" is 3 April even if the locale puts the month first.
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
        // For an amount, the double has served only to check the form and range; the value is read
        // again from the text.
        if (ok && def_.type == FieldType::Currency)
            return setValue(QVariant::fromValue(exactAmount(t)));
        if (ok && def_.type == FieldType::Float)
            return setValue(number);
    }
    // Integer types arrive here even when the number was read, as does text that is no number;
    // toFieldValue() converts them. The text is passed untrimmed, so strings keep their outer
    // spaces.
    setValue(text);
}

}  // namespace vorlix::engine
