/*
 * Runs a grouped report over a real SQLite query and compares the whole printed page as text. Rows
 * are inserted into a small table, read back in customer order and handed to the report through
 * DatasetReportData, and the generator then prints detail rows and a footer for each customer.
 * Query, data adapter and report refer to one another, so they must all live until the run is
 * over.
 */
#include "engine/Query.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportGenerator.h"
#include "report/engine/ReportSum.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace vorlix::report {
namespace {

// A grouped report over a real query: group footers must show their group's
// last row although the query has already moved on to read the next group.
TEST(DatasetReportDataTest, GroupsOverAQueryShowEachGroupsOwnRows) {
    test::TestDatabase company(engine::Backend::SQLite);
    engine::TableDef sale;
    sale.name = "Sale";
    company.db().createTable(sale.str("Customer", 20).add("Amount", engine::FieldType::Currency));
    engine::Query insert(company.db());
    insert.setSql("INSERT INTO Sale (Customer, Amount) VALUES (:c, :a)");
    for (const auto& [customer, amount] : {std::pair{"Ann", 1.5}, {"Ann", 2.25}, {"Bob", 10.0}}) {
        insert.setParam("c", customer);
        insert.setParam("a", amount);
        insert.execSql();
    }
    engine::Query sales(company.db());
    // A group ends where the customer changes from one row to the next, so the rows must come
    // sorted by customer; unsorted, Ann could get two footers.
    sales.setSql("SELECT Customer, Amount FROM Sale ORDER BY Customer, Amount");
    sales.open();
    DatasetReportData rows(sales);

    Report report;
    report.data = &rows;
    ReportGroup& group = report.addGroupOnField("Customer");
    report.detail.heightMm = 5;
    report.detail.add<ReportDataField>(QRectF(0, 0, 30, 5), "Amount", "0.00");
    group.footer.heightMm = 5;
    group.footer.add<ReportDataField>(QRectF(0, 0, 30, 5), "Customer");
    group.footer.add<ReportSum>(QRectF(40, 0, 30, 5), "Amount", "0.00");

    ReportGenerator generator(report);
    generator.run();
    // Elements side by side are joined with " | ". Ann's footer has her own name and 1.50 + 2.25 =
    // 3.75, and Bob's 10.00 shows that the sum started again from zero.
    EXPECT_EQ(generator.document().pageText(0), "1.50\n2.25\nAnn | 3.75\n10.00\nBob | 10.00");
}

}  // namespace
}  // namespace vorlix::report
