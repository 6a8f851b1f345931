#include "payables/VendorRules.h"

#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "ui/Translate.h"

namespace vorlix::payables {

namespace {

bool blankId(const engine::Field& f) {
    return f.isNull() || f.asInteger() == 0;
}

QString requiredMessage(const char* caption) {
    return _("Field ") + "'" + _(caption) + "'" + _(" must have a value");
}

QString undoHint() {
    return "\n" + _("Make changes or press Esc to undo");
}

}  // namespace

void VendorRules::fillNewVendor(engine::Dataset& vendor, const VendorNumbers& numbers,
                                const engine::Dataset& company) {
    vendor.fieldByName("VendorID").setValue(numbers.vendorId);
    vendor.fieldByName("VendorNo").setValue(numbers.vendorNo);
    const engine::Field& currency = company.fieldByName("DefaultCurrencyID");
    if (!currency.isNull() && currency.asInteger() > 0)
        vendor.fieldByName("CurrencyID").setValue(currency.asInteger());
    vendor.fieldByName("Suspended").setValue(false);
}

std::optional<VendorRules::Problem> VendorRules::checkRequired(const engine::Dataset& vendor) {
    if (vendor.fieldByName("VendorNo").asString().trimmed().isEmpty())
        return Problem{"VendorNo", requiredMessage(N_("Vendor no."))};
    if (vendor.fieldByName("VendorName").asString().trimmed().isEmpty())
        return Problem{"VendorName", requiredMessage(N_("Vendor Name"))};
    if (blankId(vendor.fieldByName("CurrencyID")))
        return Problem{"CurrencyID", requiredMessage(N_("Currency"))};
    return std::nullopt;
}

bool VendorRules::exists(const QString& table, const QString& field, const QVariant& value) const {
    engine::Query q(db_);
    q.sql = QStringList{"SELECT COUNT(*) AS Found FROM " + table, "WHERE " + field + " = :Value"};
    q.setParam("Value", value);
    q.open();
    return q.fieldByName("Found").asInteger() > 0;
}

std::optional<VendorRules::Problem> VendorRules::checkBeforePost(const engine::Dataset& vendor) const {
    if (!exists("Currency", "CurrencyID", vendor.fieldByName("CurrencyID").asInteger()))
        return Problem{"CurrencyID", _("Currency no longer exists")};
    const engine::Field& type = vendor.fieldByName("VendorTypeID");
    if (!blankId(type) && !exists("VendType", "VendorTypeID", type.asInteger()))
        return Problem{"VendorTypeID", _("Vendor Type no longer exists")};
    return std::nullopt;
}

std::optional<VendorRules::Problem> VendorRules::save(engine::Table& vendor) const {
    if (auto problem = checkRequired(vendor))
        return problem;
    if (auto problem = checkBeforePost(vendor))
        return problem;
    try {
        vendor.post();
    } catch (const engine::EngineError& e) {
        if (e.code() != engine::KeyViolation)
            throw;
        return Problem{"VendorNo", _("Vendor no. must be unique")};
    }
    vendor.flushBuffers();
    return std::nullopt;
}

std::optional<QString> VendorRules::currencyChangeRefusal(qint64 vendorId) const {
    if (!exists("APInv", "VendorID", vendorId))
        return std::nullopt;
    return _("Currency cannot be changed... ") + "\n" + _("Invoice(s) already exist");
}

qint64 VendorRules::nextAccountSeq(qint64 vendorId) const {
    engine::Query q(db_);
    q.sql = QStringList{"SELECT MAX(Seq) AS LastSeq FROM VendGLAC", "WHERE VendorID = :VendorID"};
    q.setParam("VendorID", vendorId);
    q.open();
    return q.fieldByName("LastSeq").asInteger() + 1;
}

std::optional<QString> VendorRules::accountRowProblem(const QVariant& glAccountId) const {
    if (glAccountId.isNull())
        return "'" + _("GL Account") + "'" + _(" must be entered...") + undoHint();
    if (!exists("GLAccnt", "GLAccountID", glAccountId))
        return _("GL Account not found...") + undoHint();
    return std::nullopt;
}

}  // namespace vorlix::payables
