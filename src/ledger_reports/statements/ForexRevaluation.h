// Foreign-exchange revaluation of the ledger totals for one statement run: a
// copy of GLActual in the memory database whose bank, payables and receivables
// rows of years Y-1 and Y are converted to home currency with each currency's
// monthly rates, the differences going to its exchange gain or loss account.
// The company's own tables are never written.
//
//   refuseSampleCompany(db);                // before anything is made
//   makeRevaluationCopy(db);                // drop, copy, six indexes
//   revalueCopy(db, year, subAccountFilter); // the report's preparation
//   ... the preview reads and holds kRevaluedActual ...
//   dropRevaluationCopy(db);                 // after the preview, errors ignored
#pragma once

#include "ledger_reports/common/StatementRunRefused.h"

#include <QString>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger_reports {

inline constexpr const char* kRevaluedActual = "\\Memory\\GLActual";

// Throws StatementRunRefused for a company whose name begins "Sample Data".
void refuseSampleCompany(engine::Database& db);

// Throws StatementRunRefused while an open preview still reads the copy; other
// engine errors reach the caller.
void makeRevaluationCopy(engine::Database& db);

// Revalues the copy for fiscal year `year` and the year before. Rows hidden by
// `subAccountFilter` (a condition on SubAccount1ID..3ID, empty for none) are
// not found and so not revalued.
void revalueCopy(engine::Database& db, int year, const QString& subAccountFilter = {});

void dropRevaluationCopy(engine::Database& db) noexcept;

}  // namespace vorlix::ledger_reports
