/*
 * Holds the table that tells the wizard which options a report offers, and turns the user's
 * choices into a WHERE line and a readable selection text. A report's number is its index in the
 * table, so the order here must match the queries and the form makers. The filter line must
 * likewise point at the blank line of the query with the same number.
 */
#include "inventory/reports/InvReportCatalog.h"

#include "ui/language/Translate.h"

#include <array>
#include <cassert>

namespace vorlix::inventory {

namespace {

// clang-format off
constexpr std::array<InvReportEntry, 16> kReports = {{
    {N_("Value by Item"),                        true,  true,  false, 2},
    {N_("Value by Item /Warehouse"),             false, true,  false, 2},
    {N_("Value by Type"),                        true,  false, false, 2},
    {N_("Value by Type /Item"),                  true,  false, false, 2},
    {N_("Value by Type /Item /Warehouse"),       false, false, false, -1},
    {N_("Value by Type /Subtype"),               true,  false, false, 5},
    {N_("Value by Type /Subtype /Item"),         true,  false, false, 5},
    {N_("Value by GL Account /Item"),            true,  false, false, 8},
    {N_("Perpetual by Item"),                    true,  true,  true,  2},
    {N_("Perpetual by Item /Warehouse"),         false, true,  true,  2},
    {N_("Perpetual by Type /Item"),              true,  false, true,  2},
    {N_("Perpetual by Type /Item /Warehouse"),   false, false, true,  -1},
    {N_("Perpetual by Type /Subtype /Item"),     true,  false, true,  5},
    {N_("Perpetual Summary by Item"),            true,  true,  true,  2},
    {N_("Perpetual Summary by Type /Item"),      true,  false, true,  2},
    {N_("Perpetual Summary by Type /Sub /Item"), true,  false, true,  5},
}};
// clang-format on

// One condition more on the filter line and on the selection text.
void addCondition(InvReportFilter& filter, const QString& column, int key, const QString& label,
                  const QString& name) {
    // Key 3 for ItemTypeID gives (ItemTypeID = 3). The first condition brings the WHERE and later
    // ones are joined with AND, so whereLine is either empty or a complete clause.
    const QString condition = QString("(%1 = %2)").arg(column).arg(key);
    if (filter.whereLine.isEmpty()) {
        filter.whereLine = "WHERE " + condition;
        filter.selection = label + name;
    } else {
        filter.whereLine += " AND " + condition;
        filter.selection += "     " + label + name;
    }
}

}  // namespace

// The span refers to a constant array of static lifetime, so callers may keep it.
std::span<const InvReportEntry> invReports() {
    return kReports;
}

const InvReportEntry& invReport(int number) {
    assert(number >= 0 && number < int(kReports.size()));
    return kReports[size_t(number)];
}

// For report 12 with no warehouse, type 3 and subtype 7, whereLine becomes WHERE (ItemTypeID = 3)
// AND (ItemSubtypeID = 7), and the selection names the type and then the subtype.
InvReportFilter invReportFilter(const InvReportEntry& report, const InvReportChoice& choice) {
    InvReportFilter filter;
    // Both texts stay empty here, and applyInvReportChoice takes an empty whereLine as the sign
    // not to touch the query. That keeps -1 from being used as a line index.
    if (report.filterLine < 0)
        return filter;
    if (report.warehouse && choice.warehouseId > 0)
        addCondition(filter, "WarehouseID", choice.warehouseId, _("Warehouse: "), choice.warehouseName);
    if (report.typeAndSubtype && choice.itemTypeId > 0)
        addCondition(filter, "ItemTypeID", choice.itemTypeId, _("Type: "), choice.typeName);
    if (report.typeAndSubtype && choice.itemSubtypeId > 0)
        addCondition(filter, "ItemSubtypeID", choice.itemSubtypeId, _("Subtype: "), choice.subtypeName);
    return filter;
}

QString invReportPeriodText(int period, int year) {
    return _("Period: ") + QString("%1/%2").arg(period, 2, 10, QChar('0')).arg(year);
}

}  // namespace vorlix::inventory
