// The revalued memory copy of the ledger totals: rates per month, entries per
// period, the gain or loss rows, the order over banks, and the refusals.
#include "engine/Database.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "ledger_reports/statements/FinancialStmtReport.h"
#include "ledger_reports/statements/ForexRevaluation.h"
#include "statement_fixture.h"
#include "support/TestDatabase.h"

#include <array>
#include <vector>

namespace vorlix::ledger_reports::test {

namespace {

// The revaluation covers this year and the one before it. Tests reach last year as kYear - 1, and
// that year uses the first twelve monthly rates of a currency.
constexpr int kYear = 2024;
// Ids of the accounts that SetUp appends. Bank and currency ids are separate numbers that also
// start at 1, so bank(1, kBank, 1) holds three unrelated ones.
constexpr int kBank = 1, kGainLoss = 2, kPayables = 3, kReceivables = 4;
using Rates = std::vector<double>;  // periods 1, 2, ...; the rest 0 (not set)
using Amounts = std::vector<double>;

// Each test fills the ledger, calls run() and compares rows of the memory copy with expected().
// The ledger table itself stays readable through amounts(), so a test can also show that only the
// copy changed.
class ForexRevaluationTest : public StatementTest, public ::testing::WithParamInterface<engine::Backend> {
  protected:
    ForexRevaluationTest() : StatementTest(GetParam()) {}

    void SetUp() override {
        // The sample company test renames this row with an UPDATE, which would change nothing
        // without a row here.
        append("Company", {0, "Vorlix Trading"});
        account(kBank, "110", "Bank");
        account(kGainLoss, "790", "Exchange gain or loss", 4);
        account(kPayables, "210", "Payables", 2);
        account(kReceivables, "120", "Receivables");
    }

    // A currency whose last-year and this-year monthly rates are `lastYear` and `thisYear`.
    void currency(int id, double rate, const Rates& lastYear = {}, const Rates& thisYear = {}) {
        // The values are positional and must follow the column order of the table. The payables
        // and the receivables account each fill two places.
        QVariantList values{id,           QString("Currency %1").arg(id),
                            rate,         kGainLoss,
                            kPayables,    kPayables,
                            kReceivables, kReceivables,
                            QVariant()};
        // Last year's twelve rates come before this year's. Missing months are written as 0, which
        // counts as not set.
        for (const Rates* rates : {&lastYear, &thisYear})
            for (size_t m = 0; m < 12; ++m)
                values << (m < rates->size() ? (*rates)[m] : 0.0);
        append("Currency", values);
    }
    void bank(int id, int glAccountID, int currencyID) {
        append("Bank", {id, QString("Bank %1").arg(id), glAccountID, currencyID});
    }

    // The copy has to exist before it can be revalued. Making it again starts from the ledger's
    // own amounts, so a test may call this repeatedly without one revaluation building on another.
    void run(const QString& subAccountFilter = {}) {
        makeRevaluationCopy(db());
        revalueCopy(db(), kYear, subAccountFilter);
    }

    // Amount1..Amount12 of the account's row without sub-accounts; empty when there is none.
    std::vector<engine::Currency> amounts(const QString& table, int accountID, int year) {
        // The table name goes into the SQL as given, so the memory table is passed with its
        // quotes. Only the first matching row is read.
        engine::Query q(db());
        q.sql = {QString("SELECT * FROM %1 WHERE GLAccountID = %2 AND GLYear = %3 AND SubAccount1ID IS NULL")
                     .arg(table)
                     .arg(accountID)
                     .arg(year)};
        q.open();
        std::vector<engine::Currency> row;
        if (!q.eof())
            for (int m = 1; m <= 12; ++m)
                row.push_back(q.fieldByName(QString("Amount%1").arg(m)).asCurrency());
        return row;
    }
    std::vector<engine::Currency> copied(int accountID, int year = kYear) {
        return amounts("\"\\Memory\\GLActual\"", accountID, year);
    }

    // Pads the given periods with zeros to a full row, so the list may hold at most 12 entries.
    // expected({}) is therefore a row of twelve zeros, which differs from the empty vector that
    // amounts() returns when there is no row.
    static std::vector<engine::Currency> expected(const Amounts& periods) {
        std::vector<engine::Currency> row(12);
        for (size_t m = 0; m < periods.size(); ++m)
            row[m] = money(periods[m]);
        return row;
    }
};

TEST_P(ForexRevaluationTest, ConvertsTheBankAndPostsTheDifferenceToGainOrLoss) {
    currency(1, 1.0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
             {2.0, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5});
    bank(1, kBank, 1);
    actual(kBank, kYear, {0, 40, 20});

    run();
    // The running balance is converted, not each entry: 40 x 2.0 = 80 in period 1, then 90 - 80
    // leaves an entry of 10 in period 2.
    EXPECT_EQ(copied(kBank), expected({80, 10}));  // balance 90 = 60 x 1.5
    // The opposite of each change to the bank: 80 - 40 gives -40, and 10 - 20 gives +10.
    EXPECT_EQ(copied(kGainLoss), expected({-40, 10}));
    // Last year has no bank row: zero entries, a gain or loss row of zeros.
    EXPECT_EQ(copied(kGainLoss, kYear - 1), expected({}));
    // The company's own ledger is untouched.
    EXPECT_EQ(amounts("GLActual", kBank, kYear), expected({40, 20}));
    EXPECT_TRUE(amounts("GLActual", kGainLoss, kYear).empty());
}

// The ledger list starts with the opening balance and the revalued list does not, so period 1 is
// at index 1 in the first and index 0 in the second.
struct RateCase {
    const char* name;
    double exchangeRate;
    Rates monthly;     // the same for both years
    Amounts ledger;    // opening balance, then periods 1, 2, ...
    Amounts revalued;  // periods 1, 2, ... of the copy, in both years
};

class ForexRatesTest : public ForexRevaluationTest {};

TEST_P(ForexRatesTest, RevaluesBothYearsWithTheirRates) {
    // Without any monthly rate the currency's own rate applies: 100 x 1.35 = 135. Once one month
    // is set, the unset months count at 1 instead: after 10 x 2 = 20, period 4 returns the balance
    // to 10, an entry of -10. With -1.2 in period 2 the balances run 10, -12, 10, so the entries
    // are 10, -22, 22. Rounding is done on the balance: 0.015 becomes 0.02 and -0.015 becomes
    // -0.02, a difference of -0.04.
    const RateCase cases[] = {
        {"rate 0 skips the currency", 0, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {5, 10, 20}, {10, 20}},
        {"home currency at 1", 1, {}, {5, 10, 20}, {10, 20}},
        {"1.35 without monthly rates", 1.35, {}, {0, 100, 0, 100}, {135, 0, 135}},
        {"rates for periods 1 to 3 only", 1.35, {2, 2, 2}, {0, 10}, {20, 0, 0, -10}},
        {"0.0000005 is not set, -1.2 is used", 3, {0.0000005, -1.2}, {0, 10}, {10, -22, 22}},
        {"a half cent rounds away from zero", 1.5, {}, {0, 0.01, -0.02}, {0.02, -0.04}},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database and reuse the same ids, so rows of the previous case must
        // go first. The company and the accounts stay.
        for (const char* table : {"Currency", "Bank", "GLActual"}) {
            engine::Query clear(db());
            clear.setSql(QString("DELETE FROM %1").arg(table));
            clear.execSql();
        }
        currency(1, c.exchangeRate, c.monthly, c.monthly);
        bank(1, kBank, 1);
        const auto ledger = [&](int year) {
            QVariantList values{kBank, QVariant(), QVariant(), QVariant(), year, "A"};
            // Thirteen amounts: the opening balance and twelve periods.
            for (size_t i = 0; i < 13; ++i)
                values << (i < c.ledger.size() ? c.ledger[i] : 0.0);
            append("GLActual", values);
        };
        ledger(kYear - 1);
        ledger(kYear);
        run();
        EXPECT_EQ(copied(kBank, kYear - 1), expected(c.revalued));
        EXPECT_EQ(copied(kBank, kYear), expected(c.revalued));
    }
}

TEST_P(ForexRevaluationTest, TwoBanksOnOneAccountRevalueItTwice) {
    currency(1, 2.0);
    bank(1, kBank, 1);
    bank(2, kBank, 1);
    actual(kBank, kYear, {0, 10});
    run();
    // The second bank converts the already converted balance: 10 to 20, then 20 to 40. The gain or
    // loss row collects both steps, -10 and -20.
    EXPECT_EQ(copied(kBank), expected({40}));
    EXPECT_EQ(copied(kGainLoss), expected({-30}));
}

// No bank is needed here, as the accounts come from the currency itself. Each one stands there
// twice but is converted once: -10 becomes -20, not -40.
TEST_P(ForexRevaluationTest, PayablesAndReceivablesOfEachCurrency) {
    currency(1, 2.0);
    actual(kPayables, kYear - 1, {0, -10});
    actual(kReceivables, kYear, {0, 0, 5});
    run();
    EXPECT_EQ(copied(kPayables, kYear - 1), expected({-20}));
    EXPECT_EQ(copied(kGainLoss, kYear - 1), expected({10}));
    EXPECT_EQ(copied(kReceivables), expected({0, 10}));
    EXPECT_EQ(copied(kGainLoss), expected({0, -5}));
}

TEST_P(ForexRevaluationTest, ASubAccountFilterHidesTheRowsWithoutSubAccounts) {
    currency(1, 2.0);
    bank(1, kBank, 1);
    actual(kBank, kYear, {0, 10});
    run("(SubAccount1ID = 5)");
    // The bank row has no sub-account, so the filter leaves it out and 10 is not doubled. The gain
    // or loss row is still made, with zeros.
    EXPECT_EQ(copied(kBank), expected({10}));
    EXPECT_EQ(copied(kGainLoss), expected({}));
}

TEST_P(ForexRevaluationTest, TheSampleCompanyIsRefusedBeforeAnythingIsMade) {
    engine::Query rename(db());
    rename.setSql("UPDATE Company SET CompanyName = 'Sample Data (USA)'");
    rename.execSql();
    try {
        refuseSampleCompany(db());
        // FAIL() returns from the test and throws nothing, so the handler below cannot swallow it.
        FAIL() << "not refused";
    } catch (const StatementRunRefused& e) {
        EXPECT_EQ(
            QString(e.what()),
            "AutoForex cannot be selected with the sample data...\rBecause it has JVs to illustrate the JV "
            "method of converting foreign currency accounts to domestic currency, Forex entries would be "
            "doubled. And it illustrates tracking AR from a previous system using journal accounts (also "
            "incompatible).");
    }
    EXPECT_FALSE(db().tableExists(kRevaluedActual));
}

// The report revalues the copy in its preparation and holds it until it is freed.
TEST_P(ForexRevaluationTest, ASecondRunWaitsForTheFirstPreviewToClose) {
    currency(1, 2.0);
    bank(1, kBank, 1);
    actual(kBank, kYear, {0, 10});
    EXPECT_NO_THROW(refuseSampleCompany(db()));
    // The copy is made by the caller; PrepareReport only revalues it, taking the bank from 10 to
    // 20.
    makeRevaluationCopy(db());
    auto rpt = std::make_unique<TrptFinancialStmt>(db());
    rpt->GLYear = kYear;
    rpt->ColumnFormat = "Net Change: Simple";
    rpt->AutoForex = true;
    rpt->PrepareReport();
    EXPECT_EQ(copied(kBank), expected({20}));
    // Unlike makeRevaluationCopy, this does not throw while the report holds the copy.
    dropRevaluationCopy(db());  // refused quietly: the preview still reads the copy
    try {
        makeRevaluationCopy(db());
        FAIL() << "not refused";
    } catch (const StatementRunRefused& e) {
        EXPECT_EQ(QString(e.what()),
                  "This report (with Auto-Forex) is already running.\rMultiple instances are "
                  "not allowed");
    }
    // Freeing the report releases the copy. The next call can then replace it, and the bank is
    // back at the unconverted 10.
    rpt.reset();
    EXPECT_NO_THROW(makeRevaluationCopy(db()));
    EXPECT_EQ(copied(kBank), expected({10}));
    dropRevaluationCopy(db());
    EXPECT_FALSE(db().tableExists(kRevaluedActual));
}

// Parameters are bound to a suite by its name, so the derived ForexRatesTest needs a line of its
// own.
VORLIX_BOTH_BACKENDS(ForexRevaluationTest);
VORLIX_BOTH_BACKENDS(ForexRatesTest);

}  // namespace

}  // namespace vorlix::ledger_reports::test
