/*
 * Describes the CSV export of the invoice list: a translated name, twelve headings and a function
 * that turns one dataset row into cells. Headings and cells match by position, so a new column
 * must go into both at the same place.
 */
#include "receivables/exports/InvoiceListExport.h"

#include "engine/Dataset.h"
#include "engine/DisplayFormat.h"
#include "shell/Globals.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

namespace {

QStringList invoiceLine(engine::Dataset& row) {
    const auto field = [&row](const char* name) -> const engine::Field& { return row.fieldByName(name); };
    // Free text goes through CsvQuote because a name or description may hold a comma, which would
    // otherwise split the cell.
    const auto text = [&field](const char* name) { return report::CsvQuote(field(name).asString()); };
    const auto flag = [&field](const char* name) { return field(name).asBoolean() ? _("Yes") : _("No"); };
    // A null date gives an empty cell and never reaches formatDate.
    const engine::Field& date = field("InvoiceDate");
    return {report::csvInteger(field("GLYear")),
            report::csvInteger(field("GLPeriod")),
            date.isNull() ? QString() : engine::formatDate(date.asDate(), shell::ShortDateFormat),
            report::csvInteger(field("Age")),
            text("CustomerNo"),
            text("CustomerName"),
            text("InvoiceNo"),
            text("Description"),
            report::csvAmount(field("InvoiceAmount")),
            report::csvAmount(field("Owing")),
            flag("Printed"),
            flag("Posted")};
}

}  // namespace

report::CsvExport invoiceListCsvExport() {
    return {_("ARInvoices"),
            {_("GLYear"), _("Period"), _("Date"), _("Age"), _("Customer no."), _("Name"), _("Invoice no."),
             _("Description"), _("Amount"), _("Owing"), _("Printed"), _("Posted")},
            invoiceLine};
}

}  // namespace vorlix::receivables
