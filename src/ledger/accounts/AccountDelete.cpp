/*
 * Decides whether a chart row may go by walking a list of references, then deletes it with its
 * leftovers. run() opens the transaction first; refusalReason() then picks the main or sub-account
 * list and sends one query per entry through referenced() until one finds a row. The deletes
 * follow only when none does. totalsSumCondition() serves both halves: its non-zero form makes a
 * GLActual row block the delete, its zero form selects the rows to remove.
 */
#include "ledger/accounts/AccountDelete.h"

#include "engine/Query.h"
#include "engine/Transaction.h"
#include "ui/language/Translate.h"

#include <vector>

namespace vorlix::ledger {
namespace {

// One place that can name an account: a row of `table` whose `column` equals the id blocks the
// delete, with `reason` as the explanation.
struct Reference {
    QString table;
    QString column;
    QString reason;
    QString extraCondition;  // appended with AND; empty for none
};

// The order decides the message: an account with both totals and vouchers is refused for its
// totals, the earlier entry. A new column that stores an account id needs an entry here, or run()
// will not notice its use.
std::vector<Reference> mainAccountReferences() {
    const QString item = _("Item(s) exist for this account");
    const QString currency = _("Currency(s) exist for this account");
    return {
        {"GLActual", "GLAccountID", _("GL Totals data exists for this account"), totalsSumCondition(false)},
        {"GLBudget", "GLAccountID", _("Budget data exists for this account"), {}},
        {"GLHist", "GLAccountID", _("GL History exists for this account"), {}},
        {"JVDet", "GLAccountID", _("JV(s) exist for this account"), {}},
        {"APInvDet", "GLAccountID", _("AP Invoice(s) exist for this account"), {}},
        {"ARInvPmt", "WriteOffGLAccountID", _("AR Payment(s) exist for this account"), {}},
        {"Item", "SalesGLAccountID", item, {}},
        {"Item", "COGSGLAccountID", item, {}},
        {"Item", "InventoryGLAccountID", item, {}},
        {"Tax", "TaxGLAccountID", _("Tax(s) exist for this account"), {}},
        {"Currency", "DfltWriteOffGLAccountID", currency, {}},
        {"Currency", "APGLAccountID", currency, {}},
        {"Currency", "GainLossExchangeGLAccntID", currency, {}},
        {"Currency", "APDiscGLAccountID", currency, {}},
        {"Currency", "ARGLAccountID", currency, {}},
        {"Currency", "ARDiscGLAccountID", currency, {}},
        {"Bank", "BankGLAccountID", _("Bank(s) exist for this account"), {}},
        {"Company", "DfltSalesGLAccountID", _("Your Company uses this account (Default Sales GL Account)"), {}},
        {"Company", "DfltCOGSGLAccountID", _("Your Company uses this account (Default Cost of Goods Sold GL Account)"),
         {}},
        {"Company", "DfltInventoryGLAccountID", _("Your Company uses this account (Default Inventory GL Account)"),
         {}},
    };
}

// For n = 2 the columns are SubAccount2ID, WriteOffSubAccount2ID, InventorySubAccount2ID and so
// on.
std::vector<Reference> subAccountReferences(int n) {
    const QString key = QStringLiteral("SubAccount%1ID").arg(n);
    const QString item = _("Item(s) exist for this subaccount");
    return {
        {"GLActual", key, _("GL Totals data exists for this subaccount"), totalsSumCondition(false)},
        {"GLBudget", key, _("Budget data exists for this subaccount"), {}},
        {"GLHist", key, _("GL History exists for this subaccount"), {}},
        {"JVDet", key, _("JV(s) exist for this subaccount"), {}},
        {"APInvDet", key, _("AP Invoice(s) exist for this subaccount"), {}},
        {"ARInvPmt", QStringLiteral("WriteOffSubAccount%1ID").arg(n), _("AR Payment(s) exist for this subaccount"), {}},
        {"Item", QStringLiteral("InventorySubAccount%1ID").arg(n), item, {}},
        {"Item", QStringLiteral("COGSSubAccount%1ID").arg(n), item, {}},
        {"Item", QStringLiteral("SalesSubAccount%1ID").arg(n), item, {}},
    };
}

bool referenced(engine::Database& db, const Reference& ref, qint64 id) {
    engine::Query query(db);
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %1 = :id").arg(ref.column, ref.table);
    if (!ref.extraCondition.isEmpty())
        sql += " AND " + ref.extraCondition;
    // TOP 1 ends the statement, so the extra condition has to be added before it; one row is
    // enough to prove a reference.
    query.setSql(sql + " TOP 1");
    query.setParam("id", id);
    query.open();
    return !query.isEmpty();
}

qint64 exec(engine::Database& db, const QString& sql, qint64 id) {
    engine::Query query(db);
    query.setSql(sql);
    query.setParam("id", id);
    return query.execSql();
}

}  // namespace

QString totalsSumCondition(bool zero) {
    // In SQL, NULL plus a number is NULL and compares as neither true nor false; without COALESCE
    // a row with one empty amount would match neither form.
    QString total = "COALESCE(OpeningBal, 0)";
    for (int p = 1; p <= 12; ++p)
        total += QStringLiteral(" + COALESCE(Amount%1, 0)").arg(p);
    total = "(" + total + ")";
    // An opening balance of 100 and an Amount3 of -100 sum to 0 and match, though the row has
    // amounts; a sum of 0.01 does not.
    if (zero)
        return QStringLiteral("(%1 > -0.0000001 AND %1 < 0.0000001)").arg(total);
    // The outer parentheses hold the OR together after a caller's AND; without them the second
    // half would match rows of other accounts.
    return QStringLiteral("(%1 < -0.0000001 OR %1 > 0.0000001)").arg(total);
}

std::optional<QString> AccountDelete::refusalReason(qint64 id) {
    const auto references = list_.isMain() ? mainAccountReferences() : subAccountReferences(list_.number);
    for (const Reference& ref : references) {
        if (referenced(db_, ref, id))
            return ref.reason;
    }
    return std::nullopt;
}

QString AccountDelete::refusalMessage(const QString& number, const QString& name, const QString& reason) {
    return _("Unable to delete ") + "'" + number + ": " + name + "'" + "..." + "\r" + reason;
}

void AccountDelete::run(qint64 id, const QString& number, const QString& name,
                        const std::function<void()>& deleteRow) {
    QStringList tables{"GLActual", list_.tableName()};
    if (list_.isMain())
        tables << "VendGLAC";
    engine::Transaction tx(db_, tables);
    // Checked inside the transaction and before the first delete; the throw leaves without
    // reaching commit().
    if (const auto reason = refusalReason(id))
        throw std::runtime_error(refusalMessage(number, name, *reason).toStdString());
    exec(db_, QStringLiteral("DELETE FROM GLActual WHERE %1 = :id AND %2").arg(list_.keyColumn(), totalsSumCondition(true)),
         id);
    if (list_.isMain())
        exec(db_, "DELETE FROM VendGLAC WHERE GLAccountID = :id", id);
    // Runs before commit(), so an exception from the callback also takes back the deletes above.
    deleteRow();
    tx.commit();
}

}  // namespace vorlix::ledger
