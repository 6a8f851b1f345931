#include "shell/lists/ListExports.h"

#include "engine/Dataset.h"
#include "ui/Translate.h"

namespace vorlix::shell {

namespace {

report::CsvExport textColumns(const QString& proposedName, QStringList header, QStringList fields) {
    return {proposedName, std::move(header), [fields = std::move(fields)](engine::Dataset& row) {
                QStringList line;
                for (const QString& field : fields)
                    line << report::CsvQuote(row.fieldByName(field).asString());
                return line;
            }};
}

}  // namespace

report::CsvExport listExport(const PersonListNames& names) {
    report::CsvExport layout = textColumns(
        names.proposedName, {names.numberTitle, _("Name"), _("Address"), _("Phone"), _("Contact"), _("Balance")},
        {names.numberField, names.nameField, "Address", "Phone", "Contact"});
    layout.line = [texts = layout.line](engine::Dataset& row) {
        return texts(row) << report::csvAmount(row.fieldByName("Balance"));
    };
    return layout;
}

report::CsvExport labelsExport(const PersonListNames& names) {
    return textColumns(names.proposedName,
                       {names.numberTitle, _("Contact"), names.nameTitle, _("Address line 1"), _("Address line 2"),
                        _("City"), _("Province"), _("Postal code"), _("Country")},
                       {names.numberField, "Contact", names.nameField, "AddressLine1", "AddressLine2", "City",
                        "StateProv", "ZipCode", "Country"});
}

}  // namespace vorlix::shell
