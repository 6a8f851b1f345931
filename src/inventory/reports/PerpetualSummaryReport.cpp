/*
 * Prints one line of five figures per item, calculated while the rows of qryIBalance are read. The
 * constructor adds the figures as calculated fields, and the detail band prints them like ordinary
 * ones. For each row the handler sets the range of tblIHist to the item's history from the chosen
 * period on and feeds it to a PeriodSummary. The selected year, period and warehouse must
 * therefore be set before openQuery.
 */
#include "inventory/reports/PerpetualSummaryReport.h"

#include "inventory/reports/StockRollBack.h"
#include "report/engine/ReportDataField.h"
#include "ui/language/Translate.h"

namespace vorlix::inventory {

namespace {

// Indexed by number - 13, so the order must follow the report numbers.
const char* const kSummaryTitles[3] = {
    N_("Perpetual Inventory Summary by Item"),
    N_("Perpetual Inventory Summary by Type /Item"),
    N_("Perpetual Inventory Summary by Type /Sub /Item"),
};

// Names, left edges and widths share one index, which the captions and the calculated values
// follow too; a change of order has to be made in all of them.
constexpr const char* kFigures[5] = {"OpeningBalance", "Receipts", "Adjustments", "Sales", "ClosingBalance"};
constexpr double kFigureLefts[5] = {78, 103, 124, 147, 166};
constexpr double kFigureWidths[5] = {24, 20, 22, 18, 24};
constexpr double kSummaryGap = 2;

}  // namespace

TrptPerpetualSummary::TrptPerpetualSummary(engine::Database& db, int number, bool paperIsA4)
    : TrptPerpetualBase(db, number, _(kSummaryTitles[number - 13]), paperIsA4), tblIHist(db, "IHist") {
    tblIHist.name = "tblIHist";
    tblIHist.readOnly = true;
    // These are the history fields qryIBalanceCalcFields looks up; a further field used there must
    // be listed here as well.
    tblIHist.readFields = {"WarehouseID", "GLYear", "GLPeriod", "TransType", "Quantity"};  // what a line sums
    tblIHist.setIndexName("ItemIDPeriodDate");
    for (const char* figure : kFigures)
        qryIBalance.addCalculatedField({figure, engine::FieldType::Float});
    // Opening either dataset drops the cached field pointers, so none is used beyond the opening
    // it was found in.
    qryIBalance.beforeOpen = tblIHist.beforeOpen = [this](engine::Dataset&) { fields_ = {}; };
    qryIBalance.onCalcFields = [this](engine::Dataset& row) { qryIBalanceCalcFields(row); };

    const QString captions[5] = {_("Opening Balance"), _("Receipts"),
                                 number == 15 ? _("Adjust") : _("Adjustments"), _("Sales"),
                                 number == 13 ? _("Closing Balance") : _("Balance")};
    std::vector<report::ListColumn> columns = {{_("Item no."), 0, 24}, {_("Description"), 25, 52}};
    for (int i = 0; i < 5; ++i)
        columns.push_back({captions[i], kFigureLefts[i], kFigureWidths[i], Qt::AlignRight});
    applyPeriodFrame(columns);
    for (const auto& element : columnHeader.elements())
        element->font.setPointSize(8);

    buildGroups();
    detail.heightMm = kLineMm;
    addLineField(detail, "ItemNo", 0, 24);
    addLineField(detail, "ItemDescription", 25, 52);
    for (int i = 0; i < 5; ++i)
        addLineField(detail, kFigures[i], kFigureLefts[i], kFigureWidths[i], {}, Qt::AlignRight);
}

// The history must be open before the main query, since calculating a row sets a range on it.
void TrptPerpetualSummary::openQuery() {
    if (!tblIHist.active())
        tblIHist.open();
    TrptPerpetualBase::openQuery();
}

// Report 13 has no groups, 14 groups by type, and 15 by type and then subtype.
void TrptPerpetualSummary::buildGroups() {
    if (number() == 13)
        return;
    report::ReportGroup& type = addGroupOnField("ItemTypeID");
    type.header.heightMm = kLineMm + 1;
    addLineField(type.header, "TypeName", 0, 100, {}, Qt::AlignLeft, true);
    type.footer.heightMm = kSummaryGap;
    if (number() != 15)
        return;
    report::ReportGroup& subtype = addGroupOnField("ItemSubtypeID");
    subtype.header.heightMm = kLineMm + 1;
    addLineField(subtype.header, "SubtypeName", 4, 100, {}, Qt::AlignLeft, true);
    subtype.footer.heightMm = kSummaryGap;
}

// With 100 on hand, a later sale of 20, and a receipt of 50 and a sale of 30 in the period,
// closing is 100 + 20 = 120 and opening 120 - 50 + 30 = 100.
void TrptPerpetualSummary::qryIBalanceCalcFields(engine::Dataset& row) {
    SummaryFields& f = fields_;
    if (f.item == nullptr) {
        // The values follow the member order of SummaryFields; the empty braces hold the place of
        // figures, which the loop below fills.
        f = {&row.fieldByName("ItemID"),          &row.fieldByName("ItemQtyOnHand"), {},
             &tblIHist.fieldByName("GLYear"),     &tblIHist.fieldByName("GLPeriod"),
             &tblIHist.fieldByName("TransType"),  &tblIHist.fieldByName("Quantity"),
             &tblIHist.fieldByName("WarehouseID")};
        for (int i = 0; i < 5; ++i)
            f.figures[i] = &row.fieldByName(kFigures[i]);
    }
    const QVariant item = f.item->value();
    PeriodSummary summary(f.onHand->asFloat(), SelectedYear, SelectedPeriod);
    // The range starts at the chosen period because PeriodSummary takes a row of any other period
    // for a later one. The end key names the item alone, which leaves the later periods in.
    tblIHist.setRange({item, SelectedYear, SelectedPeriod}, {item});
    for (tblIHist.first(); !tblIHist.eof(); tblIHist.next()) {
        if (SelectedWarehouseID == 0 || f.warehouse->asInteger() == SelectedWarehouseID)
            summary.add({int(f.year->asInteger()), int(f.period->asInteger()), int(f.type->asInteger()),
                         f.quantity->asFloat()});
    }
    // Same order as kFigures.
    const double figures[5] = {summary.opening(), summary.receipts(), summary.adjustments(), summary.sales(),
                               summary.closing()};
    for (int i = 0; i < 5; ++i)
        f.figures[i]->setValue(figures[i]);
}

}  // namespace vorlix::inventory
