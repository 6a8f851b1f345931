/*
 * Works out the period columns and total change of a totals row. setPeriodColumns reads the
 * amounts, account type and opening balance from the row, has glPeriodColumns compute the result
 * without touching the dataset, and writes it back. Null and zero are kept apart at both ends: a
 * null field becomes an empty optional, and an empty optional clears the field.
 */
#include "ledger/inquiry/periods/GLPeriodColumns.h"

#include "engine/Dataset.h"
#include "engine/Field.h"

#include <QVariant>

namespace vorlix::ledger {

namespace {

OptionalMoney moneyOf(const engine::Field& field) {
    return field.isNull() ? OptionalMoney() : OptionalMoney(field.asCurrency());
}

void setMoney(engine::Field& field, const OptionalMoney& value) {
    if (value)
        field.setValue(QVariant::fromValue(*value));
    else
        field.clear();
}

}  // namespace

QString dataModeName(GLDataMode mode) {
    switch (mode) {
    case GLDataMode::Balance: return "Balance";
    case GLDataMode::NetChange: return "NetChange";
    case GLDataMode::Auto: break;
    }
    return "Auto";
}

GLDataMode dataModeFromName(const QString& name) {
    if (name == "Balance")
        return GLDataMode::Balance;
    if (name == "NetChange")
        return GLDataMode::NetChange;
    return GLDataMode::Auto;
}

GLPeriodColumns glPeriodColumns(GLDataMode mode, int accountType, const OptionalMoney& openingBal,
                                const std::array<OptionalMoney, 12>& amounts) {
    GLPeriodColumns columns;
    const bool netChange =
        mode == GLDataMode::NetChange || (mode == GLDataMode::Auto && (accountType == 3 || accountType == 4));
    engine::Currency balance = openingBal.value_or(engine::Currency());
    engine::Currency total;
    bool anyAmount = false;
    // With an opening balance of 100 and amounts 50, absent, -150 and then none, running balances
    // give 150, 150, 0 and then absent periods: the 0 stays because that period has an amount. The
    // total is -100.
    for (int k = 0; k < 12; ++k) {
        const OptionalMoney& amount = amounts[k];
        if (amount) {
            total += *amount;
            anyAmount = true;
        }
        if (netChange) {
            columns.period[k] = amount;
            continue;
        }
        balance += amount.value_or(engine::Currency());
        if (amount || balance != engine::Currency())
            columns.period[k] = balance;
    }
    // Amounts that cancel out still give a total of 0; with no amounts at all the total stays
    // absent.
    if (anyAmount)
        columns.total = total;
    return columns;
}

void setPeriodColumns(engine::Dataset& row, GLDataMode mode) {
    std::array<OptionalMoney, 12> amounts;
    for (int k = 0; k < 12; ++k)
        amounts[k] = moneyOf(row.fieldByName(QString("Amount%1").arg(k + 1)));
    const GLPeriodColumns columns = glPeriodColumns(mode, int(row.fieldByName("AccountType").asInteger()),
                                                    moneyOf(row.fieldByName("OpeningBal")), amounts);
    for (int k = 0; k < 12; ++k)
        setMoney(row.fieldByName(QString("Period%1").arg(k + 1)), columns.period[k]);
    if (engine::Field* total = row.findField("AmountTot"))
        setMoney(*total, columns.total);
}

}  // namespace vorlix::ledger
