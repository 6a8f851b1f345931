// Posting the sample company's vouchers (needs vorlix_sample linked into ledger_tests).
#include "ledger/vouchers/posting/JVPosting.h"
#include "../posting_fixture.h"
#include "sample/SampleCompany.h"

namespace vorlix::test {
namespace {

using ledger::JVPosting;

class JVPostingSampleTest : public PostingTest {
protected:
    // The locks must be held before the run starts, so lockTables() comes first. The result is the
    // number of vouchers posted, not of lines.
    int postAll() {
        JVPosting posting(db());
        EXPECT_TRUE(posting.lockTables());
        return posting.postAll();
    }
};

TEST_P(JVPostingSampleTest, SampleCompanyVouchersPostIntoBalancedTotals) {
    sample::SampleCompany(db(), "United States").CreateSampleData(QDate(2026, 1, 15));
    EXPECT_EQ(JVPosting::unpostedCount(db()), 34);
    EXPECT_EQ(postAll(), 34);
    EXPECT_EQ(JVPosting::unpostedCount(db()), 0);
    // One history row per line, two for the lines of auto-reversing vouchers.
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLHist"),
              count("SELECT COUNT(*) FROM JVDet") +
                  count("SELECT COUNT(*) FROM JVDet D INNER JOIN JV ON JV.JVID = D.JVID WHERE JV.AutoReverse = true"));
    // GLActual keeps one amount column per period, Amount1 to Amount12. Debits and credits cancel
    // out, so the sum over the accounts must be zero in each column. Grouping by year matters
    // because an auto-reversal can land in the next year and has to balance there by itself.
    for (int p = 1; p <= 12; ++p) {
        engine::Query q(db());
        q.sql = {QString("SELECT GLYear, SUM(Amount%1) AS Total FROM GLActual GROUP BY GLYear").arg(p)};
        q.open();
        for (q.first(); !q.eof(); q.next())
            EXPECT_EQ(q.fieldByName("Total").asCurrency(), engine::Currency()) << "period " << p;
    }
}

VORLIX_POSTING_BACKENDS(JVPostingSampleTest);

}  // namespace
}  // namespace vorlix::test
