/*
 * Prints an opening balance for each row of qryIBalance, then the row's movements with the balance
 * after each. MasterBeforePrint walks tblIHist1 to find the opening balance, stores it in
 * RunningBalance and sets the range of tblIHist; the sub-detail handler then carries
 * RunningBalance forward line by line. Two cursors on the same history table keep the roll-back
 * from moving the one that prints. The selected year, period and warehouse must be set before the
 * first row prints, because both handlers depend on them.
 */
#include "inventory/reports/PerpetualDetailReport.h"

#include "engine/DisplayFormat.h"
#include "inventory/reports/StockRollBack.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportLabel.h"
#include "ui/language/Translate.h"

namespace vorlix::inventory {

namespace {

// Left edges and widths in millimetres. The item layout gives the warehouse a width of 0, and the
// code leaves that column out.
struct Columns {
    double itemNo, itemNoWidth, description, descriptionWidth, warehouse, warehouseWidth;
    double date, type, movement, movementWidth, quantity, balance;
};

// clang-format off
constexpr Columns kPerItem      = {0, 26, 27, 55, 0,  0,  83, 100, 121, 30, 152, 171};
constexpr Columns kPerWarehouse = {0, 22, 23, 38, 62, 28, 91, 107, 126, 26, 153, 171};
// clang-format on
constexpr double kDateWidth = 16, kTypeWidth = 19, kQuantityWidth = 18, kBalanceWidth = 19;
constexpr double kGap = 2;  // the blank space after a group

// Indexed by number - 8, so the order must follow the report numbers: 8 is the first title and 12
// the last.
const char* const kTitles[5] = {
    N_("Perpetual Inventory by Item"),
    N_("Perpetual Inventory by Item /Warehouse"),
    N_("Perpetual Inventory by Type /Item"),
    N_("Perpetual Inventory by Type /Item /Warehouse"),
    N_("Perpetual Inventory by Type /Subtype /Item"),
};

// An unknown code prints an empty type, yet stockEffect still adds its quantity, so the balance
// moves on that line.
QString transTypeText(int transType) {
    switch (transType) {
        case kAdjust: return _("Adjust");
        case kSale: return _("Sale");
        case kPOReceipt: return _("PO Receipt");
        case kMfgReceipt: return _("Mfg Receipt");
        case kUsage: return _("Usage");
        default: return {};
    }
}

// Copies the row the cursor stands on, so the result stays valid after the cursor moves.
StockMovement movementOf(const engine::Table& history) {
    return {int(history.fieldByName("GLYear").asInteger()), int(history.fieldByName("GLPeriod").asInteger()),
            int(history.fieldByName("TransType").asInteger()), history.fieldByName("Quantity").asFloat()};
}

}  // namespace

// The title is looked up before the constructor body runs, so a number outside 8 to 12 would read
// past kTitles. historyData_ is declared after tblIHist because it is built on it.
TrptPerpetual::TrptPerpetual(engine::Database& db, int number, bool paperIsA4)
    : TrptPerpetualBase(db, number, _(kTitles[number - 8]), paperIsA4),
      tblIHist(db, "IHist"),
      tblIHist1(db, "IHist"),
      perWarehouse_(number == 9 || number == 11),
      historyData_(tblIHist) {
    // The index must match the key order of historyKey: item, then warehouse where the report has
    // one, then year and period.
    const char* index = perWarehouse_ ? "ItemIDWhseIDPeriodDate" : "ItemIDPeriodDate";
    for (engine::Table* history : {&tblIHist, &tblIHist1}) {
        history->readOnly = true;
        history->setIndexName(index);
    }
    tblIHist.name = "tblIHist";
    tblIHist1.name = "tblIHist1";

    const Columns& c = perWarehouse_ ? kPerWarehouse : kPerItem;
    std::vector<report::ListColumn> columns = {{_("Item no."), c.itemNo, c.itemNoWidth},
                                               {_("Description"), c.description, c.descriptionWidth}};
    if (perWarehouse_)
        columns.push_back({_("Warehouse"), c.warehouse, c.warehouseWidth});
    columns.push_back({_("Date"), c.date, kDateWidth});
    columns.push_back({_("Type"), c.type, kTypeWidth});
    columns.push_back({_("Description"), c.movement, c.movementWidth});
    columns.push_back({_("Quantity"), c.quantity, kQuantityWidth, Qt::AlignRight});
    columns.push_back({_("Balance"), c.balance, kBalanceWidth, Qt::AlignRight});
    applyPeriodFrame(columns);
    for (const auto& element : columnHeader.elements())
        element->font.setPointSize(8);

    buildGroups();
    buildDetail();
    buildMovements();
}

// The history tables open before the main query because the print handlers set ranges on them.
// Tables that are already open are left as they are, so a second call does no harm to them.
void TrptPerpetual::openQuery() {
    for (engine::Table* history : {&tblIHist, &tblIHist1})
        if (!history->active())
            history->open();
    TrptPerpetualBase::openQuery();
}

// Adds the groups from the outermost in: type for 10 to 12, subtype for 12, then item, then
// warehouse for 9 and 11. itemGroup_ is kept because MasterBeforePrint reads its row count.
void TrptPerpetual::buildGroups() {
    const int n = number();
    const bool byType = n >= 10;
    if (byType) {
        report::ReportGroup& type = addGroupOnField("ItemTypeID");
        type.header.heightMm = kLineMm + 1;
        addLineField(type.header, "TypeName", 0, 100, {}, Qt::AlignLeft, true);
        type.footer.heightMm = kGap;
    }
    if (n == 12) {
        report::ReportGroup& subtype = addGroupOnField("ItemSubtypeID");
        subtype.header.heightMm = kLineMm + 1;
        addLineField(subtype.header, "SubtypeName", 4, 100, {}, Qt::AlignLeft, true);
        subtype.footer.heightMm = kGap;
    }
    itemGroup_ = &addGroupOnField("ItemID");
    itemGroup_->footer.heightMm = kGap;
    if (perWarehouse_)
        addGroupOnField("WarehouseID").footer.heightMm = kGap;
}

void TrptPerpetual::buildDetail() {
    const Columns& c = perWarehouse_ ? kPerWarehouse : kPerItem;
    detail.heightMm = kLineMm;
    itemNo_ = &addLineField(detail, "ItemNo", c.itemNo, c.itemNoWidth);
    description_ = &addLineField(detail, "ItemDescription", c.description, c.descriptionWidth);
    if (perWarehouse_)
        addLineField(detail, "WarehouseName", c.warehouse, c.warehouseWidth);
    // Spans from the date column to the right edge of the quantity column, so the text ends beside
    // the balance: per item 152 + 18 - 83 = 87 mm wide.
    addLineLabel(detail, _("Opening Balance:"), c.date, c.quantity + kQuantityWidth - c.date, Qt::AlignRight);
    // Left empty here; MasterBeforePrint fills it for each row.
    openingBalance_ = &addLineLabel(detail, {}, c.balance, kBalanceWidth, Qt::AlignRight);
    detail.beforePrint = [this](report::ReportBand&, bool&) { MasterBeforePrint(); };
}

void TrptPerpetual::buildMovements() {
    const Columns& c = perWarehouse_ ? kPerWarehouse : kPerItem;
    report::ReportBand& lines = addSubDetail(historyData_).band;
    lines.heightMm = kLineMm;
    addLineField(lines, "TransDate", c.date, kDateWidth, "dd MMM yy");
    typeText_ = &addLineLabel(lines, {}, c.type, kTypeWidth);
    addLineField(lines, "TransDescription", c.movement, c.movementWidth);
    addLineField(lines, "Quantity", c.quantity, kQuantityWidth, {}, Qt::AlignRight);
    balance_ = &addLineLabel(lines, {}, c.balance, kBalanceWidth, Qt::AlignRight);
    // The handler can suppress a line through print, which it does for movements of other
    // warehouses.
    lines.beforePrint = [this](report::ReportBand&, bool& print) { QRSubDetail1BeforePrint(print); };
}

// For item 7, warehouse 2 and period 3 of 2024 the full key is {7, 2, 2024, 3} and the short one
// {7, 2}; the reports without warehouse rows leave out the 2.
QVariantList TrptPerpetual::historyKey(bool withPeriod) const {
    QVariantList key = {qryIBalance.fieldByName("ItemID").value()};
    if (perWarehouse_)
        key << qryIBalance.fieldByName("WarehouseID").value();
    if (withPeriod)
        key << SelectedYear << SelectedPeriod;
    return key;
}

// With warehouse rows the key has already fixed the warehouse. Otherwise the history of an item
// mixes warehouses, and a selected one has to be filtered here; 0 accepts them all. Both passes
// use this test, so the opening balance and the printed lines cover the same movements.
bool TrptPerpetual::counts(const engine::Table& history) const {
    return perWarehouse_ || SelectedWarehouseID == 0 ||
           history.fieldByName("WarehouseID").asInteger() == SelectedWarehouseID;
}

// With 50 on hand, a receipt of 25 in the period and a later sale of 10, the opening balance is 50
// - 25 + 10 = 35. This must run before the row's movement lines, which start from RunningBalance.
void TrptPerpetual::MasterBeforePrint() {
    const QVariantList from = historyKey(true);
    // Every movement of the period and after it, taken back from today's quantity.
    tblIHist1.setRange(from, historyKey(false));
    OpeningRollBack rollBack(qryIBalance.fieldByName(perWarehouse_ ? "QtyOnHand" : "ItemQtyOnHand").asFloat());
    for (tblIHist1.first(); !tblIHist1.eof(); tblIHist1.next())
        if (counts(tblIHist1))
            rollBack.takeBack(movementOf(tblIHist1));
    RunningBalance = rollBack.opening();
    openingBalance_->caption = engine::formatNumber(RunningBalance, {});
    // The same key at both ends limits the printed lines to the chosen period, while the roll-back
    // above also covers the later ones.
    tblIHist.setRange(from, from);
    if (perWarehouse_)
        itemNo_->visible = description_->visible = itemGroup_->rowCount == 1;
}

// RunningBalance carries over from line to line, so this has to run once per movement and in
// order. A skipped movement returns before the balance changes. In the example above the receipt
// line takes the balance from 35 to 60.
void TrptPerpetual::QRSubDetail1BeforePrint(bool& print) {
    if (!counts(tblIHist)) {
        print = false;
        return;
    }
    const StockMovement move = movementOf(tblIHist);
    RunningBalance += stockEffect(move.transType, move.quantity);
    typeText_->caption = transTypeText(move.transType);
    balance_->caption = engine::formatNumber(RunningBalance, {});
}

}  // namespace vorlix::inventory
