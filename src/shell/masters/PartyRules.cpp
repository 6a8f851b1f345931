/*
 * Checks and posts party rows, reporting what the user can correct as a PartyProblem and letting
 * other failures pass as exceptions. checkPartyRequired looks at the row before the post,
 * postParty interprets the engine's answer to it, and rowExists supplies the count behind the
 * currency refusal.
 */
#include "shell/masters/PartyRules.h"

#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "ui/language/Translate.h"

namespace vorlix::shell {

namespace {

QString partyRequiredMessage(const char* caption) {
    return _("Field ") + "'" + _(caption) + "'" + _(" must have a value");
}

}  // namespace

bool blankId(const QVariant& id) {
    // Text that is no number also counts as blank, because toLongLong then gives 0.
    return id.isNull() || id.toLongLong() == 0;
}

// Reports just the first missing value. Spaces alone count as missing in the number and the name.
std::optional<PartyProblem> checkPartyRequired(const engine::Dataset& party, const PartyFields& fields) {
    if (party.fieldByName(fields.numberField).asString().trimmed().isEmpty())
        return PartyProblem{fields.numberField, partyRequiredMessage(fields.numberCaption)};
    if (party.fieldByName(fields.nameField).asString().trimmed().isEmpty())
        return PartyProblem{fields.nameField, partyRequiredMessage(fields.nameCaption)};
    if (blankId(party.fieldByName("CurrencyID").value()))
        return PartyProblem{"CurrencyID", partyRequiredMessage(N_("Currency"))};
    return std::nullopt;
}

std::optional<PartyProblem> postParty(engine::Table& party, const PartyFields& fields) {
    try {
        party.post();
    } catch (const engine::EngineError& e) {
        // Only a key violation is read as a number already used; the flush below is reached only
        // after a successful post.
        if (e.code() != engine::KeyViolation)
            throw;
        return PartyProblem{fields.numberField, _(fields.uniqueMessage)};
    }
    party.flushBuffers();
    return std::nullopt;
}

bool rowExists(engine::Database& db, const QString& table, const QString& field, const QVariant& value) {
    engine::Query q(db);
    // Table and field names cannot be bound as parameters, so they are written into the text and
    // only the value is bound.
    q.sql = QStringList{"SELECT COUNT(*) AS Found FROM " + table, "WHERE " + field + " = :Value"};
    q.setParam("Value", value);
    q.open();
    return q.fieldByName("Found").asInteger() > 0;
}

std::optional<QString> currencyChangeRefusal(engine::Database& db, const QString& invoiceTable,
                                             const QString& idField, qint64 id) {
    if (!rowExists(db, invoiceTable, idField, id))
        return std::nullopt;
    return _("Currency cannot be changed... ") + "\n" + _("Invoice(s) already exist");
}

}  // namespace vorlix::shell
