/*
 * Describes the history export as a file name, a header and a function that turns the dataset's
 * current row into one line of fields. Texts are quoted, while numbers, dates and amounts get
 * their own formatting.
 */
#include "ledger/inquiry/history/GLHistoryExport.h"

#include "engine/Dataset.h"
#include "engine/DisplayFormat.h"
#include "shell/Globals.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {

namespace {

// Fields are matched to the header in glHistoryCsvExport by position only, so a column added,
// moved or removed here needs the same change there.
QStringList historyLine(engine::Dataset& row) {
    const auto text = [&row](const char* field) { return report::CsvQuote(row.fieldByName(field).asString()); };
    const auto integer = [&row](const char* field) { return report::csvInteger(row.fieldByName(field)); };
    // A Null date becomes an empty field, which keeps the later columns in place.
    const engine::Field& date = row.fieldByName("TransDate");
    return {text("GLAccount"),
            text("SubAccount1"),
            text("SubAccount2"),
            text("SubAccount3"),
            text("AccountName"),
            text("SubAccount1Name"),
            text("SubAccount2Name"),
            text("SubAccount3Name"),
            integer("GLYear"),
            integer("GLPeriod"),
            text("SourceType"),
            integer("JVNumber"),
            date.isNull() ? QString() : engine::formatDate(date.asDate(), shell::ShortDateFormat),
            report::csvAmount(row.fieldByName("Amount")),
            text("TransDescription")};
}

}  // namespace

// The names are translated on each call, and historyLine is handed over as a function, not run
// here.
report::CsvExport glHistoryCsvExport() {
    return {_("GLHistory"),
            {_("GLAccount"), _("Sub1"), _("Sub2"), _("Sub3"), _("AccountName"), _("Sub1Name"), _("Sub2Name"),
             _("Sub3Name"), _("GLYear"), _("Period"), _("Source"), _("JV no."), _("Date"), _("Amount"),
             _("Description")},
            historyLine};
}

}  // namespace vorlix::ledger
