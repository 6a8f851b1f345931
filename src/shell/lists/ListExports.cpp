/*
 * Builds the column layouts from which the list exports are written; no row is exported here. Both
 * layouts come from textColumns, which pairs a header with a function turning one dataset row into
 * quoted texts. listExport then wraps that function to append a balance it has read beforehand.
 */
#include "shell/lists/ListExports.h"

#include "engine/Dataset.h"
#include "engine/Query.h"

#include <QHash>
#include <memory>
#include "ui/language/Translate.h"

namespace vorlix::shell {

namespace {

// Header and fields are matched by position only, so both lists must keep the same order. The
// field names are moved into the returned function because it runs later, once per row, when the
// arguments are gone.
report::CsvExport textColumns(const QString& proposedName, QStringList header, QStringList fields) {
    return {proposedName, std::move(header), [fields = std::move(fields)](engine::Dataset& row) {
                QStringList line;
                for (const QString& field : fields)
                    line << report::CsvQuote(row.fieldByName(field).asString());
                return line;
            }};
}

}  // namespace

report::CsvExport listExport(engine::Database& db, const PersonListNames& names) {
    // Shared ownership keeps the map alive after this function returns, for as long as the
    // layout's line function or a copy of it exists.
    auto balances = std::make_shared<QHash<qint64, QString>>();
    engine::Query query(db);
    query.setSql(QStringLiteral("SELECT %1, Balance FROM %2").arg(names.idField, names.balanceTable));
    engine::SequentialRead wholeSet(query);  // one cursor, not a page read again from the start each time
    query.open();
    for (query.first(); !query.eof(); query.next())
        balances->insert(query.field(0).asInteger(), report::csvAmount(query.field(1)));
    report::CsvExport layout =
        textColumns(names.proposedName,
                    {names.numberTitle, _("Name"), _("Address"), _("Phone"), _("Contact"), _("Balance")},
                    {names.numberField, names.nameField, "Address", "Phone", "Contact"});
    // The capture copies the old five-text function before the assignment replaces it, so the new
    // one calls the old and adds the sixth value, under "Balance". A party without a balance row
    // gets an empty text, as value() answers a default QString for an unknown id.
    layout.line = [texts = layout.line, balances, idField = QString(names.idField)](engine::Dataset& row) {
        return texts(row) << balances->value(row.fieldByName(idField).asInteger());
    };
    return layout;
}

report::CsvExport labelsExport(const PersonListNames& names) {
    return textColumns(names.proposedName,
                       {names.numberTitle, _("Contact"), names.nameTitle, _("Address line 1"),
                        _("Address line 2"), _("City"), _("Province"), _("Postal code"), _("Country")},
                       {names.numberField, "Contact", names.nameField, "AddressLine1", "AddressLine2", "City",
                        "StateProv", "ZipCode", "Country"});
}

}  // namespace vorlix::shell
