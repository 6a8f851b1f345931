// Vendor numbers and ids from "VendCtl.DAT": the counters' restarts, the row
// made for an empty control table, and the question when another workstation
// holds it.
#include "payables/VendorNumbering.h"
#include "payables_fixture.h"

namespace vorlix::payables {
namespace {

using test::PayablesTest;

// Takes vendor numbers from the control table and reads the counters back to see what the next
// caller would get. Each successful call returns a number and an id and leaves both counters one
// higher. The counters are set up and read through the shared numbering helpers, which are told
// the table and column names by kVendCtl.
class VendorNumbering : public PayablesTest {
  protected:
    static constexpr test::CounterRow kVendCtl{"VendCtl", "NextVendorNo", "NextVendorID"};
    std::pair<qint64, qint64> counters() { return numberingCounters(kVendCtl); }
};

// With no row to read, the call starts at 1001 and 10000, then leaves a row that holds 1002 and
// 10001.
TEST_P(VendorNumbering, EmptyControlTableGivesTheFirstNumbersAndItsRow) {
    const auto first = takeVendorNumbers(db());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->vendorNo, "1001");
    EXPECT_EQ(first->vendorId, 10000);
    EXPECT_EQ(counters(), std::make_pair(qint64(1002), qint64(10001)));
}

TEST_P(VendorNumbering, NumberRestartsOutsideItsRangeAndIdStartsFromZero) {
    for (const test::NumberingCase& c : test::kNumberingCases) {
        setNumbering(kVendCtl, c.nextNo, c.nextId);
        const auto numbers = takeVendorNumbers(db());
        ASSERT_TRUE(numbers);
        EXPECT_EQ(numbers->vendorNo, c.number) << c.nextNo;
        EXPECT_EQ(numbers->vendorId, c.id);
        // The counter continues from the number actually given, not from the stored one, so a
        // restart is also saved.
        EXPECT_EQ(counters(), std::make_pair(numbers->vendorNo.toLongLong() + 1, c.id + 1));
    }
}

TEST_P(VendorNumbering, TableHeldElsewhereAsksRetryOrCancel) {
    // The table is held through a second connection, as another workstation would hold it;
    // exclusive has to be set before open().
    engine::Table held(company.server().openAnother(), "VendCtl.DAT");
    held.exclusive = true;
    held.open();
    // Retry leads to a second attempt and the same question, and Cancel then ends the call without
    // numbers, hence two equal lines in the log.
    company.dialogs().answer(ui::Answer::Retry).answer(ui::Answer::Cancel);
    EXPECT_FALSE(takeVendorNumbers(db()));
    const QString question =
        "retryCancel: Unable to open Vendor Control table exclusively...\nPlease try again later.";
    EXPECT_EQ(company.dialogs().log(), QStringList({question, question}));
    held.close();
    // Once the other connection lets go, the same call succeeds without a question.
    EXPECT_TRUE(takeVendorNumbers(db()));
}

VORLIX_BOTH_BACKENDS(VendorNumbering);

}  // namespace
}  // namespace vorlix::payables
