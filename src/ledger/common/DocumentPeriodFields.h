// The period fields of a document header ("GLPeriod", "GLYear") as every
// entry window of a dated document binds them: the year typed in two digits,
// the period from 1 to 12, and both following the document's date.
#pragma once

namespace vorlix::engine {
class Table;
}

namespace vorlix::ledger {

// "GLYear" shown and typed in two digits; "GLPeriod" refused outside 1 to 12.
void bindPeriodFields(engine::Table& header);

// Each time `dateField` changes to a valid date, "GLPeriod" and "GLYear" are
// set to its fiscal period in the company's year; a cleared date leaves them.
void periodFollowsDate(engine::Table& header, const char* dateField);

}  // namespace vorlix::ledger
