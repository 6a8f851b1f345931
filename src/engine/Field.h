// One field of a dataset's current record: its definition, its value with typed
// accessors, and its display rules. A Field belongs to its Dataset and lives as
// long as the dataset stays open (calculated and lookup fields until removed).
#pragma once

#include "Currency.h"
#include "TableDef.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace vorlix::engine {

class Dataset;

enum class FieldKind { Data, Calculated, Lookup };

class Field {
public:
    Field(Dataset& owner, FieldDef def, FieldKind kind, int index);

    Dataset& dataset() const { return owner_; }
    const QString& name() const { return def_.name; }
    FieldType type() const { return def_.type; }
    int size() const { return def_.size; }
    bool required() const { return def_.required; }
    FieldKind kind() const { return kind_; }
    int index() const { return index_; }

    // Reading the current record. Null reads as 0, "", false or an invalid date.
    bool isNull() const;
    QVariant value() const;  // null QVariant for Null; Currency fields hold a Currency
    QString asString() const;
    qint64 asInteger() const;
    double asFloat() const;
    Currency asCurrency() const;
    bool asBoolean() const;
    QDate asDate() const;
    QByteArray asBytes() const;

    // Writing the current record; the dataset must be in Edit or Insert state (or
    // calculating fields). Strings are cut to size() and "" is stored as Null.
    // Runs onValidate (which may throw to refuse) and then onChange.
    void setValue(const QVariant& v);
    void clear() { setValue(QVariant()); }

    // The text shown in a grid or label: onGetText when set, else the display format.
    QString displayText() const;
    // The text given to an editor, and the text typed back (onSetText when set).
    QString text() const;
    void setText(const QString& text);

    QString displayLabel;   // column caption; defaults to the field name
    QString displayFormat;  // e.g. "#,###,##0.00#;(#,###,##0.00#)" for numbers, "dd/MM/yyyy" for dates
    int displayWidth = 0;   // characters; 0 means the default for the type
    bool readOnly = false;
    bool visible = true;
    bool requiredOverride = false;  // a window may make a field required beyond the table's rule

    std::function<void(Field&)> onValidate;  // throw to refuse the new value
    std::function<void(Field&)> onChange;
    std::function<QString(const Field&, bool forDisplay)> onGetText;
    std::function<void(Field&, const QString&)> onSetText;

    // Lookup fields: value = lookupDataset's resultField where its lookupKeyFields
    // equal this dataset's keyFields.
    Dataset* lookupDataset = nullptr;
    QStringList keyFields, lookupKeyFields;
    QString lookupResultField;

private:
    QString textOf(const QVariant& v) const;  // asString of a value of this field
    // The fields named by keyFields, found again only when they or the
    // dataset's fields change: a grid asks a lookup field's value cell by cell.
    const std::vector<const Field*>& keyFieldsFound() const;
    struct KeysFound {
        QStringList names;
        quint64 generation = ~quint64(0);
        std::vector<const Field*> fields;
    };
    mutable KeysFound keysFound_;
    mutable QVariantList lookupKeys_;  // the room of the keys asked, kept from cell to cell

    Dataset& owner_;
    FieldDef def_;
    FieldKind kind_;
    int index_;
};

}  // namespace vorlix::engine
