/*
 * Decides whether an item may be stored and fills in the defaults of a new one. save() runs its
 * steps in a fixed order: checkRequired() looks only at the record itself, checkBeforePost() then
 * queries the tables the record refers to, and the post comes last. The first problem ends the run
 * and is returned with its page, field and message; an empty optional means that the step passed.
 */
#include "inventory/items/ItemRules.h"

#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "inventory/InventoryMasters.h"
#include "ui/language/Translate.h"

namespace vorlix::inventory {

namespace {

// Null and 0 both count as "nothing chosen".
bool blankId(const engine::Field& f) {
    return f.isNull() || f.asInteger() == 0;
}

QString quoted(const QString& text) {
    return "'" + text + "'";
}

QString requiredMessage(const char* caption) {
    return _("Field ") + quoted(_(caption)) + _(" must have a value");
}

QString requiredIfMessage(const char* caption, const char* other) {
    return _("Field ") + quoted(_(caption)) + _(" must have a value if ") + quoted(_(other)) + _(" entered");
}

const char* const kSubAccountGone[] = {N_("Subaccount 1 no longer exists"),
                                       N_("Subaccount 2 no longer exists"),
                                       N_("Subaccount 3 no longer exists")};

using Page = ItemRules::Page;
using Problem = ItemRules::Problem;

}  // namespace

// The table and field names are joined into the SQL text, since a parameter can only stand for a
// value; the callers below pass names fixed in the code. The value itself is bound.
bool ItemRules::exists(const QString& table, const QString& field, const QVariant& value) const {
    engine::Query q(db_);
    q.sql = QStringList{"SELECT COUNT(*) AS Found FROM " + table, "WHERE " + field + " = :Value"};
    q.setParam("Value", value);
    q.open();
    return q.fieldByName("Found").asInteger() > 0;
}

QString ItemRules::defaultTaxCodes() const {
    engine::Table taxes(db_, "Tax");
    taxes.setIndexName("TaxName1");
    taxes.open();
    QString codes;
    // Stops at three codes or at the end of the table, whichever comes first. Rows with "g", "G",
    // "PS" and "P" give "GP": the repeat is dropped after upper-casing, and "PS" is longer than
    // one character.
    for (taxes.first(); !taxes.eof() && codes.size() < 3; taxes.next()) {
        const QString code = taxes.fieldByName("TaxCode").asString().trimmed().toUpper();
        if (code.size() == 1 && !codes.contains(code))
            codes += code;
    }
    return codes;
}

void ItemRules::fillNewItem(engine::Dataset& item, const engine::Dataset& company) const {
    item.fieldByName("Suspended").setValue(false);
    for (const auto& [account, fallback] : {std::pair{"SalesGLAccountID", "DfltSalesGLAccountID"},
                                            {"COGSGLAccountID", "DfltCOGSGLAccountID"},
                                            {"InventoryGLAccountID", "DfltInventoryGLAccountID"}}) {
        const engine::Field& dflt = company.fieldByName(fallback);
        // An unset company default leaves the item's account untouched instead of storing an id of
        // 0.
        if (!blankId(dflt))
            item.fieldByName(account).setValue(dflt.asInteger());
    }
    const QString codes = defaultTaxCodes();
    if (!codes.isEmpty())
        item.fieldByName("TaxCodes").setValue(codes);
}

std::optional<Problem> ItemRules::checkRequired(const engine::Dataset& item) {
    if (item.fieldByName("ItemNo").asString().trimmed().isEmpty())
        return Problem{Page::General, "ItemNo", requiredMessage(N_("Item no."))};
    if (item.fieldByName("ItemDescription").asString().trimmed().isEmpty())
        return Problem{Page::General, "ItemDescription", requiredMessage(N_("Description"))};
    if (blankId(item.fieldByName("ItemTypeID")))
        return Problem{Page::General, "ItemTypeID", requiredMessage(N_("Item Type"))};
    if (blankId(item.fieldByName("SalesGLAccountID")))
        return Problem{Page::GLAccounts, "SalesGLAccountID", requiredMessage(N_("Sales GL Account"))};
    // The inventory and cost of goods sold accounts go together: both set or both blank passes,
    // while one alone is refused with the missing one named as the field.
    const bool inventory = !blankId(item.fieldByName("InventoryGLAccountID"));
    const bool cogs = !blankId(item.fieldByName("COGSGLAccountID"));
    if (inventory && !cogs)
        return Problem{Page::GLAccounts, "COGSGLAccountID",
                       requiredIfMessage(N_("Cost of Goods Sold GL Account"), N_("Inventory GL Account"))};
    if (cogs && !inventory)
        return Problem{Page::GLAccounts, "InventoryGLAccountID",
                       requiredIfMessage(N_("Inventory GL Account"), N_("Cost of Goods Sold GL Account"))};
    return std::nullopt;
}

std::optional<Problem> ItemRules::checkBeforePost(const engine::Dataset& item) const {
    const qint64 typeId = item.fieldByName("ItemTypeID").asInteger();
    engine::Query type(db_);
    type.sql = QStringList{"SELECT Inventory, CostingMethod FROM ItemType", "WHERE ItemTypeID = :ID"};
    type.setParam("ID", typeId);
    type.open();
    if (type.isEmpty())
        return Problem{Page::General, "ItemTypeID", _("Item Type no longer exists")};
    const engine::Field& subtype = item.fieldByName("ItemSubtypeID");
    // A null subtype is allowed. One that is set must belong to the item's current type, so a
    // subtype left over from another type is refused here.
    if (!subtype.isNull()) {
        engine::Query q(db_);
        q.sql = QStringList{"SELECT COUNT(*) AS Found FROM ItemSubtype",
                            "WHERE ItemSubtypeID = :ID AND ItemTypeID = :TypeID"};
        q.setParam("ID", subtype.asInteger());
        q.setParam("TypeID", typeId);
        q.open();
        if (q.fieldByName("Found").asInteger() == 0)
            return Problem{Page::General, "ItemSubtypeID",
                           _("Item Subtype no longer exists or is not for selected Item Type")};
    }
    // For "Sales" and list 2 this reads SalesSubAccount2ID and looks it up in GLAcSub2. When the
    // main account is null, the continue skips its subaccounts as well.
    for (const char* prefix : {"Sales", "COGS", "Inventory"}) {
        const QString account = QString(prefix) + "GLAccountID";
        if (item.fieldByName(account).isNull())
            continue;
        if (!exists("GLAccnt", "GLAccountID", item.fieldByName(account).asInteger()))
            return Problem{Page::GLAccounts, account, _("GL Account no longer exists")};
        for (int list = 1; list <= 3; ++list) {
            const engine::Field& sub = item.fieldByName(QString("%1SubAccount%2ID").arg(prefix).arg(list));
            if (!sub.isNull() && !exists(QString("GLAcSub%1").arg(list), "SubAccountID", sub.asInteger()))
                return Problem{Page::GLAccounts, sub.name(), _(kSubAccountGone[list - 1])};
        }
    }
    // Padding to three characters makes codes[0] to codes[2] valid for shorter text: "G" gets two
    // blanks, and blanks are skipped in both checks.
    const QString codes = item.fieldByName("TaxCodes").asString().leftJustified(3, ' ');
    for (int i = 0; i < 3; ++i)
        if (codes[i] != ' ' && !exists("Tax", "TaxCode", QString(codes[i])))
            return Problem{Page::General, "TaxCodes",
                           _("Tax Code ") + quoted(codes[i]) + _(" does not exist on any taxes")};
    // "GPG" is refused when i is 0 and j is 2. This runs after the existence check, so "XX"
    // without a tax X is reported as unknown, not as repeated.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (i != j && codes[i] != ' ' && codes[i] == codes[j])
                return Problem{Page::General, "TaxCodes",
                               _("Tax Code ") + quoted(codes[i]) + _(" occurs more than once")};
    // The type query is still open on the row read at the start. Only a null cost is refused; a
    // cost of 0 passes.
    if (type.fieldByName("CostingMethod").asInteger() == Standard &&
        type.fieldByName("Inventory").asBoolean() && item.fieldByName("StandardCost").isNull())
        return Problem{Page::General, "StandardCost",
                       _("Field ") + quoted(_("Standard Cost")) +
                           _(" must have a value if Item Type costing method is standard")};
    return std::nullopt;
}

std::optional<Problem> ItemRules::save(engine::Table& item) const {
    if (auto problem = checkRequired(item))
        return problem;
    if (auto problem = checkBeforePost(item))
        return problem;
    try {
        // No earlier step looks for the same item number; uniqueness is left to the table's keys.
        // A key violation at the post is shown as a duplicate number, and any other engine error
        // goes on to the caller.
        item.post();
    } catch (const engine::EngineError& e) {
        if (e.code() != engine::KeyViolation)
            throw;
        return Problem{Page::General, "ItemNo", _("Item no. must be unique")};
    }
    item.flushBuffers();
    return std::nullopt;
}

}  // namespace vorlix::inventory
