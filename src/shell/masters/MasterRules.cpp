/*
 * Checks, saves and deletes the records of a master, driven by its description. A save first looks
 * for blank fields and vanished owners, then posts in a transaction and, for a new record, tries
 * again with a fresh id when the key was taken. A delete removes the cascade rows and the record
 * in one transaction. Both flush and refresh the lookup copy only after the commit.
 */
#include "shell/masters/MasterRules.h"

#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "ui/language/Translate.h"

namespace vorlix::shell {

namespace {

constexpr int kIdAttempts = 20;

QString requiredMessage(const char* caption) {
    return _("Field ") + "'" + _(caption) + "'" + _(" must have a value");
}

// An id of 0 counts as no choice, the same as Null.
bool blankId(const engine::Field& f) {
    return f.isNull() || f.asInteger() == 0;
}

bool blank(const engine::Field& f) {
    return f.isNull() || f.asString().trimmed().isEmpty();
}

}  // namespace

QString masterName(const MasterDescription& master, const engine::Dataset& record) {
    if (master.nameOf)
        return master.nameOf(record);
    return record.fieldByName(master.nameField).asString();
}

QString MasterRules::refusalText(const QString& name, const QString& reason, const char* head) {
    return (head != nullptr ? _(head) : _("Unable to delete ")) + "'" + name + "'" + "..." + "\n" + reason;
}

// Only the value is bound as a parameter. Table and field names become part of the SQL text, so
// they must come from the master's description and not from typed input.
bool MasterRules::exists(const QString& table, const QString& field, const QVariant& value) const {
    engine::Query q(db_);
    q.sql = QStringList{"SELECT COUNT(*) AS Found FROM " + table, "WHERE " + field + " = :Value"};
    q.setParam("Value", value);
    q.open();
    return q.fieldByName("Found").asInteger() > 0;
}

// The number is not reserved: another workstation can read the same maximum until one of them
// commits. With ids 3 and 7 stored the result is 8.
qint64 MasterRules::nextId() const {
    engine::Query q(db_);
    q.sql = QStringList{"SELECT max(" + master_.idField + ") AS LastID FROM " + master_.table};
    q.open();
    return q.fieldByName("LastID").asInteger() + 1;  // Null reads as 0
}

// Returns the first problem only, in the order name, required fields, blank owners, missing
// owners. The main owner is put ahead of the further ones, and no owner table is queried until
// each owner field has a value.
std::optional<MasterRules::Problem> MasterRules::checkBeforePost(const engine::Dataset& record) const {
    if (masterName(master_, record).trimmed().isEmpty())
        return Problem{master_.nameField, requiredMessage(master_.nameCaption)};
    for (const MasterRequired& required : master_.required)
        if (blank(record.fieldByName(required.field)))
            return Problem{required.field, requiredMessage(required.caption)};
    std::vector<MasterOwner> owners = master_.moreOwners;
    if (master_.owner)
        owners.insert(owners.begin(), *master_.owner);
    for (const MasterOwner& owner : owners)
        if (blankId(record.fieldByName(owner.field)))
            return Problem{owner.field, requiredMessage(owner.caption)};
    for (const MasterOwner& owner : owners) {
        // The key may have another name in the owner's table; an empty ownerField means both names
        // are the same.
        const QString ownerField = owner.ownerField.isEmpty() ? owner.field : owner.ownerField;
        if (!exists(owner.table, ownerField, record.fieldByName(owner.field).asInteger()))
            return Problem{owner.field, _(owner.goneMessage)};
    }
    return std::nullopt;
}

// Counts stored rows whose unique fields all match. It suits a record not yet stored; an edited
// one could find its own row.
bool MasterRules::hasTwin(const engine::Dataset& record) const {
    const QStringList fields = master_.uniqueFields.isEmpty() ? QStringList{master_.nameField} : master_.uniqueFields;
    QStringList conditions;
    for (int i = 0; i < fields.size(); ++i)  // an empty half of a name is stored as Null
        conditions << QString("COALESCE(UPPER(%1), '') = COALESCE(UPPER(:P%2), '')").arg(fields[i]).arg(i);
    engine::Query q(db_);
    q.sql = QStringList{"SELECT COUNT(*) AS Twins FROM " + master_.table, "WHERE " + conditions.join(" AND ")};
    for (int i = 0; i < fields.size(); ++i)
        q.setParam(QString("P%1").arg(i), record.fieldByName(fields[i]).asString());
    q.open();
    return q.fieldByName("Twins").asInteger() > 0;
}

std::optional<MasterRules::Problem> MasterRules::save(engine::Table& record) const {
    if (auto problem = checkBeforePost(record))
        return problem;
    // Read before the post, which ends the insert state.
    const bool inserting = record.state() == engine::DatasetState::Insert;
    engine::Field& id = record.fieldByName(master_.idField);
    // Suppose two workstations both read 7 as the largest id and post 8. The slower one gets a key
    // violation, finds no twin of its name, reads 8 and posts 9. A twin ends the loop at once, and
    // so does the twentieth attempt, with the same unique-name message.
    for (int attempt = 1;; ++attempt) {
        try {
            engine::Transaction tx(db_, {master_.table});
            if (inserting)
                id.setValue(nextId());
            record.post();
            tx.commit();
            record.flushBuffers();
            refreshLookup();
            return std::nullopt;
        } catch (const engine::EngineError& e) {
            if (e.code() != engine::KeyViolation)
                throw;
            // The failed attempt's transaction is already gone here, as the stack unwound before
            // the handler. The id is cleared so that a record handed back with a problem does not
            // carry a number it never got.
            if (inserting)
                id.clear();
            if (!inserting || hasTwin(record) || attempt == kIdAttempts)
                return Problem{master_.nameField, _(master_.uniqueMessage)};
        }
    }
}

// Callers come here after their commit, so an exception must not make a finished save or delete
// look failed.
void MasterRules::refreshLookup() const {
    if (!master_.refreshLookup)
        return;
    try {
        master_.refreshLookup();
    } catch (const std::exception&) {
    }
}

std::optional<QString> MasterRules::deleteRefusal(qint64 id) const {
    for (const MasterDependent& dependent : master_.dependents)
        if (exists(dependent.table, dependent.field, id))
            return _(dependent.reason);
    return std::nullopt;
}

// Does not ask deleteRefusal itself, so the caller must do so first. Every cascade table must hold
// the master's id under the same field name.
bool MasterRules::deleteCurrent(engine::Table& list) const {
    // Taken before the delete, because afterwards the list no longer stands on this record.
    const qint64 id = list.fieldByName(master_.idField).asInteger();
    QStringList tables = master_.cascade;
    tables.prepend(master_.table);
    engine::Transaction tx(db_, tables);
    for (const QString& table : master_.cascade) {
        engine::Query q(db_);
        q.sql = QStringList{"DELETE FROM " + table, "WHERE " + master_.idField + " = :ID"};
        q.setParam("ID", id);
        q.execSql();
    }
    list.deleteRecord();
    // An abandoned delete raises no exception here, so the row is looked up again to tell whether
    // it went.
    if (exists(master_.table, master_.idField, id))
        return false;  // the transaction rolls the cascade back
    tx.commit();
    list.flushBuffers();
    refreshLookup();
    return true;
}

}  // namespace vorlix::shell
