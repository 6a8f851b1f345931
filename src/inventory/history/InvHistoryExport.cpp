/*
 * Describes the history export as a name, ten headings and a function that turns one dataset row
 * into ten cells. Headings and cells are matched by position alone, so a column added, moved or
 * removed in one list needs the same change in the other.
 */
#include "inventory/history/InvHistoryExport.h"

#include "engine/Dataset.h"
#include "engine/DisplayFormat.h"
#include "shell/Globals.h"
#include "ui/Translate.h"

namespace vorlix::inventory {

namespace {

QStringList historyLine(engine::Dataset& row) {
    // Free text goes through CsvQuote because it may hold commas or quotes; the type's text comes
    // from a short fixed set and is written as it is.
    const auto text = [&row](const char* field) {
        return report::CsvQuote(row.fieldByName(field).asString());
    };
    const engine::Field& date = row.fieldByName("TransDate");
    return {report::csvInteger(row.fieldByName("GLYear")),
            report::csvInteger(row.fieldByName("GLPeriod")),
            date.isNull() ? QString() : engine::formatDate(date.asDate(), shell::ShortDateFormat),
            text("ItemNo"),
            text("ItemDescription"),
            row.fieldByName("TypeText").asString(),
            report::csvNumber(row.fieldByName("Quantity")),
            report::csvNumber(row.fieldByName("UnitCost")),
            text("WarehouseName"),
            text("TransDescription")};
}

}  // namespace

report::CsvExport invHistoryCsvExport() {
    return {_("InventoryHistory"),
            {_("GLYear"), _("Period"), _("Date"), _("Item no."), _("Description"), _("Type"), _("Quantity"),
             _("Unit Cost"), _("Warehouse"), _("Transaction Description")},
            historyLine};
}

}  // namespace vorlix::inventory
