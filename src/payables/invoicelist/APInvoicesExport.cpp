// The AP invoice list's export: see APInvoicesExport.h.
#include "payables/invoicelist/APInvoicesExport.h"

#include "engine/Dataset.h"
#include "engine/DisplayFormat.h"
#include "engine/Field.h"
#include "shell/Globals.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

namespace {

// Turns list rows into comma-separated lines, reading the dataset's fields as they are displayed.
// invoiceLine is handed over as the function that makes the line for a row, next to the file title
// and the column titles. Its values and those titles are matched by position only, so a change to
// one list needs the same change in the other.
QStringList invoiceLine(engine::Dataset& row) {
    const auto quoted = [&row](const char* field) {
        return report::CsvQuote(row.fieldByName(field).asString());
    };
    // Amounts go out in their display format, so -1234.5 is written with parentheses; a null
    // amount leaves the field empty, without quotes.
    const auto shown = [&row](const char* field) {
        const engine::Field& f = row.fieldByName(field);
        return f.isNull() ? QString() : report::CsvQuote(f.displayText());
    };
    // Dates use the program's short date format and are not quoted; a missing date gives an empty
    // field.
    const auto date = [&row](const char* field) {
        const engine::Field& f = row.fieldByName(field);
        return f.isNull() ? QString() : engine::formatDate(f.asDate(), shell::ShortDateFormat);
    };
    return {report::csvInteger(row.fieldByName("GLYear")),
            report::csvInteger(row.fieldByName("GLPeriod")),
            date("InvoiceDate"),
            report::csvInteger(row.fieldByName("Age")),
            date("DueDate"),
            quoted("VendorNo"),
            quoted("VendorName"),
            quoted("InvoiceNo"),
            quoted("Description"),
            shown("InvoiceAmount"),
            shown("Owing"),
            row.fieldByName("Posted").isNull() ? QString() : row.fieldByName("Posted").displayText()};
}

}  // namespace

// The twelve titles stand in the order of the twelve values in invoiceLine.
report::CsvExport apInvoicesCsvExport() {
    return {_("APInvoices"),
            {_("GLYear"), _("Period"), _("Date"), _("Age"), _("Due"), _("Vendor no."), _("Name"),
             _("Invoice no."), _("Description"), _("Amount"), _("Owing"), _("Posted")},
            invoiceLine};
}

}  // namespace vorlix::payables
