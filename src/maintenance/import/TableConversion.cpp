// Each fill is planned once per table (which current field takes which value)
// and then run row by row, so that a large table pays the name lookups once.
#include "TableConversion.h"

#include "engine/EngineError.h"
#include "engine/Field.h"
#include "shell/security/PasswordHash.h"

namespace vorlix::maintenance {

namespace {

// Where one current field's value comes from.
struct Assignment {
    enum Source { Rule, OldField, MissingOldField } source;
    // Stays -1 only for an old field that has no current counterpart although the conversion
    // demands one; fill() throws for such an entry before it would use the number.
    int target;    // field of the current table
    int old = -1;  // OldField
    const FieldRule* rule = nullptr;
    QString missingName;  // MissingOldField: raised at the first row
};

// The previous version kept these as typed; they are stored only in protected form.
enum class Secret { None, UserPassword, EmailPassword };

// Matches table and field together, ignoring case: "users.dat" with "PASSWORD" gives UserPassword,
// while a Password field of another table gives None.
Secret secretOf(const QString& file, const QString& field) {
    if (file.compare("Users.DAT", Qt::CaseInsensitive) == 0 &&
        field.compare("Password", Qt::CaseInsensitive) == 0)
        return Secret::UserPassword;
    if (file.compare("Company.DAT", Qt::CaseInsensitive) == 0 &&
        field.compare("EmailPassword", Qt::CaseInsensitive) == 0)
        return Secret::EmailPassword;
    return Secret::None;
}

// The pointer leads into the conversion's own list, so a plan is usable only while that conversion
// lives; the first entry of a name wins.
const FieldRule* ruleFor(const Conversion& c, const QString& field) {
    for (const auto& [name, rule] : c.fields)
        if (name.compare(field, Qt::CaseInsensitive) == 0)
            return &rule;
    return nullptr;
}

// Lenient and Strict walk the current fields, the other two kinds walk the old ones. A missing
// field becomes an entry instead of an immediate error, so an old table without rows to fill
// passes even when a field is missing.
std::vector<Assignment> plan(const Conversion& c, const engine::OldTable& old, const engine::Table& target) {
    std::vector<Assignment> out;
    if (c.kind == FillKind::Lenient || c.kind == FillKind::Strict) {
        for (int i = 0; i < target.fieldCount(); ++i) {
            const engine::Field& f = target.field(i);
            // Tested before the rules, so a rule that names an auto-increment field has no effect.
            if (f.type() == engine::FieldType::AutoInc)
                continue;  // the current table numbers its rows itself
            if (const FieldRule* rule = ruleFor(c, f.name()))
                out.push_back({Assignment::Rule, i, -1, rule});
            else if (const int o = old.fieldIndex(f.name()); o >= 0)
                out.push_back({Assignment::OldField, i, o});
            else if (c.kind == FillKind::Strict)
                out.push_back({Assignment::MissingOldField, i, -1, nullptr, f.name()});
        }
        return out;
    }
    for (int o = 0; o < int(old.fields().size()); ++o) {
        const engine::FieldDef& f = old.fields()[o];
        if (c.oldFieldsLeftOut.contains(f.name, Qt::CaseInsensitive))
            continue;
        // OldSide keeps an old auto-increment value when the current field of that name is of
        // another type; General drops it.
        if (c.kind == FillKind::General && f.type == engine::FieldType::AutoInc)
            continue;
        const engine::Field* current = target.findField(f.name);
        if (!current) {
            if (c.oldFieldsMustExist)
                out.push_back({Assignment::MissingOldField, -1, o, nullptr, f.name});
            continue;
        }
        if (current->type() != engine::FieldType::AutoInc)
            out.push_back({Assignment::OldField, current->index(), o});
    }
    return out;
}

}  // namespace

// Each condition of a matching table is called without a test for an empty function, so every
// entry of the list needs one. Order matters: when two conditions hold, the earlier entry is
// taken.
TableConversion TableConversion::pick(const QString& file, const engine::OldTable& old) {
    for (const Conversion& c : conversionList())
        if (c.file.compare(file, Qt::CaseInsensitive) == 0 && c.condition(old))
            return TableConversion(c);
    return TableConversion(Conversion{.file = file});
}

qint64 TableConversion::fill(engine::OldTable& old, engine::Table& target, ImportLookups& lookups,
                             ImportReport& report, const shell::EmailPasswordCipher& cipher) const {
    const std::vector<Assignment> assignments = plan(conversion_, old, target);
    std::vector<Secret> secrets;
    // Runs parallel to the assignments, so index k below addresses both lists. Entries without a
    // current field are given None, since there is no field name to ask for.
    for (const Assignment& a : assignments)
        secrets.push_back(a.target < 0 ? Secret::None
                                       : secretOf(conversion_.file, target.field(a.target).name()));

    qint64 read = 0, written = 0;
    while (old.next()) {
        if (conversion_.keepRow && !conversion_.keepRow(old))
            continue;
        // Rows refused by keepRow are not counted: if the second of three old rows is refused, the
        // other two get the numbers 1 and 2.
        const RowSource source{conversion_.file, old, lookups, report, ++read};
        target.append();
        try {
            for (size_t k = 0; k < assignments.size(); ++k) {
                const Assignment& a = assignments[k];
                // Raised after append(), so the handler below has to take the started row back.
                if (a.source == Assignment::MissingOldField)
                    throw engine::EngineError(engine::FieldNotFound,
                                              QString("Field '%1' not found").arg(a.missingName));
                QVariant value = a.source == Assignment::Rule ? (*a.rule)(source) : old.value(a.old);
                // An empty user password is stored as it came, while the e-mail password goes
                // through the cipher even when empty. Both steps come after the rule, so a value
                // made by a rule is converted as well.
                if (secrets[k] == Secret::UserPassword && !value.toString().isEmpty())
                    value = shell::hashPassword(value.toString());
                else if (secrets[k] == Secret::EmailPassword)
                    value = cipher.encrypt(value.toString());
                target.field(a.target).setValue(value);
            }
            if (conversion_.afterFields)
                conversion_.afterFields(target, source);
            target.post();
        } catch (...) {
            // The failure may come at a moment when the row is no longer being inserted, hence the
            // test. Rows posted earlier stay in the table, and the exception goes on to the caller
            // unchanged.
            if (target.state() == engine::DatasetState::Insert)
                target.cancel();
            throw;
        }
        ++written;
    }
    return written;
}

}  // namespace vorlix::maintenance
