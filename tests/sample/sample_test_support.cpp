// See sample_test_support.h.
#include "sample_test_support.h"

#include "engine/Table.h"
#include "sample/SampleCompany.h"
#include "support/company/TestCompany.h"

namespace vorlix::sample::test {

// Supports the sample tests by running the generator on a company database made anew in SetUp and
// by turning tables and money values into forms that are easy to compare. Rows are copied into
// maps, so they stay usable after the table object is gone.
Rows readRows(engine::Database& db, const QString& table) {
    engine::Table t(db, table);
    t.open();
    Rows rows;
    for (t.first(); !t.eof(); t.next()) {
        QVariantMap row;
        for (int i = 0; i < t.fieldCount(); ++i)
            row.insert(t.field(i).name(), t.field(i).value());
        rows.push_back(row);
    }
    return rows;
}

engine::Currency amount(const QVariant& value) {
    // A value that already holds a Currency is taken as it is, which keeps it exact; only other
    // types go through a double.
    if (value.userType() == qMetaTypeId<engine::Currency>())
        return value.value<engine::Currency>();
    return engine::Currency::fromDouble(value.toDouble());
}

engine::Currency sum(const Rows& rows, const char* field) {
    engine::Currency total;
    for (const QVariantMap& row : rows)
        total += amount(row.value(field));
    return total;
}

engine::Currency money(const char* text) {
    engine::Currency c;
    // A text that cannot be read fails the test but does not stop it, and c is still returned.
    EXPECT_TRUE(engine::Currency::parse(QString::fromLatin1(text), &c)) << text;
    return c;
}

void SampleCompanyTest::SetUp() {
    company_ = std::make_unique<vorlix::test::TestDatabase>(engine::Backend::SQLite,
                                                            &vorlix::test::companyTablesTemplate());
}

void SampleCompanyTest::generate(const QString& country, const QDate& today) {
    SampleCompany(db(), country).CreateSampleData(today);
}

}  // namespace vorlix::sample::test
