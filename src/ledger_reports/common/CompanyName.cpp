/*
 * Queries the company name afresh on each call and uses the first row only, testing eof before any
 * field is read.
 */
#include "ledger_reports/common/CompanyName.h"

#include "engine/Field.h"
#include "engine/Query.h"

namespace vorlix::ledger_reports {

QString companyName(engine::Database& db) {
    engine::Query company(db);
    company.sql = {"SELECT CompanyName FROM Company"};
    company.open();
    return company.eof() ? QString() : company.fieldByName("CompanyName").asString();
}

}  // namespace vorlix::ledger_reports
