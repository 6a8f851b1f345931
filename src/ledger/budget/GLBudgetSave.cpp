/*
 * Checks a budget row by reading its fields and looking its references up in the database, then
 * posts it and flushes the table. The checks only report: each hands back the first fault it meets
 * as a message and a field name, and leaves the row untouched. postBudget runs none of them, so a
 * caller has to ask for them before posting; a duplicate key shows up only there, as an exception.
 */
#include "ledger/budget/GLBudgetSave.h"

#include "ledger/accounts/AccountTypes.h"
#include "ledger/budget/GLBudgetFields.h"
#include "ledger/budget/GLBudgetSliders.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {
namespace {

QString mustHaveValue(const QString& quotedLabel) {
    return _("Field ") + quotedLabel + _(" must have a value");
}

// Only the id is bound as a parameter. Table and field names cannot be bound in SQL and are joined
// into the text, so they must come from the code, as they do in budgetRefusal, and not from user
// input.
bool rowExists(engine::Database& db, const QString& table, const QString& idField, const QVariant& id) {
    engine::Query query(db);
    query.setSql("SELECT " + idField + " FROM " + table + " WHERE " + idField + " = :id");
    query.setParam("id", id);
    query.open();
    return !query.isEmpty();
}

QString subAccountGone(int level) {
    switch (level) {
        case 1:
            return _("Subaccount 1 no longer exists");
        case 2:
            return _("Subaccount 2 no longer exists");
        default:
            return _("Subaccount 3 no longer exists");
    }
}

}  // namespace

std::optional<BudgetFault> budgetRefusal(const engine::Table& budget) {
    engine::Database& db = budget.database();
    const engine::Field& account = budget.fieldByName("GLAccountID");
    // Tested before the lookup, which would find no row for a null id and report a missing account
    // as one that no longer exists.
    if (account.isNull())
        return BudgetFault{mustHaveValue(_("'Account'")), "GLAccountID"};
    if (!rowExists(db, "GLAccnt", "GLAccountID", account.value()))
        return BudgetFault{_("GL Account no longer exists"), "GLAccountID"};
    for (int level = 1; level <= 3; ++level) {
        const QString field = QStringLiteral("SubAccount%1ID").arg(level);
        const QVariant id = budget.fieldByName(field).value();
        // Level 2 looks SubAccount2ID up in GLAcSub2, whose key field is SubAccountID as in the
        // other two tables. A null id means the level is unused and passes.
        if (!id.isNull() && !rowExists(db, QStringLiteral("GLAcSub%1").arg(level), "SubAccountID", id))
            return BudgetFault{subAccountGone(level), field};
    }
    const int type = int(budget.fieldByName("AccountType").asInteger());
    if ((type == Revenue || type == Expense) &&
        budget.fieldByName("OpeningBal").asCurrency() != engine::Currency())
        return BudgetFault{_("Opening balance should not be entered for revenue or expense accounts"),
                           "OpeningBal"};
    return std::nullopt;
}

std::optional<BudgetFault> budgetSignWarning(const engine::Table& budget) {
    const int type = int(budget.fieldByName("AccountType").asInteger());
    for (int i = 0; i < kBudgetAmounts; ++i) {
        const QString field = budgetAmountField(i);
        // Zero never warns. For a revenue account -500 turns into 500 and passes, while 500 turns
        // into -500 and stops the loop with that field.
        if (naturalAmount(budget.fieldByName(field).asCurrency(), type) >= engine::Currency())
            continue;
        if (debitNatural(type))
            return BudgetFault{
                _("Assets and expenses are normally debits...") + "\r" + _("You have entered a credit."),
                field};
        return BudgetFault{_("Revenues, liabilities, and equity are normally credits (entered as minus)...") +
                               "\r" + _("You have entered a debit."),
                           field};
    }
    return std::nullopt;
}

std::optional<BudgetFault> budgetYearMissing(const engine::Table& budget) {
    if (budget.fieldByName("GLYear").isNull())
        return BudgetFault{mustHaveValue(_("'Year'")), "GLYear"};
    return std::nullopt;
}

void postBudget(engine::Table& budget) {
    try {
        budget.post();
    } catch (const engine::EngineError& e) {
        // Only the key violation becomes a BudgetRefused; the flush below is skipped for every
        // failed post.
        if (e.code() == engine::KeyViolation)
            throw BudgetRefused({_("Budget for this account and year already exists"), "GLAccountID"});
        throw;
    }
    budget.flushBuffers();
}

GLBudgetKey budgetKeyOf(const engine::Table& budget) {
    // Sub-accounts stay variants so that an unused level remains null in the key instead of
    // turning into a number. Account and year are plain integers, so both should be filled in
    // before this is called.
    return {budget.fieldByName("GLAccountID").asInteger(), budget.fieldByName("SubAccount1ID").value(),
            budget.fieldByName("SubAccount2ID").value(), budget.fieldByName("SubAccount3ID").value(),
            int(budget.fieldByName("GLYear").asInteger())};
}

}  // namespace vorlix::ledger
