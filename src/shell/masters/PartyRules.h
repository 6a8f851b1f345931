// What customers and vendors decide alike without a window: the values that
// must be given, the post that turns a number already used into its own
// message, and the currency kept once invoices name it. The existence checks
// read the tables as they are now, not a lookup copy another workstation may
// have outdated.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace vorlix::engine {
class Database;
class Dataset;
class Table;
}  // namespace vorlix::engine

namespace vorlix::shell {

// How one kind of party names its row; the texts are English, marked N_().
struct PartyFields {
    const char* numberField;    // "CustomerNo"
    const char* nameField;      // "CustomerName"
    const char* numberCaption;  // "Customer no."
    const char* nameCaption;    // "Customer Name"
    const char* uniqueMessage;  // "Customer no. must be unique"
};

struct PartyProblem {
    QString field;    // the field whose control takes the focus
    QString message;  // translated
};

// Number, name and currency must have a value, in that order.
std::optional<PartyProblem> checkPartyRequired(const engine::Dataset& party, const PartyFields& fields);

// Posts and flushes the party. A number already used (any case) is the
// party's unique-number problem and leaves the row in its state; other engine
// errors reach the caller.
std::optional<PartyProblem> postParty(engine::Table& party, const PartyFields& fields);

// Whether `table` has a row whose `field` is `value`.
bool rowExists(engine::Database& db, const QString& table, const QString& field, const QVariant& value);

// A null field or 0: no row named.
bool blankId(const QVariant& id);

// Why the stored party may not change its currency: `invoiceTable` has a row
// (posted or not) whose `idField` is `id`. Translated; nullopt when it may.
std::optional<QString> currencyChangeRefusal(engine::Database& db, const QString& invoiceTable,
                                             const QString& idField, qint64 id);

}  // namespace vorlix::shell
