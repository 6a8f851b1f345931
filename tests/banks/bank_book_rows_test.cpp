// The bank book's rows: the last lines with the running balance of all lines,
// the date format, the Payment/Deposit and Description texts, and the choice
// of bank.
#include "bank_ledger_fixture.h"
#include "banks/BankChoice.h"
#include "banks/BankLineTexts.h"
#include "banks/book/BankBookRows.h"
#include "ui/language/Translate.h"

namespace vorlix::banks {
namespace {

using test::BankLedgerTest;

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class BankBookRows : public BankLedgerTest {};

TEST_P(BankBookRows, LastRowsCarryTheBalanceOfEveryEarlierLine) {
    // 350 lines of 1.0001 over 35 days; the ten of one day come in entry order.
    for (int i = 0; i < 350; ++i)
        addLine({QDate(2021, 1, 1).addDays(34 - i / 10), "1.0001", "GL", "JV", QString("Line %1").arg(i)});
    // Belongs to account 2 and to the oldest day, so if the rows did not keep to account 1, each
    // balance checked below would be 99 too high.
    addLine({QDate(2021, 1, 1), "99", "GL", "JV", "Other account", {}, {}, 2021, 1, 2});
    const std::vector<BankBookRow> rows = bankBookRows(db(), 1, false);
    ASSERT_EQ(rows.size(), 300u);
    // The oldest day holds lines 340..349, so lines 0..49 are the newest five days.
    EXPECT_EQ(rows.front().line.description, "Line 290");
    EXPECT_EQ(rows.front().date, "06 Jan 2021");
    // The 50 lines left out still count: 51 x 1.0001 = 51.0051.
    EXPECT_EQ(rows.front().balance, engine::Currency::fromDouble(51.0051));
    EXPECT_EQ(rows.back().line.description, "Line 9");
    // All 350 lines: 350 x 1.0001 = 350.035.
    EXPECT_EQ(rows.back().balance, engine::Currency::fromDouble(350.035));
    EXPECT_TRUE(bankBookRows(db(), 3, false).empty());
}

// Vendor 9 and customer 8 have no row, so their Description is empty. The "GL" line keeps its own
// text though it carries both ids, and the "IN" line shows that a cheque text counts only for
// source "AP".
TEST_P(BankBookRows, PaymentDepositAndDescriptionTexts) {
    insert("Vendor", {{"VendorID", 4}, {"VendorNo", "V01"}, {"VendorName", "Paper Co"}});
    insert("Customer", {{"CustomerID", 5}, {"CustomerNo", "C07"}, {"CustomerName", "Ann Lee"}});
    const QString longText = "AP Invoice: 0000987654 for office paper";
    // Of the text after "AP Invoice: " 25 characters are expected, which cuts the final "er";
    // after "AP Cheque " it is 10, which cuts "xyz".
    const struct {
        const char* source;
        QString description;
        QVariant vendorId, customerId;
        const char* paymentDeposit;
        QString shown;  // the book's Description
    } cases[] = {
        {"AP", "AP Cheque 0000123456xyz", 4, {}, "0000123456", "Paper Co (V01)"},
        {"AP", longText, 9, {}, "0000987654 for office pap", ""},
        {"AR", "Payment", {}, 5, "Deposit", "Ann Lee (C07)"},
        {"AR", "Payment", {}, 8, "Deposit", ""},
        {"GL", "Bank charges", 4, 5, "", "Bank charges"},
        {"IN", "AP Cheque 0000123456", {}, {}, "", "AP Cheque 0000123456"},
    };
    for (const auto& c : cases)
        addLine({QDate(2021, 3, 5), "-1", c.source, "Chq", c.description, c.vendorId, c.customerId});
    const std::vector<BankBookRow> rows = bankBookRows(db(), 1, true);
    ASSERT_EQ(rows.size(), std::size(cases));
    // The lines share one date and so come back in entry order, which lets row i be compared with
    // case i.
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].paymentDeposit, cases[i].paymentDeposit) << i;
        EXPECT_EQ(rows[i].description, cases[i].shown) << i;
        EXPECT_EQ(rows[i].date, "Mar 5, 2021");
    }
}

TEST_P(BankBookRows, DateFormatFollowsTheFirstLetterOfTheShortFormat) {
    const struct {
        const char* format;
        const char* shown;
    } cases[] = {{"M/d/yyyy", "Mar 5, 2021"},
                 {"mm/dd/yy", "Mar 5, 2021"},
                 {"dd/MM/yyyy", "05 Mar 2021"},
                 {"yyyy-MM-dd", "05 Mar 2021"},
                 {"", "05 Mar 2021"}};
    for (const auto& c : cases)
        EXPECT_EQ(bankDateText(QDate(2021, 3, 5), monthFirst(c.format)), c.shown) << c.format;
    // The language outlasts this statement, so it is set back below; EXPECT_EQ does not end the
    // test on a mismatch, and the reset is still reached.
    ui::setLanguage("es");
    EXPECT_EQ(bankDateText(QDate(2021, 3, 5), false), "05 mar 2021");
    ui::setLanguage("en");
}

TEST_P(BankBookRows, DefaultBankIsTheFirstByNameOfTheDefaultCurrency) {
    addBank(1, "Zeta", 1);
    addBank(2, "Euro Bank", 2);
    addBank(3, "Alpha", 1);
    EXPECT_EQ(defaultBankOf(db()), std::nullopt);  // no company row
    setDefaultCurrency(1);
    // Alpha comes before Zeta by name although its id is higher.
    EXPECT_EQ(defaultBankOf(db()), 3);
    // addBank gives each bank ledger account 1; an unknown bank answers 0.
    EXPECT_EQ(bankGLAccountOf(db(), 3), 1);
    EXPECT_EQ(bankGLAccountOf(db(), 9), 0);
    engine::Table& record = company.context().tblCompany();
    // Zero, Null and a currency that no bank uses all leave the company without a default bank.
    for (const QVariant& currency : {QVariant(0), QVariant(), QVariant(7)}) {
        record.edit();
        record.fieldByName("DefaultCurrencyID").setValue(currency);
        record.post();
        EXPECT_EQ(defaultBankOf(db()), std::nullopt) << currency.toString().toStdString();
    }
}

VORLIX_BOTH_BACKENDS(BankBookRows);

}  // namespace
}  // namespace vorlix::banks
