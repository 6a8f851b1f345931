/*
 * Turns one entry of the form table into a printable report: each grouping level becomes an engine
 * group whose footer sums calculated fields of the query, and the summary band sums the whole run.
 * The constructor lays out bands and installs hooks; apply() then puts in the WHERE line,
 * parameters and captions, and openQuery() starts the reading, in that order. SelectedPeriod links
 * these steps: the row calculation splits the figures by it and footers hide columns by it. In
 * three-level forms InnerGroupCount carries the number of innermost footers to the middle footer,
 * which resets it.
 */
#include "sales/reports/SalesGroupedReport.h"

#include "report/engine/ReportDataField.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportSum.h"
#include "sales/common/SalesLineAmounts.h"
#include "sales/reports/SalesGroupedForms.h"
#include "sales/reports/SalesReportCatalog.h"
#include "sales/reports/SalesReportFrame.h"
#include "sales/reports/SalesReportQuery.h"
#include "shell/Globals.h"
#include "shell/services/LookUpTexts.h"
#include "ui/language/Translate.h"

#include <cmath>

namespace vorlix::sales {

namespace {

// Design heights that follow the screen, rounded halves to even.
double scaledPx(int pixels) {
    // At a ScreenScale of 1.5 a height of 5 gives 7.5 and becomes 8, while 30 gives 45.
    return px(std::nearbyint(pixels * shell::ScreenScale));
}

// A right-aligned caption ending at `right`, with room to the left for longer languages.
QRectF captionRect(int right, int top) {
    return pxRect(right - 180, top, 180, 15);
}

bool usesField(const SalesGroupedForm& form, const char* field) {
    for (const SalesLevel& level : form.levels)
        for (const auto* cells : {&level.header, &level.footer})
            for (const SalesCell& cell : *cells)
                if (QLatin1String(cell.field) == QLatin1String(field))
                    return true;
    return false;
}

}  // namespace

// data_ is built on qryARInvDet, so the query must stay declared before it in the class. form
// refers to the table entry itself; apply() edits the query's SQL lines, not the form's.
TrptSalesGrouped::TrptSalesGrouped(engine::Database& db, int number, bool paperIsA4)
    : form(salesGroupedForm(number)),
      qryARInvDet(db),
      data_(qryARInvDet, report::DatasetReportData::Read::Sequential) {
    title = _(salesReport(number).listText);
    data = &data_;
    applySalesReportFrame(*this, paperIsA4, 42);

    lblSelection = &addSalesLabel(titleBand, pxRect(300, 5, kBandWidth - 300, 15), {}, true, Qt::AlignRight);
    lblSelection2 = &addSalesLabel(titleBand, pxRect(300, 19, kBandWidth - 300, 15), {}, true, Qt::AlignRight);
    lblPeriod = &addSalesLabel(titleBand, pxRect(form.periodLeft, 19, kBandWidth - form.periodLeft, 15), {}, true);
    lblPeriod->visible = false;

    qryARInvDet.name = "qryARInvDet";
    qryARInvDet.sql = form.sql;
    qryARInvDet.readOnly = true;
    using engine::FieldType;
    qryARInvDet.addCalculatedField({"Domestic", FieldType::Currency});
    qryARInvDet.addCalculatedField({"DomesticP", FieldType::Currency});
    qryARInvDet.addCalculatedField({"QuantityP", FieldType::Float});
    // These two fields are added only for forms that print them, because their calculation reads
    // name and phone columns that another form's SELECT need not contain.
    const bool fullName = usesField(form, "FullName");
    const bool namePhone = usesField(form, "CustomerNamePhone");
    if (fullName)
        qryARInvDet.addCalculatedField({"FullName", FieldType::String, 60});
    if (namePhone)
        qryARInvDet.addCalculatedField({"CustomerNamePhone", FieldType::String, 63});
    // Reads SelectedPeriod when a row is calculated, so the value set later by apply() counts.
    // With period 4 chosen, a period 4 row of quantity 3 puts 3 in both Quantity and QuantityP; a
    // period 5 row puts 3 in Quantity and 0 in QuantityP. With period 0 the period fields are 0 in
    // every row.
    qryARInvDet.onCalcFields = [this, fullName, namePhone](engine::Dataset& d) {
        const double quantity = d.fieldByName("Quantity").asFloat();
        const double domestic =
            SalesLineAmounts::of(quantity, d.fieldByName("UnitPrice").asFloat(), 0,
                                 d.fieldByName("ExchangeRate").asFloat())
                .domestic;
        const bool inPeriod = SelectedPeriod != 0 && d.fieldByName("GLPeriod").asInteger() == SelectedPeriod;
        d.fieldByName("Domestic").setValue(domestic);
        d.fieldByName("DomesticP").setValue(inPeriod ? domestic : 0.0);
        d.fieldByName("QuantityP").setValue(inPeriod ? quantity : 0.0);
        if (fullName)
            d.fieldByName("FullName")
                .setValue(shell::SalesmanFullName(d.fieldByName("FirstName").asString(),
                                                  d.fieldByName("LastName").asString()));
        if (namePhone)
            d.fieldByName("CustomerNamePhone")
                .setValue(d.fieldByName("CustomerName").asString() + "   " + d.fieldByName("Phone").asString());
    };

    buildColumnHeader();
    // An earlier run may have stopped between inner lines, so the count starts again with the
    // title.
    titleBand.beforePrint = [this](report::ReportBand&, bool&) { InnerGroupCount = 0; };

    const int levels = int(form.levels.size());
    for (int i = 0; i < levels; ++i) {
        const SalesLevel& level = form.levels[std::size_t(i)];
        report::ReportGroup& group = addGroupOnField(level.key);
        group.header.heightMm = px(level.headerHeight);
        for (const SalesCell& cell : level.header) {
            auto& field = group.header.add<report::ReportDataField>(
                pxRect(cell.left, 0, cell.width > 0 ? cell.width : 300, 15), cell.field);
            useFormFont(field, 8, cell.bold);
        }
        report::ReportBand& footer = group.footer;
        footer.heightMm = px(level.footerHeight);
        report::ReportElement* typeName = nullptr;
        for (const SalesCell& cell : level.footer) {
            auto& field = footer.add<report::ReportDataField>(
                pxRect(cell.left, level.totalsTop, cell.width > 0 ? cell.width : 85, 15), cell.field);
            useFormFont(field, 8, cell.bold);
            if (QLatin1String(cell.field) == QLatin1String("TypeName"))
                typeName = &field;
        }
        report::ReportLabel* caption = nullptr;
        if (level.caption != nullptr)
            caption = &addSalesLabel(footer, captionRect(level.captionLeft + level.captionWidth, level.captionTop),
                                     _(level.caption), false, Qt::AlignRight);
        if (level.rules)
            addRules(footer);
        const Totals totals = addTotals(footer, level.totalsTop);
        totals_.push_back(totals);

        if (form.threeLevel() && i == 1) {
            footer.beforePrint = [this, totals, caption, rules = level.rules](report::ReportBand& band, bool&) {
                applyThreeLevelRule(band, totals, caption, rules);
            };
        } else if (form.threeLevel() && i == 2) {
            // The item type shows on the first item line of each type only.
            const bool firstOnly = form.number == 7;
            // Visibility is decided before the count goes up: the first inner line sees 0 and
            // prints the type name, the second sees 1 and leaves it out. The middle footer follows
            // its inner lines and sets the count back to 0 for the next type.
            footer.beforePrint = [this, typeName, firstOnly](report::ReportBand&, bool&) {
                if (firstOnly && typeName != nullptr)
                    typeName->visible = InnerGroupCount <= 0;
                ++InnerGroupCount;
            };
        }
    }

    const SalesColumns& columns = salesColumns(form.layout);
    // One-level forms draw the rules above the report totals, so the figures move down 4 pixels
    // and the band grows from 16 to 20.
    const bool summaryRules = levels == 1;
    summary.heightMm = px(summaryRules ? 20 : 16);
    const int top = summaryRules ? 4 : 0;
    addSalesLabel(summary, captionRect(columns.totalsCaption + 82, top), _("Report Totals:"), false, Qt::AlignRight);
    if (summaryRules)
        addRules(summary);
    // Switching resetAfterPrint off keeps printing from clearing the report's sums. Their entry in
    // totals_ lets moveYearToDate() shift the summary along with the group footers.
    Totals reportTotals = addTotals(summary, top);
    for (report::ReportSum* sum : {reportTotals.quantityP, reportTotals.domesticP, reportTotals.quantity,
                                   reportTotals.domestic})
        sum->resetAfterPrint = false;
    totals_.push_back(reportTotals);
}

TrptSalesGrouped::~TrptSalesGrouped() = default;

void TrptSalesGrouped::buildColumnHeader() {
    const SalesColumns& columns = salesColumns(form.layout);
    columnHeader.heightMm = px(41);
    columnHeader.add<report::ReportLine>(pxRect(12, 1, 750, 0), px(2));
    columnHeader.add<report::ReportLine>(pxRect(12, 34, 750, 0), px(2));
    lblPeriodColumn = &addSalesLabel(columnHeader, pxRect(columns.periodHeader, 4, 139, 15),
                                     "------- Period 12/2000 ------", true, Qt::AlignHCenter);
    QRLabel7 = &addSalesLabel(columnHeader, pxRect(columns.yearHeader, 4, 139, 15),
                              _("-------- Year To Date -------"), true, Qt::AlignHCenter);
    for (const SalesCell& title : form.columnTitles)
        addSalesLabel(columnHeader, pxRect(title.left, 16, 120, 15), _(title.field), true);
    // The pointers follow the order of columns.figures, with quantities in the even places and
    // amounts in the odd ones. moveYearToDate() later uses them to put the year headings in the
    // period places.
    report::ReportLabel** headings[] = {&periodQuantity_, &periodAmount_, &yearQuantity_, &yearAmount_};
    for (int i = 0; i < 4; ++i)
        *headings[i] = &addSalesLabel(columnHeader, pxRect(columns.figures[i], 16, 90, 15),
                                      i % 2 == 0 ? _("Quantity") : _("Amount"), true, Qt::AlignRight);
}

// The field order matches columns.figures, and the boxes share the left edge and width of 90 with
// the headings, so the right-aligned figures end under them.
TrptSalesGrouped::Totals TrptSalesGrouped::addTotals(report::ReportBand& band, int top) {
    const SalesColumns& columns = salesColumns(form.layout);
    const char* fields[] = {"QuantityP", "DomesticP", "Quantity", "Domestic"};
    report::ReportSum* sums[4];
    for (int i = 0; i < 4; ++i) {
        sums[i] = &band.add<report::ReportSum>(pxRect(columns.figures[i], top, 90, 15), fields[i],
                                               i % 2 == 0 ? "" : kSalesMoneyFormat);
        useFormFont(*sums[i]);
        sums[i]->alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    return {sums[0], sums[1], sums[2], sums[3]};
}

// Appends four entries to rules_, the period rules first. moveYearToDate() reads entries 0 to 3,
// so a form printed without a period must have drawn its rules at a level or in the summary.
void TrptSalesGrouped::addRules(report::ReportBand& band) {
    const SalesColumns& columns = salesColumns(form.layout);
    for (int left : columns.rules)
        rules_.push_back(&band.add<report::ReportLine>(pxRect(left, 0, 54, 0)));
}

// Runs when a middle group ends. A single inner line already shows the group's figures, so the
// totals are hidden and the band shrinks to 5 pixels; three inner lines give a count of 3 and a
// 30-pixel band with totals.
void TrptSalesGrouped::applyThreeLevelRule(report::ReportBand& band, const Totals& totals,
                                           report::ReportLabel* caption, bool rulesHere) {
    const bool show = InnerGroupCount >= 2;
    // Without a period the year figures may stand in the period places, so the period sums must
    // stay hidden or both would print on top of each other.
    const bool period = show && SelectedPeriod != 0;
    if (caption != nullptr)
        caption->visible = show;
    totals.quantity->visible = show;
    totals.domestic->visible = show;
    totals.quantityP->visible = period;
    totals.domesticP->visible = period;
    if (rulesHere)
        for (std::size_t i = 0; i < rules_.size(); ++i)
            rules_[i]->visible = show && (i >= 2 || SelectedPeriod != 0);
    band.heightMm = scaledPx(show ? 30 : 5);
    InnerGroupCount = 0;
}

void TrptSalesGrouped::apply(const SalesReportQuery& q) {
    qryARInvDet.close();
    // Replaces the line instead of adding to it, so a repeated call leaves no earlier condition
    // behind. The query is closed first because its text and parameters change.
    qryARInvDet.sql[form.whereLine] = q.whereLine;
    for (const auto& [name, date] : q.params)
        qryARInvDet.setParam(name, date);
    lblSelection->caption = q.lblSelection;
    lblSelection2->caption = q.lblSelection2;
    lblPeriod->caption = q.lblPeriod;
    lblSelection->rect.moveTop(px(q.selectionTop));
    lblSelection2->rect.moveTop(px(q.selection2Top));
    if (!q.lblPeriodColumn.isEmpty())
        lblPeriodColumn->caption = q.lblPeriodColumn;
    SelectedPeriod = q.selectedPeriod;
    if (q.yearToDateOnly) {
        QRLabel7->caption = q.yearToDateCaption;
        // Sales by Customer /Type /Item keeps its figures 10 pixels further right.
        moveYearToDate(form.number == 7 ? int(std::nearbyint(10 * shell::ScreenScale)) : 0);
    }
}

// The hidden period elements serve as anchors and do not move, so a second call gives the same
// positions. With an offset of 10, a period quantity at 400 pixels puts the year quantity at 410,
// its width unchanged.
void TrptSalesGrouped::moveYearToDate(int offset) {
    const auto moveOnto = [offset](report::ReportElement* moved, const report::ReportElement* place) {
        moved->rect.moveLeft(place->rect.left() + px(offset));
    };
    for (report::ReportElement* hidden : {static_cast<report::ReportElement*>(lblPeriodColumn),
                                          static_cast<report::ReportElement*>(periodQuantity_),
                                          static_cast<report::ReportElement*>(periodAmount_)})
        hidden->visible = false;
    moveOnto(QRLabel7, lblPeriodColumn);
    moveOnto(yearQuantity_, periodQuantity_);
    moveOnto(yearAmount_, periodAmount_);
    for (std::size_t i = 0; i < 2; ++i) {
        rules_[i]->visible = false;
        moveOnto(rules_[i + 2], rules_[i]);
    }
    for (const Totals& t : totals_) {
        t.quantityP->visible = false;
        t.domesticP->visible = false;
        moveOnto(t.quantity, t.quantityP);
        moveOnto(t.domestic, t.domesticP);
    }
}

void TrptSalesGrouped::openQuery() {
    qryARInvDet.close();
    data_.openForRun();
    // Whether there are rows can be told only after opening, so this comes last. If opening
    // throws, the label keeps its earlier state.
    lblPeriod->visible = qryARInvDet.isEmpty();
}

}  // namespace vorlix::sales
