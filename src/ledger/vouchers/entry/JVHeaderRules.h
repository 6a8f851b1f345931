// The rules of a voucher header in "JV.DAT" as the entry window edits it: the
// period and year that follow the date, the period and two-digit year checks,
// the values a new voucher starts with, the refusal to change a posted voucher
// and the description that names the vendor or customer of a posted one. No
// widget is involved: the window binds them to its header table.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace vorlix::engine {
class Table;
}

namespace vorlix::ledger {

struct JVNumbers;

// What OK & New keeps for the next voucher: its date, year and period.
struct JVNextStart {
    QVariant date, year, period;
};

// Sets the field events of the open header table `jv`: a date sets GLPeriod
// and GLYear by the fiscal year ending in the month of `company`'s year end;
// GLPeriod refuses a value outside 1..12; GLYear shows its last two digits
// for editing and reads two typed digits as a year, refusing anything else.
// Both tables must outlive `jv`'s events.
void bindJVHeaderRules(engine::Table& jv, engine::Table& company);

// The values of a new voucher (`jv` inserting): its numbers, today's date,
// no auto-reverse, recurring or posted mark, source "GL" and type "JV"; when
// `keep` holds the previous voucher's date, year and period, those instead.
void fillNewJVHeader(engine::Table& jv, const JVNumbers& numbers, const std::optional<JVNextStart>& keep);

// Throws std::runtime_error with the user's message when the current voucher of `jv` is posted.
void refusePostedJVChange(const engine::Table& jv);

// The description as the window shows it: a posted voucher from payables or
// receivables adds " - " + the vendor's or customer's name and number in
// brackets; any other voucher shows `description` as it is.
QString jvDescriptionWithParty(const engine::Table& jv, const QString& description);

}  // namespace vorlix::ledger
