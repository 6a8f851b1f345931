// The JV find searches over the list's voucher table: by number and period,
// and the find-next searches that walk the list in its order and filter.
#include "../jv_list_fixture.h"

#include "ledger/vouchers/list/JVFinder.h"

namespace vorlix::ledger {
namespace {

using test::JVListFixture;
using test::VoucherRow;

class JVFind : public ::testing::Test, public JVListFixture {
protected:
    // In the order of PeriodJVNumber the vouchers run 1, 2, 3, 4. Numbers 1001 and 1002 occur in
    // both periods, voucher 3 is the posted one, and voucher 4 has no lines, so searches over
    // lines cannot reach it.
    void SetUp() override {
        addVoucher({1, 2024, 1, 1001, "GL", "JV", {2024, 1, 31}, "Depreciation January", 100});
        addLine(1, 1, 5000, 100, "Equipment");
        addLine(1, 2, 1500, -100);
        addVoucher({2, 2024, 1, 1002, "GL", "JV", {2024, 1, 31}, "Rent", 250});
        addLine(2, 1, 5100, 250, "Office A123456");
        addLine(2, 2, 1000, -250);
        addVoucher({3, 2024, 2, 1001, "GL", "JV", {2024, 2, 29}, "DEPR February", 100, true});
        addLine(3, 1, 5000, 100);
        addLine(3, 2, 1500, -100);
        addVoucher({4, 2024, 2, 1002, "AP", "Inv", {2024, 2, 10}, "Crédito depr", 80});
        tblJV.setIndexName("PeriodJVNumber");
        tblJV.open();
        tblJVDet.open();
    }
    qint64 current() { return tblJV.fieldByName("JVID").asInteger(); }
    // Returns the message of a refused search, or an empty string when it succeeded, so an
    // unexpected hit shows up as a text that differs.
    QString refusal(const std::function<void()>& search) {
        try {
            search();
        } catch (const std::runtime_error& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }

    engine::Table tblJV{db(), "JV"};
    engine::Table tblJVDet{db(), "JVDet"};
    // Declared after the two tables because members are built in this order and the finder is
    // given both.
    JVFinder finder{tblJV, tblJVDet};
};

TEST_F(JVFind, NumberWithAndWithoutPeriod) {
    finder.findNumber("1002", 2, 2024, "02/2024");
    EXPECT_EQ(current(), 4);
    // Period and year 0 search all periods. Both 1 and 3 have number 1001, and 1 comes first.
    finder.findNumber("1001", 0, 0, "");
    EXPECT_EQ(current(), 1);  // the first in the list's order
    EXPECT_EQ(refusal([&] { finder.findNumber("1005", 2, 2024, "02/2024"); }),
              "JV '1005' not found in period '02/2024'");
    EXPECT_EQ(refusal([&] { finder.findNumber("77", 0, 0, ""); }), "JV '77' not found");
    // The refused searches left the list on the voucher it stood on.
    EXPECT_EQ(current(), 1);
}

TEST_F(JVFind, DescriptionVisitsEveryMatchThenReportsNoMoreAndReturns) {
    // Starts on voucher 2 to show that a new text is searched from the first voucher and not from
    // the current one: the first hit is 1.
    tblJV.locate({"JVID"}, {2});
    QList<qint64> visited;
    for (int i = 0; i < 3; ++i) {
        finder.findDescription("depr");
        visited << current();
    }
    EXPECT_EQ(visited, (QList<qint64>{1, 3, 4}));
    EXPECT_EQ(refusal([&] { finder.findDescription("depr"); }), "No more JVs with 'depr' in description found");
    EXPECT_EQ(current(), 4);  // where that last search began
    finder.findDescription("depr");
    EXPECT_EQ(current(), 1);  // starts again at the first voucher
    // Accented letters compare exactly.
    EXPECT_EQ(refusal([&] { finder.findDescription("CRÉDITO"); }), "No JVs with 'CRÉDITO' in description found");
    EXPECT_EQ(current(), 1);
}

TEST_F(JVFind, ChangingTheTextRestartsAtTheFirstVoucher) {
    finder.findDescription("depr");
    finder.findDescription("depr");
    EXPECT_EQ(current(), 3);
    // Going on from voucher 3 would find nothing, as only voucher 1 contains this text.
    finder.findDescription("Depreciation");
    EXPECT_EQ(current(), 1);
}

TEST_F(JVFind, VouchersOutsideTheFilterAreNeverFound) {
    tblJV.setFilter("(Posted = false)");
    tblJV.setFiltered(true);
    finder.findDescription("depr");
    finder.findDescription("depr");
    // Voucher 3 matches the text but is posted, so the second hit skips it and lands on 4. It is
    // also the one with number 1001 in February, hence the refusal below.
    EXPECT_EQ(current(), 4);
    EXPECT_EQ(refusal([&] { finder.findNumber("1001", 2, 2024, "02/2024"); }),
              "JV '1001' not found in period '02/2024'");
}

TEST_F(JVFind, LineDescriptionAndAmountRanges) {
    // The text may stand anywhere in the line's description: here it is inside "Office A123456".
    finder.findLineDescription("1234");
    EXPECT_EQ(current(), 2);
    const auto c = [](double v) { return engine::Currency::fromDouble(v); };
    // A bound of 0 leaves that side open, so this asks for debits of 200 or more and finds the 250
    // of voucher 2.
    finder.findDebit(c(200), c(0), "200.00", "");
    EXPECT_EQ(current(), 2);
    finder.findDebit(c(0), c(150), "", "150.00");
    EXPECT_EQ(current(), 1);
    // The same bounds again go on to the next match. Voucher 2 is passed over although it has a
    // line of -250, so credit lines do not count as debits below 150.
    finder.findDebit(c(0), c(150), "", "150.00");
    EXPECT_EQ(current(), 3);
    EXPECT_EQ(refusal([&] { finder.findDebit(c(0), c(150), "", "150.00"); }), "No more JVs with Debit to '150.00' hallado");
    // Credit lines compare as positive amounts.
    finder.findCredit(c(200), c(300), "200.00", "300.00");
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(refusal([&] { finder.findCredit(c(1000), c(0), "1,000.00", ""); }),
              "No JVs with Credit desde '1,000.00' hallado");
}

TEST(JVFindBounds, AmountBoundsAreRefusedOutsideTheirRange) {
    // Text that is no number gives zero, which the finder takes as no bound, so it is not an
    // error.
    EXPECT_EQ(findAmountBound("abc", "x"), engine::Currency());
    // Amounts keep four decimals, so 12.34567 is rounded to 12.3457.
    EXPECT_EQ(findAmountBound("12.34567", "x"), engine::Currency::fromDouble(12.3457));
    EXPECT_EQ(findAmountBound("100000000", "x"), engine::Currency::fromDouble(100000000));
    try {
        findAmountBound("100000001", "Débito Desde debe estar entre 0 y ");
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        // The message is the caller's text followed by the upper limit, which is itself still
        // accepted, as checked above.
        EXPECT_EQ(QString::fromUtf8(e.what()), "Débito Desde debe estar entre 0 y 100,000,000.00");
    }
    EXPECT_THROW(findAmountBound("-1", "x"), std::runtime_error);
    // "nan" passed both comparisons and became -922,337,203,685,477.5808.
    for (const char* notANumber : {"nan", "NaN", "inf", "-inf"}) {
        try {
            findAmountBound(notANumber, "Crédito Hasta debe estar entre 0 y ");
            // ADD_FAILURE records the failure and goes on, so the remaining texts are still tried;
            // FAIL would leave the test at the first.
            ADD_FAILURE() << notANumber << " accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), "Crédito Hasta debe estar entre 0 y 100,000,000.00") << notANumber;
        }
    }
}

}  // namespace
}  // namespace vorlix::ledger
