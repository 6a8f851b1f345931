/*
 * Prints the value of stock in eight arrangements, each described by one row of kLayouts. The
 * constructor reads that row to choose the fields, columns, groups and footers. openQuery loads
 * the costing method of each item type before the main query opens, and the calculated-field
 * handler then works out unit cost and value row by row. The footers and the report total sum that
 * value field, so the printed totals add up figures already rounded to cents.
 */
#include "inventory/reports/ValuationReport.h"

#include "inventory/reports/StockValue.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportSum.h"
#include "ui/language/Translate.h"

namespace vorlix::inventory {

namespace {

// Unit costs show at least two decimals and up to five, values up to three; the part after the
// semicolon puts negative amounts in parentheses.
constexpr const char* kCostFormat = "#,###,##0.00###;(#,###,##0.00###)";
constexpr const char* kValueFormat = "#,###,##0.00#;(#,###,##0.00#)";

// The numeric columns, the same in every member (millimetres).
constexpr double kQtyLeft = 108, kQtyWidth = 30;
// The cost column ends at 140 + 24 = 164 mm, where the value column begins.
constexpr double kCostLeft = 140, kCostWidth = 24;
constexpr double kValueLeft = 164, kValueWidth = 26;

}  // namespace

// Chooses the groups around the items. Type and TypeSubtype both start with a type group, and
// Account puts a GL account group in its place.
enum class ValuationOuter { None, Type, TypeSubtype, Account };

// Left edge and width in millimetres; a width of 0 keeps the column out of the header.
struct ValuationText {
    double left, width;
};

// One row of the table below, picked by report number. perWarehouse decides the quantity and value
// fields as well as the item group, so these cannot disagree.
struct ValuationLayout {
    const char* title;
    bool perWarehouse;  // one row per item and warehouse, with item totals
    bool itemLines;     // the detail band prints (not in the type-only members)
    ValuationOuter outer;
    ValuationText outerCaption, innerCaption;  // "Type"/"GL Account" and "Subtype" columns; width 0: none
    ValuationText itemNo, description, warehouse;
};

namespace {

// clang-format off
const ValuationLayout kLayouts[8] = {
    {N_("Inventory Value by Item"),                 false, true,  ValuationOuter::None,        {0, 0},   {0, 0},   {0, 32},  {33, 74}, {0, 0}},
    {N_("Inventory Value by Item /Warehouse"),      true,  true,  ValuationOuter::None,        {0, 0},   {0, 0},   {0, 30},  {31, 48}, {80, 27}},
    {N_("Inventory Value by Type"),                 false, false, ValuationOuter::Type,        {0, 100}, {0, 0},   {0, 0},   {0, 0},   {0, 0}},
    {N_("Inventory Value by Type /Item"),           false, true,  ValuationOuter::Type,        {0, 18},  {0, 0},   {18, 30}, {49, 58}, {0, 0}},
    {N_("Inventory Value by Type /Item /Warehouse"), true, true,  ValuationOuter::Type,        {0, 0},   {0, 0},   {0, 30},  {31, 48}, {80, 27}},
    {N_("Inventory Value by Type /Subtype"),        false, false, ValuationOuter::TypeSubtype, {0, 30},  {30, 80}, {0, 0},   {0, 0},   {0, 0}},
    {N_("Inventory Value by Type /Subtype /Item"),  false, true,  ValuationOuter::TypeSubtype, {0, 12},  {12, 14}, {26, 28}, {55, 52}, {0, 0}},
    {N_("Inventory Value by GL Account /Item"),     false, true,  ValuationOuter::Account,     {0, 22},  {0, 0},   {22, 30}, {53, 54}, {0, 0}},
};
// clang-format on

report::ReportSum& addValueSum(report::ReportBand& band, const QString& field, double top, bool bold = true) {
    // Placed in the value column, so a total stands under the figures it adds up.
    auto& sum = band.add<report::ReportSum>(QRectF(kValueLeft, top, kValueWidth, kLineMm), field, kValueFormat);
    setPoints(sum, 8, bold);
    sum.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return sum;
}

// A short rule over the right part of a numeric column.
report::ReportLine& addShortRule(report::ReportBand& band, double columnLeft, double columnWidth) {
    // The rule covers the last 20 mm of the column: for the value column, from 164 + 26 - 20 = 170
    // to 190 mm.
    return band.add<report::ReportLine>(QRectF(columnLeft + columnWidth - 20, 0.5, 20, 0));
}

}  // namespace

// The number indexes kLayouts even before the body runs, so it must lie between 0 and 7. The
// calculated fields are added first and the bands that name them are built afterwards.
TrptValuation::TrptValuation(engine::Database& db, int number, bool paperIsA4)
    : TrptInventory(db, number, _(kLayouts[number].title), paperIsA4) {
    const ValuationLayout& layout = kLayouts[number];
    // A row per warehouse carries that warehouse's own quantity; the other members use the item's
    // quantity. The value field has a separate name for each case, and the footers sum whichever
    // is chosen here.
    quantityField_ = layout.perWarehouse ? "QtyOnHand" : "ItemQtyOnHand";
    valueField_ = layout.perWarehouse ? "ItemWhseValue" : "ItemValue";
    // The GL account member selects the costing method; the others look it up by type.
    if (layout.outer != ValuationOuter::Account)
        qryIBalance.addCalculatedField({"CostingMethod", engine::FieldType::Smallint});
    // The handler caches field pointers per opening; clearing them here makes it look them up
    // again.
    qryIBalance.beforeOpen = [this](engine::Dataset&) { fields_ = {}; };
    qryIBalance.addCalculatedField({"UnitCost", engine::FieldType::Currency});
    qryIBalance.addCalculatedField({valueField_, engine::FieldType::Currency});
    qryIBalance.onCalcFields = [this](engine::Dataset& row) { qryIBalanceCalcFields(row); };

    std::vector<report::ListColumn> columns;
    auto column = [&](const QString& caption, ValuationText text) {
        if (text.width > 0)
            columns.push_back({caption, text.left, text.width, Qt::AlignLeft});
    };
    column(layout.outer == ValuationOuter::Account ? _("GL Account") : _("Type"), layout.outerCaption);
    column(_("Subtype"), layout.innerCaption);
    column(_("Item no."), layout.itemNo);
    column(_("Description"), layout.description);
    column(_("Warehouse"), layout.warehouse);
    // Members without item lines print group totals, which have no single unit cost, so they show
    // the value column alone.
    if (layout.itemLines) {
        columns.push_back({kQuantityCaption, kQtyLeft, kQtyWidth, Qt::AlignRight});
        columns.push_back({_("Unit Cost"), kCostLeft, kCostWidth, Qt::AlignRight});
    }
    columns.push_back({_("Value"), kValueLeft, kValueWidth, Qt::AlignRight});
    applyFrame(columns);
    for (const auto& element : columnHeader.elements())
        element->font.setPointSize(8);

    // The groups must come before the detail: buildDetail takes the last group added to be the
    // item group.
    buildGroups(layout);
    buildDetail(layout);
    buildSummary(layout);
}

// The methods are read before the main query opens because calculating a row looks them up.
// Clearing the map first means a second opening does not keep types that are gone. The GL account
// member skips this, as its query supplies the method itself.
void TrptValuation::openQuery() {
    costingMethods_.clear();
    if (kLayouts[number()].outer != ValuationOuter::Account) {
        engine::Query types(qryIBalance.database());
        types.setSql("SELECT ItemTypeID, CostingMethod FROM ItemType");
        types.open();
        for (; !types.eof(); types.next())
            costingMethods_.insert(types.field(0).asInteger(), types.field(1).value());
    }
    TrptInventory::openQuery();
}

// With a standard cost of 2.50, an average of 2.40 and 10 pieces, a type with method 2 gives a
// value of 25.00 and another type 24.00.
void TrptValuation::qryIBalanceCalcFields(engine::Dataset& row) {
    RowFields& f = fields_;
    // A null value pointer marks the cache as cleared. ItemTypeID is looked up with findField
    // because a result may lack it; the method is then used as the query delivers it. The order
    // follows the members of RowFields.
    if (f.value == nullptr)
        f = {row.findField("ItemTypeID"),      &row.fieldByName("CostingMethod"),  &row.fieldByName("StandardCost"),
             &row.fieldByName("WgtAvgCost"),   &row.fieldByName(quantityField_),   &row.fieldByName("UnitCost"),
             &row.fieldByName(valueField_)};
    if (f.typeId != nullptr) {
        const QVariant type = f.typeId->value();
        // A row without a type gets a Null method, and so does a type missing from the map, since
        // value() then returns an empty QVariant. Both end up at the average cost in unitCostOf.
        f.costingMethod->setValue(type.isNull() ? QVariant() : costingMethods_.value(type.toLongLong()));
    }
    const engine::Currency unitCost =
        unitCostOf(f.costingMethod->value(), f.standardCost->asCurrency(), f.wgtAvgCost->asCurrency());
    f.unitCost->setValue(QVariant::fromValue(unitCost));
    // Rounded per row, before any total is formed.
    f.value->setValue(QVariant::fromValue(stockValue(unitCost, f.quantity->asFloat())));
}

void TrptValuation::buildDetail(const ValuationLayout& layout) {
    if (!layout.itemLines)
        return;  // the groups print the figures; the rows still add to their sums
    detail.heightMm = kLineMm;
    auto& itemNo = addLineField(detail, "ItemNo", layout.itemNo.left, layout.itemNo.width);
    auto& description = addLineField(detail, "ItemDescription", layout.description.left, layout.description.width);
    if (layout.perWarehouse) {
        addLineField(detail, "WarehouseName", layout.warehouse.left, layout.warehouse.width);
        // The item's number and name on its first warehouse row only.
        report::ReportGroup& item = groups().back();
        // The handler holds references to elements and a group that live in the report, not to
        // locals, so they remain valid after this method returns. A row count of 1 marks the first
        // warehouse row of an item.
        detail.beforePrint = [&item, &itemNo, &description](report::ReportBand&, bool&) {
            itemNo.visible = description.visible = item.rowCount == 1;
        };
    }
    addLineField(detail, quantityField_, kQtyLeft, kQtyWidth, {}, Qt::AlignRight);
    addLineField(detail, "UnitCost", kCostLeft, kCostWidth, kCostFormat, Qt::AlignRight);
    addLineField(detail, valueField_, kValueLeft, kValueWidth, kValueFormat, Qt::AlignRight);
}

// Adds the groups from the outside in, with the item group last, where buildDetail expects it. The
// footers take their captions and left edges from the layout, so that totals line up with the
// columns.
void TrptValuation::buildGroups(const ValuationLayout& layout) {
    const double innerLeft = layout.innerCaption.left;
    if (layout.outer == ValuationOuter::Type || layout.outer == ValuationOuter::TypeSubtype) {
        report::ReportGroup& type = addGroupOnField("ItemTypeID");
        // When items or subtypes are printed below the type, it gets a heading and a captioned
        // total. Otherwise the footer is the type's whole output: its name and value on one line.
        if (layout.itemLines || layout.outer == ValuationOuter::TypeSubtype) {
            type.header.heightMm = kLineMm + 1;
            addLineField(type.header, "TypeName", 0, 100, {}, Qt::AlignLeft, true);
            addValueFooter(type, _("Type Total:"), {}, innerLeft, layout, false);
        } else {
            addValueFooter(type, {}, "TypeName", 0, layout, false);
        }
    }
    if (layout.outer == ValuationOuter::TypeSubtype) {
        report::ReportGroup& subtype = addGroupOnField("ItemSubtypeID");
        // With item lines the subtype total appears just for several rows, because for one row it
        // would repeat the value above it. Without them the footer is the subtype's own line and
        // has to print whatever the row count.
        if (layout.itemLines) {
            subtype.header.heightMm = kLineMm + 1;
            addLineField(subtype.header, "SubtypeName", innerLeft, 100, {}, Qt::AlignLeft, true);
            addValueFooter(subtype, _("Subtype Total:"), {}, layout.itemNo.left, layout, true);
        } else {
            addValueFooter(subtype, {}, "SubtypeName", innerLeft, layout, false);
        }
    }
    if (layout.outer == ValuationOuter::Account) {
        report::ReportGroup& account = addGroupOnField("InventoryGLAccountID");
        account.header.heightMm = kLineMm + 1;
        addLineField(account.header, "GLAccount", 0, layout.outerCaption.width, {}, Qt::AlignLeft, true);
        addLineField(account.header, "AccountName", layout.itemNo.left, 100, {}, Qt::AlignLeft, true);
        addValueFooter(account, _("Account Total:"), {}, layout.itemNo.left, layout, false);
    }
    if (layout.perWarehouse)
        addItemFooter(addGroupOnField("ItemID"), layout);
}

// A group footer with a caption (or the group's name) and the group's value
// total under a short rule; with onlyWhenSeveral a group of one row shows
// only a small gap.
void TrptValuation::addValueFooter(report::ReportGroup& group, const QString& caption, const QString& nameField,
                                   double captionLeft, const ValuationLayout& layout, bool onlyWhenSeveral) {
    // Whether item lines are printed decides the look: below them the total is bold, under a rule,
    // and 1 mm lower to clear it. Without them the footer is a plain line of 4.5 + 0.5 = 5 mm.
    report::ReportBand& footer = group.footer;
    const bool withRule = layout.itemLines;
    const double top = withRule ? 1 : 0;
    footer.heightMm = withRule ? px(30) : kLineMm + 0.5;
    std::vector<report::ReportElement*> shown;
    if (withRule)
        shown.push_back(&addShortRule(footer, kValueLeft, kValueWidth));
    // A field name takes precedence over the caption, which is used when the field name is empty.
    report::ReportElement* name = nameField.isEmpty()
                                      ? static_cast<report::ReportElement*>(
                                            &addLineLabel(footer, caption, captionLeft, 60, Qt::AlignLeft, true))
                                      : &addLineField(footer, nameField, captionLeft, 100);
    name->rect.moveTop(top);
    shown.push_back(name);
    shown.push_back(&addValueSum(footer, valueField_, top, withRule));
    if (!onlyWhenSeveral)
        return;
    // The list is captured by value because the local vector ends with this method, while the
    // elements it points to stay in the band.
    footer.beforePrint = [&group, shown](report::ReportBand& band, bool&) {
        const bool several = group.rowCount > 1;
        for (report::ReportElement* element : shown)
            element->visible = several;
        // The height is set in both cases, so a group of several rows gets its full footer again
        // after a group of one.
        band.heightMm = px(several ? 30 : 5);
    };
}

// Totals an item over its warehouses. Two rows of 10 and 5 pieces show an item total of 15; a
// single row hides the total and leaves a small gap. The unit cost is not repeated here.
void TrptValuation::addItemFooter(report::ReportGroup& item, const ValuationLayout& layout) {
    report::ReportBand& footer = item.footer;
    footer.heightMm = px(30);
    std::vector<report::ReportElement*> shown = {
        &addShortRule(footer, kQtyLeft, kQtyWidth),
        &addShortRule(footer, kValueLeft, kValueWidth),
        &addLineLabel(footer, _("Item Total:"), layout.warehouse.left, 40, Qt::AlignLeft, true),
        &addValueSum(footer, valueField_, 1),
    };
    // Entry 2 is the caption, which addLineLabel placed at the top of the band; it moves down to
    // the level of the sums. Adding an entry ahead of it in the list would move the wrong element.
    shown[2]->rect.moveTop(1);
    auto& quantity = footer.add<report::ReportSum>(QRectF(kQtyLeft, 1, kQtyWidth, kLineMm), quantityField_);
    setPoints(quantity, 8, true);
    quantity.alignment = Qt::AlignRight | Qt::AlignVCenter;
    // Added to the list so that the quantity is hidden and shown together with the rest.
    shown.push_back(&quantity);
    footer.beforePrint = [&item, shown](report::ReportBand& band, bool&) {
        const bool several = item.rowCount > 1;
        for (report::ReportElement* element : shown)
            element->visible = several;
        band.heightMm = px(several ? 30 : 5);
    };
}

// Closes the report with the total of all rows, in every member.
void TrptValuation::buildSummary(const ValuationLayout&) {
    summary.heightMm = px(30);
    addShortRule(summary, kValueLeft, kValueWidth);
    // The caption runs from 140 - 30 = 110 to 160 mm and so ends before the value column at 164.
    addLineLabel(summary, _("Report Total:"), kCostLeft - 30, 50, Qt::AlignLeft, true).rect.moveTop(1);
    // The report total is told to keep its sum after printing; the group sums are left at their
    // default.
    addValueSum(summary, valueField_, 1).resetAfterPrint = false;
}

}  // namespace vorlix::inventory
