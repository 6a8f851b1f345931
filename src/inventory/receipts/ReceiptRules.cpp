// Receipt entry rules: see ReceiptRules.h.
#include "inventory/receipts/ReceiptRules.h"

#include "engine/Currency.h"
#include "engine/Query.h"
#include "ui/language/Translate.h"

namespace vorlix::inventory {

std::optional<ReceiptNumber> takeReceiptNumber(engine::Database& db) {
    const shell::ControlTableAccess access{
        "ItemCtl.DAT", 100, std::chrono::milliseconds(1),
        _("Unable to open Item Control table exclusively...") + "\n" + _("Please try again later.")};
    return shell::takeDocumentNumber(db, access, "NextInvReceiptID", "NextInvReceiptNo");
}

// The checks run in a fixed order and the first failure is returned. Both ids are tested for null
// before either callback runs, so a vendor that is gone together with a blank warehouse is
// reported as the blank warehouse.
std::optional<ReceiptRefusal> checkReceiptHeader(const ReceiptHeader& h,
                                                 const ledger::CompanyPeriods& company,
                                                 const std::function<bool(qint64)>& vendorExists,
                                                 const std::function<bool(qint64)>& warehouseExists,
                                                 bool warnOutsideExpected) {
    // OutsideExpected is the one result the flag can waive. When it is waived, control goes on to
    // the vendor, warehouse and line checks, so a repeated call after the user's OK still applies
    // them. Other results except Ok refuse whatever the flag says.
    const ledger::PeriodCheck check = ledger::checkPeriod(h.period, company);
    if (check != ledger::PeriodCheck::Ok &&
        (check != ledger::PeriodCheck::OutsideExpected || warnOutsideExpected))
        return ReceiptRefusal{ReceiptFocus::Period, ledger::periodCheckMessage(check),
                              check == ledger::PeriodCheck::OutsideExpected};
    // A null QVariant converts to 0, so this test must come before toLongLong() or the callback
    // would be asked about id 0.
    if (h.vendorId.isNull())
        return ReceiptRefusal{ReceiptFocus::Vendor, _("'Vendor'") + _(" must be entered")};
    if (h.warehouseId.isNull())
        return ReceiptRefusal{ReceiptFocus::Warehouse, _("'Warehouse'") + _(" must be entered")};
    if (!vendorExists(h.vendorId.toLongLong()))
        return ReceiptRefusal{ReceiptFocus::Vendor, _("Vendor no longer exists")};
    if (!warehouseExists(h.warehouseId.toLongLong()))
        return ReceiptRefusal{ReceiptFocus::Warehouse, _("Warehouse no longer exists")};
    if (h.lineCount == 0)
        return ReceiptRefusal{ReceiptFocus::Lines, _("Quantities have not been entered")};
    return std::nullopt;
}

namespace {

ReceiptLineRefusal refuse(ReceiptLineColumn column, const QString& message) {
    return {column, message + "\n" + _("Make changes or press Esc to undo")};
}

// Looks the id up in the table at the time of the check, so an item deleted since it was chosen on
// the line is noticed.
bool itemExists(engine::Database& db, const QVariant& itemId) {
    engine::Query q(db);
    q.sql = {"SELECT ItemID FROM Item WHERE ItemID = :ItemID"};
    q.setParam("ItemID", itemId);
    q.open();
    return !q.isEmpty();
}

}  // namespace

std::optional<ReceiptLineRefusal> checkReceiptLine(engine::Database& db, const QVariant& quantity,
                                                   const QVariant& itemId, const QVariant& unitCost) {
    if (quantity.isNull())
        return refuse(ReceiptLineColumn::Quantity,
                      _("Field ") + _("'Quantity'") + _(" must have a value (zero is allowed)..."));
    if (itemId.isNull())
        return refuse(ReceiptLineColumn::Item, _("Field ") + _("'Item no.'") + _(" must have a value..."));
    // The lookup costs a query, so it comes after the null tests that need no database.
    if (!itemExists(db, itemId))
        return refuse(ReceiptLineColumn::Item, _("Item not found..."));
    if (unitCost.isNull())
        return refuse(ReceiptLineColumn::UnitCost,
                      _("Field ") + _("'Unit Cost'") + _(" must have a value (zero is allowed)..."));
    const double cost = unitCost.userType() == qMetaTypeId<engine::Currency>()
                            ? unitCost.value<engine::Currency>().toDouble()
                            : unitCost.toDouble();
    // A cost of 0 passes and -0.01 is refused.
    if (cost < 0)
        return refuse(ReceiptLineColumn::UnitCost,
                      _("Field ") + _("'Unit Cost'") + _(" must not be less than zero..."));
    return std::nullopt;
}

}  // namespace vorlix::inventory
