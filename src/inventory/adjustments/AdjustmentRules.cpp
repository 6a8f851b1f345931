// Adjustment entry rules: see AdjustmentRules.h.
#include "inventory/adjustments/AdjustmentRules.h"

#include "engine/Dataset.h"
#include "engine/Query.h"
#include "shell/masters/ControlTable.h"
#include "ui/language/Translate.h"

namespace vorlix::inventory {

namespace {

// Turns the ledger's verdict on year and period into a refusal aimed at the period field. Every
// verdict but Ok gives one, except that OutsideExpected passes once warnings are switched off.
std::optional<AdjustmentRefusal> checkPeriod(const AdjustmentHeader& h, const ledger::CompanyPeriods& company,
                                             bool warnOutsideExpected) {
    const ledger::PeriodCheck check = ledger::checkPeriod(h.period, company);
    if (check == ledger::PeriodCheck::Ok || (check == ledger::PeriodCheck::OutsideExpected && !warnOutsideExpected))
        return std::nullopt;
    // The last member is warningOnly: true for OutsideExpected alone, so every other bad period
    // stays a hard refusal that no answer can lift.
    return AdjustmentRefusal{AdjustmentFocus::Period, ledger::periodCheckMessage(check),
                             check == ledger::PeriodCheck::OutsideExpected};
}

}  // namespace

QString postedAdjustmentMessage(const QString& firstLine) {
    return firstLine + "\n\n" +
           _("To undo an adjustment after posting, you must \"reverse\" it (enter it again with the opposite "
             "amount).");
}

std::optional<qint64> takeAdjustmentId(engine::Database& db) {
    const shell::ControlTableAccess access{
        "ItemCtl.DAT", 100, std::chrono::milliseconds(1),
        _("Unable to open Item Control table exclusively...") + "\n" + _("Please try again later.")};
    qint64 id = 0;
    // The lambda hands the id out through the captured local, which is read only when the call
    // succeeds. After a Cancel the 0 it started with is never returned as an id.
    if (!shell::takeFromControlTable(
            db, access, [&](engine::Table& row) { id = shell::takeId(row, "NextInvAdjustmentID", 1); }))
        return std::nullopt;
    return id;
}

std::optional<qint64> AdjustmentHeader::from() const {
    // Null and 0 both mean "no sending warehouse", so callers test the optional and need not know
    // the two stored forms.
    if (fromWarehouseId.isNull() || fromWarehouseId.toLongLong() == 0)
        return std::nullopt;
    return fromWarehouseId.toLongLong();
}

AdjustmentHeader AdjustmentHeader::read(const engine::Dataset& t, int lineCount) {
    AdjustmentHeader h;
    h.period = {int(t.fieldByName("GLYear").asInteger()), int(t.fieldByName("GLPeriod").asInteger())};
    // The ids stay QVariants so that an empty field remains distinct from 0. The check for a
    // missing warehouse relies on isNull().
    h.warehouseId = t.fieldByName("WarehouseID").value();
    h.fromWarehouseId = t.fieldByName("FromWarehouseID").value();
    h.description = t.fieldByName("AdjDescription").value();
    h.lineCount = lineCount;
    return h;
}

std::optional<AdjustmentRefusal> checkAdjustmentHeader(const AdjustmentHeader& h,
                                                       const ledger::CompanyPeriods& company,
                                                       const std::function<bool(qint64)>& warehouseExists,
                                                       bool warnOutsideExpected) {
    // An out-of-range warning returns here too, before the other rules have run. The caller must
    // check again with warnings off to learn whether the rest of the header is acceptable.
    if (auto refusal = checkPeriod(h, company, warnOutsideExpected))
        return refusal;
    if (h.warehouseId.isNull())
        return AdjustmentRefusal{AdjustmentFocus::Warehouse, _("'Warehouse'") + _(" must be entered")};
    // The null test above has to come first, as toLongLong() would turn an empty warehouse into 0.
    // With warehouse 3, a sending warehouse of 3 is refused, while empty or 0 passes as no
    // transfer.
    if (h.from() && *h.from() == h.warehouseId.toLongLong())
        return AdjustmentRefusal{AdjustmentFocus::FromWarehouse,
                                 _("From Warehouse (optional) must be a different warehouse")};
    if (h.description.toString().trimmed().isEmpty())
        return AdjustmentRefusal{AdjustmentFocus::Description, _("'Description'") + _(" must be entered")};
    // The existence checks follow the tests that need only the header's own values, so an
    // incomplete header is refused without calling warehouseExists.
    if (!warehouseExists(h.warehouseId.toLongLong()))
        return AdjustmentRefusal{AdjustmentFocus::Warehouse, _("Warehouse no longer exists")};
    if (h.from() && !warehouseExists(*h.from()))
        return AdjustmentRefusal{AdjustmentFocus::FromWarehouse, _("Warehouse no longer exists")};
    if (h.lineCount == 0)
        return AdjustmentRefusal{AdjustmentFocus::Lines, _("Quantities have not been entered")};
    return std::nullopt;
}

namespace {

// The defaults describe an item that was not found, which is what readItem returns for an empty
// result.
struct ItemRow {
    bool found = false, suspended = false;
    QString number, description;
};

ItemRow readItem(engine::Database& db, const QVariant& itemId) {
    engine::Query q(db);
    q.sql = {"SELECT ItemNo, ItemDescription, Suspended FROM Item WHERE ItemID = :ItemID"};
    q.setParam("ItemID", itemId);
    q.open();
    if (q.isEmpty())
        return {};
    // Positional initialisation: the values must keep the order in which ItemRow declares its
    // fields.
    return {true, q.fieldByName("Suspended").asBoolean(), q.fieldByName("ItemNo").asString(),
            q.fieldByName("ItemDescription").asString()};
}

QString undoHint(const QString& message) {
    return message + "\n" + _("Make changes or press Esc to undo");
}

}  // namespace

// Suspension is not tested here, so a line whose item is suspended still passes. Only
// checkAdjustmentItem, which judges the choice of an item, refuses it.
std::optional<QString> checkAdjustmentLine(engine::Database& db, const QVariant& itemId) {
    if (itemId.isNull())
        return undoHint(_("Field ") + _("'Item no.'") + _(" must have a value..."));
    if (!readItem(db, itemId).found)
        return undoHint(_("Item not found..."));
    return std::nullopt;
}

std::optional<QString> checkAdjustmentItem(engine::Database& db, qint64 itemId) {
    const ItemRow item = readItem(db, itemId);
    // Must precede the suspended test, because a missing item reads as not suspended and would
    // pass.
    if (!item.found)
        return _("Item not found...") + "\n" + _("Press Esc or select a different item");
    if (item.suspended)
        return _("Item ") + "'" + item.number + ": " + item.description + "'" + _(" has been suspended");
    return std::nullopt;
}

}  // namespace vorlix::inventory
