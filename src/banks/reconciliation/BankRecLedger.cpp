/*
 * Computes the figures and changes the two flags of one account by SQL, keeping no totals between
 * calls. The balance comes from the yearly totals in GLActual and the outstanding sum from the
 * lines in GLHist. openLinesFilter defines an open line for the form's table, the outstanding sum,
 * selectAll and reconcile alike, so a change there reaches them all.
 */
#include "banks/reconciliation/BankRecLedger.h"

#include "engine/Query.h"
#include "engine/Transaction.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::banks {
namespace {

// A Null flag is false.
constexpr const char* kUnticked = "(Reconciling IS NULL OR Reconciling = false)";

}  // namespace

QString BankRecFigures::text() const {
    const auto money = [](engine::Currency c) {
        return engine::formatNumber(c.toDouble(), ui::kAmountFormat);
    };
    return _("Balance: ") + money(balance) + _("       Outstanding: ") + money(outstanding) +
           _("       Adjusted Balance: ") + money(adjustedBalance());
}

std::optional<int> BankRecLedger::balanceYear() const {
    engine::Query q(db_);
    q.setSql(
        "SELECT MAX(IF(SubAccount1ID IS NULL AND SubAccount2ID IS NULL AND SubAccount3ID IS NULL "
        "THEN GLYear ELSE NULL)), MAX(GLYear)\n"
        "FROM GLActual WHERE GLAccountID = :GLAccountID AND ActualBudget = 'A'");
    q.setParam("GLAccountID", account_);
    q.open();
    // The order of the columns is the preference. With totals for 2022 without sub-accounts and
    // for 2024 with one, the columns hold 2022 and 2024, and 2022 is returned. An account without
    // totals still yields one row, with both columns Null.
    for (int column : {0, 1})
        if (!q.field(column).isNull())
            return int(q.field(column).asInteger());
    return std::nullopt;
}

engine::Currency BankRecLedger::balance() const {
    const std::optional<int> year = balanceYear();
    if (!year)
        return {};
    // Each column needs its own COALESCE: a single Null would make the row's whole sum Null, and
    // SUM would then skip the row.
    QString periods = "COALESCE(OpeningBal, 0)";
    for (int period = 1; period <= 12; ++period)
        periods += QString(" + COALESCE(Amount%1, 0)").arg(period);
    engine::Query q(db_);
    q.setSql("SELECT SUM(" + periods +
             ")\n"
             "FROM GLActual WHERE GLAccountID = :GLAccountID AND ActualBudget = 'A' AND GLYear >= :GLYear");
    q.setParam("GLAccountID", account_);
    q.setParam("GLYear", *year);
    q.open();
    return q.field(0).asCurrency();
}

engine::Currency BankRecLedger::outstanding() const {
    engine::Query q(db_);
    q.setSql("SELECT SUM(Amount) FROM GLHist\nWHERE " + openLinesFilter() + QString(" AND ") + kUnticked);
    q.open();
    return q.field(0).asCurrency();
}

QString BankRecLedger::openLinesFilter() const {
    // The account number is written into the text because the form uses the same string as its
    // table filter. The parentheses keep the OR together when callers append further AND
    // conditions.
    return QString("GLAccountID = %1 AND (Reconciled IS NULL OR Reconciled = false)").arg(account_);
}

void BankRecLedger::selectAll(bool on) {
    // Touches only lines whose tick really changes: ticking picks Null or false flags, unticking
    // picks true ones.
    update(QString("Reconciling = %1").arg(on ? "true" : "false"),
           openLinesFilter() + (on ? QString(" AND ") + kUnticked : QString(" AND Reconciling = true")));
}

void BankRecLedger::reconcile() {
    // Reconciling stays true, which is why unreconcileAll brings the lines back ticked.
    update("Reconciled = true", openLinesFilter() + " AND Reconciling = true");
}

void BankRecLedger::unreconcileAll() {
    update("Reconciled = false", QString("GLAccountID = %1 AND Reconciled = true").arg(account_));
}

void BankRecLedger::update(const QString& set, const QString& where) {
    engine::Transaction transaction(db_, {"GLHist"});
    engine::Query q(db_);
    q.setSql("UPDATE GLHist SET " + set + "\nWHERE " + where);
    q.execSql();
    // Reached only if execSql did not throw.
    transaction.commit();
}

}  // namespace vorlix::banks
