// Shared by the sample generator's tests: a fresh company with its 56 empty
// tables, the generator run on it, and its rows read back as maps by field name.
#pragma once

#include "engine/Currency.h"
#include "engine/Database.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QVariantMap>
#include <memory>
#include <ostream>
#include <vector>

// Readable failure messages for texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace vorlix::engine {
inline void PrintTo(const Currency& c, std::ostream* os) {
    *os << c.toPlainString().toStdString();
}
}  // namespace vorlix::engine

namespace vorlix::sample::test {

using Rows = std::vector<QVariantMap>;

// Every row of a table in the order of its primary index.
Rows readRows(engine::Database& db, const QString& table);

// The sum of a money field over rows, exact.
engine::Currency sum(const Rows& rows, const char* field);
engine::Currency amount(const QVariant& value);
engine::Currency money(const char* text);  // "57450.30"

// A new SQLite company with its empty tables; generate() fills it.
class SampleCompanyTest : public ::testing::Test {
  protected:
    void SetUp() override;
    engine::Database& db() { return company_->db(); }
    void generate(const QString& country = "United States", const QDate& today = QDate(2026, 1, 15));
    Rows rows(const QString& table) { return readRows(db(), table); }

  private:
    std::unique_ptr<vorlix::test::TestDatabase> company_;
};

}  // namespace vorlix::sample::test
