/*
 * Checks a currency before it is saved, posts a new one under a free id, and finds what stands in
 * the way of deleting one. checkRequired looks only at the values in the dataset it is given,
 * while the other checks open their own tables and queries on db_ and so compare with stored rows.
 * postNew ties nextId and nameTaken together: it proposes an id, lets the post judge it, and looks
 * for the cause only after a key violation.
 */
#include "shell/currencies/CurrencyRules.h"

#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "ui/language/Translate.h"

#include <stdexcept>

namespace vorlix::shell {

namespace {

// Retries of a new id taken meanwhile by another workstation; more would
// mean something other than a race is wrong.
constexpr int kIdAttempts = 10;

// An account id stored as 0 counts as missing, just like a null one, because null reads as 0.
bool missing(const engine::Dataset& d, const char* field) { return d.fieldByName(field).asInteger() == 0; }

QString fieldMustHaveValue(const QString& quotedName) { return _("Field ") + quotedName + _(" must have a value"); }

}  // namespace

// Stops at the first failure, so the order of the tests decides which message and control the user
// gets: with both the AP and AR accounts empty, only AP is reported.
std::optional<CurrencyRules::Problem> CurrencyRules::checkRequired(const engine::Dataset& c) {
    if (c.fieldByName("CurrencyName").asString().trimmed().isEmpty())
        return Problem{Tab::General, "CurrencyName", fieldMustHaveValue(_("'Currency Name'"))};
    if (missing(c, "APGLAccountID"))
        return Problem{Tab::GLAccounts, "APGLAccountID", fieldMustHaveValue(_("'AP Account'"))};
    // A rate of 0 leaves the gain/loss account optional; a rate of 1.25 makes it required.
    if (c.fieldByName("ExchangeRate").asFloat() != 0 && missing(c, "GainLossExchangeGLAccntID"))
        return Problem{Tab::GLAccounts, "GainLossExchangeGLAccntID",
                       _("Field ") + _("'Gain/Loss Exchange Account'") + _(" must have a value if rate is entered")};
    if (missing(c, "ARGLAccountID"))
        return Problem{Tab::GLAccounts, "ARGLAccountID", fieldMustHaveValue(_("'AR Account'"))};
    if (missing(c, "APDiscGLAccountID"))
        return Problem{Tab::GLAccounts, "APDiscGLAccountID", fieldMustHaveValue(_("'AP Discounts GL Account'"))};
    if (missing(c, "ARDiscGLAccountID"))
        return Problem{Tab::GLAccounts, "ARDiscGLAccountID", fieldMustHaveValue(_("'AR Discounts GL Account'"))};
    return std::nullopt;
}

std::optional<CurrencyRules::Problem> CurrencyRules::checkAccountsExist(const engine::Dataset& c) const {
    engine::Table accounts(db_, "GLAccnt");
    accounts.readOnly = true;
    accounts.open();
    for (const char* field : {"APGLAccountID", "APDiscGLAccountID", "ARGLAccountID", "ARDiscGLAccountID",
                              "DfltWriteOffGLAccountID", "GainLossExchangeGLAccntID"}) {
        const engine::Field& id = c.fieldByName(field);
        // A null id is skipped, so an account that checkRequired lets pass empty, such as the
        // write-off one, is no problem here either.
        if (!id.isNull() && !accounts.locate({"GLAccountID"}, {id.value()}))
            return Problem{Tab::GLAccounts, field, _("GL Account no longer exists")};
    }
    return std::nullopt;
}

qint64 CurrencyRules::nextId() const {
    engine::Query max(db_);
    max.sql = QStringList{"SELECT max(CurrencyID) AS MaxID FROM Currency"};
    max.open();
    return max.fieldByName("MaxID").asInteger() + 1;  // Null (empty table) reads as 0
}

// Pass the edited row's id as `ownId`, so that a currency keeping its own name is no clash. A null
// `ownId` equals no stored id, so then a name found at all counts as taken.
bool CurrencyRules::nameTaken(const QString& name, const QVariant& ownId) const {
    engine::Table others(db_, "Currency");
    others.readOnly = true;
    others.open();
    return others.locate({"CurrencyName"}, {name}, engine::LocateCaseInsensitive) &&
           others.fieldByName("CurrencyID").value() != ownId;
}

qint64 CurrencyRules::postNew(engine::Table& currency) const {
    engine::Field& id = currency.fieldByName("CurrencyID");
    // With 7 as the highest id the first try posts 8; if 8 was saved meanwhile, the next try reads
    // the new highest and posts 9. The tenth key violation goes to the caller.
    for (int attempt = 1;; ++attempt) {
        try {
            engine::Transaction tx(db_, {"Currency"});
            id.setValue(nextId());
            currency.post();
            tx.commit();
            return id.asInteger();
        } catch (const engine::EngineError& e) {
            if (e.code() != engine::KeyViolation)
                throw;
            // The name can break a key as well as the id, and a new id would not cure that, so it
            // is ruled out before retrying. Unwinding has already destroyed `tx` here, so this
            // lookup runs after it.
            if (nameTaken(currency.fieldByName("CurrencyName").asString(), QVariant()))
                throw std::runtime_error(_("Currency Name must be unique").toStdString());
            if (attempt == kIdAttempts)
                throw;
        }
    }
}

bool CurrencyRules::used(const QString& table, qint64 currencyId) const {
    engine::Query q(db_);
    // A table name cannot be a bound parameter, so it is joined into the text; deleteRefusal
    // passes only its own literals.
    q.sql = QStringList{"SELECT COUNT(*) AS Uses FROM " + table, "WHERE CurrencyID = :CurrencyID"};
    q.setParam("CurrencyID", currencyId);
    q.open();
    return q.fieldByName("Uses").asInteger() > 0;
}

std::optional<QString> CurrencyRules::deleteRefusal(qint64 currencyId) const {
    const std::pair<const char*, QString> users[] = {
        {"Bank", _("Bank(s) exist for this currency")},
        {"Vendor", _("Vendor(s) exist for this currency")},
        {"Customer", _("Customer(s) exist for this currency")},
        {"ARInv", _("AR Invoice(s) exist for this currency")},
        {"APInv", _("AP Invoice(s) exist for this currency")},
    };
    for (const auto& [table, line] : users)
        if (used(table, currencyId))
            return line;
    engine::Table company(db_, "Company");
    company.readOnly = true;
    company.open();
    if (!company.isEmpty() && company.fieldByName("DefaultCurrencyID").asInteger() == currencyId)
        return _("It is the default currency of your company");
    return std::nullopt;
}

}  // namespace vorlix::shell
