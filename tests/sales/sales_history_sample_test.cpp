// The sales history statement over the sample company's posted invoices, on
// both backends: every order reads the same lines as a plain count, the
// limit keeps the first rows and the header-driven join finds the same lines.
#include "sales_fixture.h"

#include "sales/history/SalesHistoryQuery.h"
#include "sample/SampleCompany.h"

namespace vorlix::sales {
namespace {

class SalesHistorySample : public test::LookUpsCompanyTest {
  protected:
    SalesHistorySample() { sample::SampleCompany(db(), "United States").CreateSampleData(QDate(2026, 1, 15)); }
    qint64 count(const QString& sql) {
        engine::Query q(db());
        q.setSql(sql);
        q.open();
        return q.field(0).asInteger();
    }
};

TEST_P(SalesHistorySample, EveryOrderReadsThePostedSalesLines) {
    const qint64 lines = count(
        "SELECT COUNT(*) FROM ARInvDet D INNER JOIN ARInv I ON D.ARInvoiceID = I.ARInvoiceID "
        "LEFT OUTER JOIN Item It ON D.ItemID = It.ItemID LEFT OUTER JOIN ItemType Ity ON Ity.ItemTypeID = "
        "It.ItemTypeID WHERE I.Posted = true AND COALESCE(Ity.NonSales, false) = false");
    ASSERT_GT(lines, 0);
    engine::Query q(db());
    SalesHistoryQuery::prepare(q, "dd MMM yyyy");
    q.sql[SalesHistoryQuery::kTopLine] = SalesHistoryQuery::topLine(5);
    for (int sort = 0; sort < 22; ++sort) {
        q.close();
        q.sql[SalesHistoryQuery::kOrderLine] = SalesHistoryQuery::sorts()[sort].orderBy;
        q.open();
        EXPECT_EQ(q.recordCount(), lines) << SalesHistoryQuery::sorts()[sort].name;
    }
    q.close();
    q.sql[SalesHistoryQuery::kTopLine] = "TOP 3";
    q.open();
    EXPECT_EQ(q.recordCount(), std::min<qint64>(3, lines));

    // A year drives the join from the invoices and reads the same lines.
    const qint64 year = count("SELECT MAX(GLYear) FROM ARInv WHERE Posted = true");
    SalesSelection s;
    s.year = int(year);
    q.sql[SalesHistoryQuery::kTopLine] = SalesHistoryQuery::topLine(5);
    SalesHistoryQuery::apply(q, s);
    q.open();
    EXPECT_EQ(q.recordCount(),
              count(QString("SELECT COUNT(*) FROM ARInvDet D INNER JOIN ARInv I ON D.ARInvoiceID = I.ARInvoiceID "
                            "LEFT OUTER JOIN Item It ON D.ItemID = It.ItemID LEFT OUTER JOIN ItemType Ity ON "
                            "Ity.ItemTypeID = It.ItemTypeID WHERE I.Posted = true AND "
                            "COALESCE(Ity.NonSales, false) = false AND I.GLYear = %1")
                        .arg(year)));
}

VORLIX_BOTH_BACKENDS(SalesHistorySample);

}  // namespace
}  // namespace vorlix::sales
