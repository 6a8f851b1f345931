/*
 * Saves the current row of a chart list in a fixed order: required values are checked, a row in
 * insert state takes its identifier, then the row is posted and the table flushed. Each failure
 * leaves as an exception. The flush therefore runs only after a successful post.
 */
#include "ledger/accounts/AccountSave.h"

#include "ledger/accounts/AccountIds.h"
#include "engine/Table.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {
namespace {

QString mustHaveValue(const QString& quotedLabel) {
    return _("Field ") + quotedLabel + _(" must have a value");
}

void require(const engine::Table& table, const QString& field, const QString& quotedLabel) {
    if (table.fieldByName(field).asString().isEmpty())
        throw MissingValueError(mustHaveValue(quotedLabel), field);
}

}  // namespace

void validateChartRow(const engine::Table& table, const ChartList& list) {
    if (list.isMain()) {
        require(table, "GLAccount", _("'Account no.'"));
        require(table, "AccountName", _("'Account Name'"));
        // A type of 0 counts as missing, since the account type codes run from 1 to 5.
        if (table.fieldByName("AccountType").asInteger() == 0)
            throw MissingValueError(mustHaveValue(_("'Account Type'")), "AccountType");
        return;
    }
    require(table, "SubAccount", _("'Subaccount no.'"));
    require(table, "SubAccountName", _("'Subaccount Name'"));
}

QString uniquenessMessage(const ChartList& list) {
    return list.isMain() ? _("Account no. and Name must be unique") : _("Subaccount no. and Name must be unique");
}

void saveChartRow(engine::Table& table, const ChartList& list) {
    validateChartRow(table, list);
    // Numbering comes after validation, so a row with an empty value takes no identifier; an
    // edited row keeps its own.
    if (table.state() == engine::DatasetState::Insert)
        table.fieldByName(list.idField()).setValue(nextAccountId(table.database(), list));
    try {
        table.post();
    } catch (const engine::EngineError& e) {
        if (e.code() == engine::KeyViolation)
            throw std::runtime_error(uniquenessMessage(list).toStdString());
        throw;
    }
    table.flushBuffers();
}

}  // namespace vorlix::ledger
