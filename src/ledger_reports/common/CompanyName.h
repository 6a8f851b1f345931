#pragma once

#include <QString>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger_reports {

// The company record's name, as the reports' titles show it; empty without a record.
QString companyName(engine::Database& db);

}  // namespace vorlix::ledger_reports
