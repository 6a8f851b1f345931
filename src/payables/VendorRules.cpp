/*
 * Applies a vendor's rules directly to the database, without a window. Saving runs the
 * required-field check, then the existence checks, then the post, and stops at the first problem,
 * which names the field at fault along with a translated message. The account row checks return
 * plain text instead, ending in a hint on how to go on.
 */
#include "payables/VendorRules.h"

#include "engine/Query.h"
#include "engine/Table.h"
#include "shell/masters/PartyRules.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

namespace {

const shell::PartyFields kVendorFields{"VendorNo", "VendorName", N_("Vendor no."), N_("Vendor Name"),
                                       N_("Vendor no. must be unique")};

QString undoHint() {
    return "\n" + _("Make changes or press Esc to undo");
}

}  // namespace

void VendorRules::fillNewVendor(engine::Dataset& vendor, const VendorNumbers& numbers,
                                const engine::Dataset& company) {
    vendor.fieldByName("VendorID").setValue(numbers.vendorId);
    vendor.fieldByName("VendorNo").setValue(numbers.vendorNo);
    const engine::Field& currency = company.fieldByName("DefaultCurrencyID");
    // Without a usable company default the currency stays unset, and checkRequired later makes the
    // user choose one.
    if (!currency.isNull() && currency.asInteger() > 0)
        vendor.fieldByName("CurrencyID").setValue(currency.asInteger());
    vendor.fieldByName("Suspended").setValue(false);
}

std::optional<VendorRules::Problem> VendorRules::checkRequired(const engine::Dataset& vendor) {
    return shell::checkPartyRequired(vendor, kVendorFields);
}

bool VendorRules::exists(const QString& table, const QString& field, const QVariant& value) const {
    return shell::rowExists(db_, table, field, value);
}

std::optional<VendorRules::Problem> VendorRules::checkBeforePost(const engine::Dataset& vendor) const {
    if (!exists("Currency", "CurrencyID", vendor.fieldByName("CurrencyID").asInteger()))
        return Problem{"CurrencyID", _("Currency no longer exists")};
    const engine::Field& type = vendor.fieldByName("VendorTypeID");
    // The type is optional, so a blank one skips the lookup; the currency above gets no such
    // exception.
    if (!shell::blankId(type.value()) && !exists("VendType", "VendorTypeID", type.asInteger()))
        return Problem{"VendorTypeID", _("Vendor Type no longer exists")};
    return std::nullopt;
}

std::optional<VendorRules::Problem> VendorRules::save(engine::Table& vendor) const {
    if (auto problem = checkRequired(vendor))
        return problem;
    // Runs after checkRequired, so an empty currency is reported as missing rather than as no
    // longer existing.
    if (auto problem = checkBeforePost(vendor))
        return problem;
    return shell::postParty(vendor, kVendorFields);
}

std::optional<QString> VendorRules::currencyChangeRefusal(qint64 vendorId) const {
    return shell::currencyChangeRefusal(db_, "APInv", "VendorID", vendorId);
}

qint64 VendorRules::nextAccountSeq(qint64 vendorId) const {
    engine::Query q(db_);
    q.sql = QStringList{"SELECT MAX(Seq) AS LastSeq FROM VendGLAC", "WHERE VendorID = :VendorID"};
    q.setParam("VendorID", vendorId);
    q.open();
    // MAX over no rows gives a null, read as 0, so the first row gets 1. Rows 1, 2 and 5 give 6:
    // gaps are not refilled.
    return q.fieldByName("LastSeq").asInteger() + 1;
}

std::optional<QString> VendorRules::accountRowProblem(const QVariant& glAccountId) const {
    // Tested before the lookup, so an empty account gets its own message instead of "not found".
    if (glAccountId.isNull())
        return "'" + _("GL Account") + "'" + _(" must be entered...") + undoHint();
    if (!exists("GLAccnt", "GLAccountID", glAccountId))
        return _("GL Account not found...") + undoHint();
    return std::nullopt;
}

}  // namespace vorlix::payables
