/*
 * Rewrites the monthly amounts in a memory copy of the ledger totals so that foreign currency
 * accounts read in home currency. Banks are walked first, then currencies, and each row supplies
 * 24 monthly rates for its accounts. A step converts one account's row for one year and posts the
 * opposite entries to the gain or loss account, so the two sides cancel out. The copy is the only
 * state the steps share, and each step reads back what earlier ones wrote. It must therefore be
 * fresh before revaluing, because a second pass would convert amounts already converted.
 */
#include "ledger_reports/statements/ForexRevaluation.h"

#include "engine/Currency.h"
#include "engine/EngineError.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "ledger_reports/common/MemoryTable.h"
#include "shell/services/Rounding.h"
#include "ui/language/Translate.h"

#include <array>
#include <optional>

namespace vorlix::ledger_reports {

namespace {

using engine::Currency;
using Rates = std::array<double, 12>;
using Entries = std::array<Currency, 12>;

// A monthly rate whose size is at or below this counts as not entered, so the test does not need
// an exact floating-point zero.
constexpr double kNotSet = 0.000001;

void exec(engine::Database& db, const QString& sql) {
    engine::Query q(db);
    q.setSql(sql);
    q.execSql();
}

// Index 0 holds the rate for month 1, the column ending in 1, and index 11 the rate for month 12.
struct YearRates {
    Rates lastYear{}, thisYear{};
};

// The 24 monthly rates of the current row, or none when its ExchangeRate is 0.
std::optional<YearRates> ratesOf(engine::Query& q) {
    // This rate gates the whole row: at 0 the caller skips it even if monthly rates are filled in.
    const double rate = q.fieldByName("ExchangeRate").asFloat();
    if (rate == 0)
        return std::nullopt;
    YearRates rates;
    bool anySet = false;
    for (int m = 0; m < 12; ++m) {
        for (auto [prefix, target] :
             {std::pair{"ExchangeRateLY", &rates.lastYear}, std::pair{"ExchangeRateTY", &rates.thisYear}}) {
            const double stored = q.fieldByName(prefix + QString::number(m + 1)).asFloat();
            // An unset month becomes 1.0, which gives no adjustment, as long as some other month
            // of the 24 is set. With ExchangeRate 1.3 and only ExchangeRateTY3 = 1.25, month 3 of
            // this year gets 1.25 and the other 23 months get 1.0, not 1.3.
            const bool set = stored < -kNotSet || stored > kNotSet;
            anySet = anySet || set;
            (*target)[size_t(m)] = set ? stored : 1.0;
        }
    }
    // With no monthly rate in either year, the single ExchangeRate stands in for all 24 months.
    if (!anySet) {
        rates.lastYear.fill(rate);
        rates.thisYear.fill(rate);
    }
    return rates;
}

// Expects the query to alias Currency as C. The result columns keep the names that ratesOf looks
// up.
QString monthlyRateColumns() {
    QStringList columns;
    for (const char* prefix : {"ExchangeRateLY", "ExchangeRateTY"})
        for (int m = 1; m <= 12; ++m)
            columns << QString("C.%1%2").arg(prefix).arg(m);
    return columns.join(", ");
}

// Reading and updating share one WHERE clause, so both address the same row. No amounts are kept
// between steps, which lets several accounts post to one gain or loss account and add up.
class Revaluation {
  public:
    Revaluation(engine::Database& db, const QString& subAccountFilter) : db_(db) {
        where_ = QString(
            "WHERE GLAccountID = :Account AND SubAccount1ID IS NULL AND SubAccount2ID IS NULL "
            "AND SubAccount3ID IS NULL AND GLYear = :Year");
        // The brackets stop an OR inside the filter from loosening the fixed conditions.
        if (!subAccountFilter.isEmpty())
            where_ += " AND (" + subAccountFilter + ")";
    }

    // One step: the account row of `year` converted with `rates`, then its
    // entries sent, reversed, to the gain or loss account.
    void step(const QVariant& account, const QVariant& gainLoss, int year, const Rates& rates) {
        // An account without a row gives twelve zero entries. These are still posted, which leaves
        // an existing gain or loss row's amounts as they were or inserts a row of zeros.
        const Entries entries = revalue(account, year, rates);
        post(gainLoss, year, entries);
    }

  private:
    // Returns the opening balance at index 0 and month m at index m, taken from the first matching
    // row.
    std::optional<std::array<Currency, 13>> balances(const QVariant& account, int year) {
        engine::Query q(db_);
        // Both values go into one arg call, so a percent sign in the filter is not taken for a
        // placeholder.
        q.setSql(QString("SELECT * FROM %1 %2").arg(sqlName(kRevaluedActual), where_));
        q.setParam("Account", account);
        q.setParam("Year", year);
        q.open();
        if (q.eof())
            return std::nullopt;
        std::array<Currency, 13> b;
        b[0] = q.fieldByName("OpeningBal").asCurrency();
        for (int m = 1; m <= 12; ++m)
            b[size_t(m)] = q.fieldByName(QString("Amount%1").arg(m)).asCurrency();
        return b;
    }

    // Converts the running balance month by month and records only the change in adjustment. With
    // an opening balance of 1000, amounts of 200 and 0, and rates 1.5 and 1.4, the balance is 1200
    // in both months, the adjustments are 600 and 480, and the entries are 600 and -120. The
    // amounts become 800 and -120, so the total after month 2 is 1680, which is 1200 at 1.4.
    Entries revalue(const QVariant& account, int year, const Rates& rates) {
        Entries entries{};
        const auto row = balances(account, year);
        if (!row)
            return entries;
        Currency balance = (*row)[0], previous;
        for (size_t m = 0; m < 12; ++m) {
            balance += (*row)[m + 1];
            const Currency adjustment = shell::RoundCentsCurrency((rates[m] - 1) * balance.toDouble());
            entries[m] = adjustment - previous;
            previous = adjustment;
        }
        // OpeningBal is not rewritten, so the first month's entry also carries the adjustment on
        // the opening balance.
        Entries amounts;
        for (size_t m = 0; m < 12; ++m)
            amounts[m] = (*row)[m + 1] + entries[m];
        update(account, year, amounts);
        return entries;
    }

    // Reverses each entry: 600 added to the account is taken off the gain or loss amount for the
    // same month.
    void post(const QVariant& gainLoss, int year, const Entries& entries) {
        Entries amounts;
        if (const auto row = balances(gainLoss, year)) {
            for (size_t m = 0; m < 12; ++m)
                amounts[m] = (*row)[m + 1] - entries[m];
            update(gainLoss, year, amounts);
            return;
        }
        QStringList columns, values;
        for (int m = 1; m <= 12; ++m) {
            columns << QString("Amount%1").arg(m);
            values << QString(":Amount%1").arg(m);
        }
        // The sub-account columns are left out and so stay null, which lets the shared WHERE
        // clause find this row when the next account posts here.
        engine::Query q(db_);
        q.setSql(QString("INSERT INTO %1 (GLAccountID, GLYear, %2) VALUES (:Account, :Year, %3)")
                     .arg(sqlName(kRevaluedActual), columns.join(", "), values.join(", ")));
        bind(q, gainLoss, year);
        for (size_t m = 0; m < 12; ++m)
            q.setParam(QString("Amount%1").arg(m + 1), QVariant::fromValue(-entries[m]));
        q.execSql();
    }

    // Replaces all twelve amounts, so callers must pass finished totals and not differences.
    void update(const QVariant& account, int year, const Entries& amounts) {
        QStringList sets;
        for (int m = 1; m <= 12; ++m)
            sets << QString("Amount%1 = :Amount%1").arg(m);
        engine::Query q(db_);
        q.setSql(QString("UPDATE %1 SET %2 %3").arg(sqlName(kRevaluedActual), sets.join(", "), where_));
        bind(q, account, year);
        for (size_t m = 0; m < 12; ++m)
            q.setParam(QString("Amount%1").arg(m + 1), QVariant::fromValue(amounts[m]));
        q.execSql();
    }

    static void bind(engine::Query& q, const QVariant& account, int year) {
        q.setParam("Account", account);
        q.setParam("Year", year);
    }

    engine::Database& db_;
    QString where_;
};

}  // namespace

void refuseSampleCompany(engine::Database& db) {
    engine::Query q(db);
    q.setSql("SELECT CompanyName FROM Company");
    q.open();
    // A company table without a row passes the check.
    if (q.eof() || !q.fieldByName("CompanyName").asString().startsWith("Sample Data"))
        return;
    throw StatementRunRefused(
        _("AutoForex cannot be selected with the sample data...") + '\r' +
        _("Because it has JVs to illustrate the JV method of converting foreign currency accounts to "
          "domestic "
          "currency, Forex") +
        ' ' +
        _("entries would be doubled. And it illustrates tracking AR from a previous system using journal "
          "accounts (also incompatible)."));
}

void makeRevaluationCopy(engine::Database& db) {
    try {
        // The drop comes first because SELECT INTO has to create the table. A copy still in use
        // stops the run here, before anything is replaced.
        dropMemoryTable(db, kRevaluedActual);
    } catch (const engine::EngineError& e) {
        if (e.code() != engine::TableInUse)
            throw;
        throw StatementRunRefused(_("This report (with Auto-Forex) is already running.") + '\r' +
                                  _("Multiple instances are not allowed"));
    }
    exec(db, QString("SELECT * INTO %1 FROM GLActual").arg(sqlName(kRevaluedActual)));
    // "Primary" is only a name here: the index is created without UNIQUE and enforces nothing.
    const char* indexes[][2] = {
        {"Primary", "GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, GLYear"},
        {"GLAccountID", "GLAccountID"},
        {"SubAccount1ID", "SubAccount1ID"},
        {"SubAccount2ID", "SubAccount2ID"},
        {"SubAccount3ID", "SubAccount3ID"},
        {"GLAccountIDYear", "GLAccountID, GLYear"},
    };
    for (const auto& [name, fields] : indexes)
        exec(db, QString("CREATE INDEX %1 ON %2 (%3)").arg(name, sqlName(kRevaluedActual), fields));
}

void revalueCopy(engine::Database& db, int year, const QString& subAccountFilter) {
    Revaluation revaluation(db, subAccountFilter);
    engine::Query banks(db);
    banks.setSql(QString("SELECT B.BankGLAccountID, C.ExchangeRate, C.GainLossExchangeGLAccntID, %1 "
                         "FROM Bank B INNER JOIN Currency C ON C.CurrencyID = B.CurrencyID")
                     .arg(monthlyRateColumns()));
    banks.open();
    // The inner join leaves out banks whose CurrencyID matches no currency.
    for (; !banks.eof(); banks.next()) {
        const auto rates = ratesOf(banks);
        if (!rates)
            continue;
        const QVariant bank = banks.fieldByName("BankGLAccountID").value();
        const QVariant gainLoss = banks.fieldByName("GainLossExchangeGLAccntID").value();
        revaluation.step(bank, gainLoss, year - 1, rates->lastYear);
        revaluation.step(bank, gainLoss, year, rates->thisYear);
    }
    engine::Query currencies(db);
    currencies.setSql(QString("SELECT C.APGLAccountID, C.ARGLAccountID, C.GainLossExchangeGLAccntID, "
                              "C.ExchangeRate, %1 FROM Currency C")
                          .arg(monthlyRateColumns()));
    currencies.open();
    for (; !currencies.eof(); currencies.next()) {
        const auto rates = ratesOf(currencies);
        if (!rates)
            continue;
        const QVariant payables = currencies.fieldByName("APGLAccountID").value();
        const QVariant receivables = currencies.fieldByName("ARGLAccountID").value();
        const QVariant gainLoss = currencies.fieldByName("GainLossExchangeGLAccntID").value();
        // Each year is paired with its own set of rates, and payables and receivables post to the
        // same gain or loss account one after the other.
        for (auto [y, r] : {std::pair{year - 1, &rates->lastYear}, std::pair{year, &rates->thisYear}}) {
            revaluation.step(payables, gainLoss, y, *r);
            revaluation.step(receivables, gainLoss, y, *r);
        }
    }
}

void dropRevaluationCopy(engine::Database& db) noexcept {
    dropMemoryTableQuietly(db, kRevaluedActual);
}

}  // namespace vorlix::ledger_reports
