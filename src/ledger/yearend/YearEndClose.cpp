// Closing a fiscal year: see YearEndClose.h.
#include "ledger/yearend/YearEndClose.h"

#include "engine/Dataset.h"
#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Transaction.h"
#include "ledger/yearend/ClosingYearRows.h"
#include "ledger/yearend/OpeningBalanceWriter.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {

using engine::Currency;

namespace {

constexpr int kRevenue = 3;
constexpr int kExpense = 4;
constexpr int kEquity = 5;

// The document tables whose unposted documents of the year stop the year end, in the order they are checked.
struct UnpostedCheck {
    const char* table;
    const char* reason;
};
const UnpostedCheck kUnpostedChecks[] = {
    {"JV", N_("Unposted JVs exist for year to be closed")},
    {"APInv", N_("Unposted AP invoices exist for year to be closed")},
    {"APCheq", N_("Unposted AP payments exist for year to be closed")},
    {"ARInv", N_("Unposted AR invoices exist for year to be closed")},
    {"ARPmt", N_("Unposted AR payments exist for year to be closed")},
    {"IAdjust", N_("Unposted inventory adjustments exist for year to be closed")},
};

// What a position opens the next year with. Revenue and expense positions open
// at 0, their balances making the net income; the retained-earnings account's
// positions open at 0 too, their balances going to the account's main row.
Currency openingOf(const ClosingRow& row, Currency& netIncome, Currency& retainedTotal) {
    if (row.accountType == kRevenue || row.accountType == kExpense) {
        netIncome += row.closingBal;
        return {};
    }
    if (row.accountType == kEquity && row.retainedEarnings) {
        retainedTotal += row.closingBal;
        return {};
    }
    return row.closingBal;
}

}  // namespace

YearEndClose::YearEndClose(engine::Database& db, int fiscalYear) : db_(db), fiscalYear_(fiscalYear) {}

bool YearEndClose::run(const StageChanged& stage, const Progress& progress) {
    // Declared first, so that it is released last: after the carry-forward has
    // committed or rolled back, and before a refusal reaches the user.
    const std::unique_ptr<TableLockHold> lock = lockGLActual();
    if (!lock)
        return false;
    if (stage)
        stage(Stage::CheckingData);
    checkUnpostedDocuments();
    const qint64 retainedEarnings = retainedEarningsAccount();
    if (stage)
        stage(Stage::CarryingForward);
    carryForward(retainedEarnings, progress);
    return true;
}

std::unique_ptr<TableLockHold> YearEndClose::lockGLActual() {
    try {
        return std::make_unique<TableLockHold>(
            db_, "GLActual.DAT",
            _("Unable to lock GL Actual table... this table is being updated by another job."));
    } catch (const engine::EngineError& e) {
        if (e.code() == engine::TableLockRefused)
            return nullptr;  // the user chose Cancel
        throw;
    }
}

void YearEndClose::refuse(const QString& reason) {
    throw YearEndRefused((_("Unable to run year-end...") + "\n" + reason).toStdString());
}

void YearEndClose::checkUnpostedDocuments() {
    engine::Query qryUnposted(db_);
    qryUnposted.sql = {"SELECT COUNT(*) FROM JV", "WHERE (Posted = false) and (GLYear=:GLYear)"};
    qryUnposted.setParam("GLYear", fiscalYear_);
    for (const UnpostedCheck& check : kUnpostedChecks) {
        qryUnposted.sql[0] = QString("SELECT COUNT(*) FROM %1").arg(check.table);
        qryUnposted.open();
        const qint64 unposted = qryUnposted.field(0).asInteger();
        qryUnposted.close();
        if (unposted > 0)
            refuse(_(check.reason));
    }
}

qint64 YearEndClose::retainedEarningsAccount() {
    engine::Query qryRetEarnings(db_);
    qryRetEarnings.sql = {"SELECT GLAccountID FROM GLAccnt",
                          "WHERE (AccountType = 5) AND (RetainedEarnings = True)"};
    qryRetEarnings.open();
    const qint64 found = qryRetEarnings.recordCount();
    if (found == 0)
        refuse(_("No retained earnings account found.") + "\n\n" +
               _("Please set up a GL Account of type \"Equity\" with \"Retained Earnings\" selected"));
    if (found > 1)
        refuse(_("Multiple retained earnings accounts found.") + "\n\n" +
               _("There must be only one GL Account of type \"Equity\" with \"Retained Earnings\" selected"));
    return qryRetEarnings.fieldByName("GLAccountID").asInteger();
}

void YearEndClose::carryForward(qint64 retainedEarningsAccount, const Progress& progress) {
    ClosingYearRows rows(db_, fiscalYear_);
    const qint64 total = rows.count();
    if (total == 0)
        return;  // nothing to carry: not even a retained-earnings row is written
    OpeningBalanceWriter openings(db_, fiscalYear_ + 1);
    engine::Transaction tx(db_, {"GLActual"});
    Currency netIncome, retainedTotal;
    qint64 done = 0;
    rows.forEach([&](const ClosingRow& row) {
        const Currency opening = openingOf(row, netIncome, retainedTotal);
        // An opening that already stands is not written again; a Null one becomes 0.
        if (row.nextYearRowExists) {
            if (row.nextYearOpening != opening)
                openings.update(row.key, opening);
        } else if (opening != Currency()) {
            openings.insert(row.key, row.actualBudget, opening);
        }
        if (progress)
            progress(++done, total);
    });
    // The account's main row opens with its own balance and the year's net
    // income, also when that is 0, over the 0 its row may have got above.
    const GLAccountKey mainRow{retainedEarningsAccount, {}, {}, {}};
    if (!openings.update(mainRow, retainedTotal + netIncome))
        openings.insert(mainRow, "A", retainedTotal + netIncome);
    openings.flush();
    tx.commit(true);
}

void YearEndClose::rollCompanyRecord(engine::Dataset& tblCompany) {
    if (tblCompany.state() == engine::DatasetState::Browse)
        tblCompany.edit();
    auto field = [&](const char* name) -> engine::Field& { return tblCompany.fieldByName(name); };
    const int year = int(field("FiscalYear").asInteger()) + 1;
    field("FiscalYear").setValue(year);
    if (field("DefaultPeriodYYYY").asInteger() > 0)
        field("DefaultPeriodYYYY").setValue(year);
    if (field("DefaultPeriodPP").asInteger() > 0)
        field("DefaultPeriodPP").setValue(1);
    field("WPeriodFromYYYY").setValue(year);
    field("WPeriodFromPP").setValue(1);
    field("WPeriodToYYYY").setValue(year);
    field("WPeriodToPP").setValue(12);
    for (const char* bound : {"EPeriodFromYYYY", "EPeriodFromPP", "EPeriodToYYYY", "EPeriodToPP"})
        field(bound).clear();
}

}  // namespace vorlix::ledger
