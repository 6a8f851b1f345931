/*
 * Describes the sales history as comma-separated text: a file title, the column headings and a
 * function that turns the dataset's current row into cells. The exporter is handed that function
 * and calls it with a positioned row, so nothing here moves through the dataset.
 */
#include "sales/history/SalesHistoryExport.h"

#include "engine/Dataset.h"
#include "engine/DisplayFormat.h"
#include "shell/Globals.h"
#include "ui/language/Translate.h"

namespace vorlix::sales {

namespace {

// Reads the calculated fields as well as the stored ones, so amounts come out as the grid shows
// them, rounded per line.
QStringList historyLine(engine::Dataset& row) {
    const auto text = [&row](const char* field) {
        return report::CsvQuote(row.fieldByName(field).asString());
    };
    const auto number = [&row](const char* field) { return report::csvNumber(row.fieldByName(field)); };
    const auto money = [&row](const char* field) { return report::csvAmount(row.fieldByName(field)); };
    // A null date leaves the cell empty but keeps its place, so later cells stay under their
    // headings.
    const engine::Field& date = row.fieldByName("InvoiceDate");
    return {report::csvInteger(row.fieldByName("GLYear")),
            report::csvInteger(row.fieldByName("GLPeriod")),
            date.isNull() ? QString() : engine::formatDate(date.asDate(), shell::ShortDateFormat),
            text("InvoiceNo"),
            text("CustomerName"),
            text("ItemNo"),
            text("ItemDescription"),
            number("Quantity"),
            money("UnitPrice"),
            money("ExtAmount"),
            money("Domestic"),
            number("ExchangeRate"),
            money("UnitCost"),
            money("Profit"),
            text("FullName")};
}

}  // namespace

report::CsvExport salesHistoryCsvExport() {
    // The headings pair with the cells of historyLine by position; a column added or moved in one
    // list has to change in the other.
    return {_("SalesHistory"),
            {_("GLYear"), _("Period"), _("Date"), _("Invoice no."), _("Customer"), _("Item no."),
             _("Description"), _("Quantity"), _("Unit Price"), _("Amount"), _("Domestic"), _("Exchange Rate"),
             _("Unit Cost"), _("Profit"), _("Salesman")},
            historyLine};
}

}  // namespace vorlix::sales
