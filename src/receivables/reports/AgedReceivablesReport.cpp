/*
 * Builds the aged receivables report in a detailed and a summary layout, placing what is owing on
 * each row in one of four age buckets. The constructor sets up the query, its calculated fields
 * and the bands; openQuery() then starts the run and needs AsOfDate and the minimums set
 * beforehand. qualifies() decides per customer whether the minimums are met, and the bands and
 * sums all ask it, so a customer left out is missing from the totals too. Customer totals are in
 * the customer's currency, with a domestic line where there is an exchange rate; the report totals
 * are domestic.
 */
#include "receivables/reports/AgedReceivablesReport.h"

#include "engine/DisplayFormat.h"
#include "receivables/print/InvoiceHeading.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportExpression.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportSum.h"
#include "report/engine/ReportSystemField.h"
#include "report/engine/TextFit.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

using engine::FieldType;
using report::ReportBand;
using report::ReportLabel;

namespace {

constexpr int kBandWidth = 760;
constexpr const char* kMoney = ui::kAmountFormat;
const char* const kBuckets[] = {"AgePeriod1Amt", "AgePeriod2Amt", "AgePeriod3Amt", "AgePeriod4Amt"};

QRectF rect(double left, double top, double width, double height = 15) {
    return {px(left), px(top), px(width), px(height)};
}

// Replaces the whole font, so anything done to an element's font, such as shrinking it, has to
// come after this call.
void useFont(report::ReportElement& element, bool bold = false, int points = 8) {
    element.font = QFont("Arial", points);
    element.font.setBold(bold);
}

// Callers keep the address of the returned label to change it at print time, so it must remain
// valid while more elements are added to the band.
ReportLabel& label(ReportBand& band, const QRectF& r, const QString& caption, bool bold = false,
                   Qt::Alignment alignment = Qt::AlignLeft) {
    auto& l = band.add<ReportLabel>(r, caption);
    useFont(l, bold);
    l.alignment = alignment | Qt::AlignVCenter;
    return l;
}

// Money columns: Owing then the four buckets; the detailed layout also has the amount.
struct Columns {
    double amountLeft, owingLeft, bucketLeft[4];
    double width;
};
// The last bucket ends at 680 + 80 = 760, the full kBandWidth. amountLeft is 0 in the summary
// layout, where no amount column is built.
Columns columnsOf(AgingLayout layout) {
    if (layout == AgingLayout::Detailed)
        return {260, 350, {440, 520, 600, 680}, 80};
    return {0, 360, {440, 520, 600, 680}, 80};
}

// Bucket 2 gives "AgePeriod3Amt", or "AgePeriod3AmtDomestic" for the domestic amount.
QString bucketField(int bucket, bool domestic) {
    return QString(kBuckets[bucket]) + (domestic ? "Domestic" : "");
}

}  // namespace

AgedReceivablesReport::AgedReceivablesReport(engine::Database& db, AgingLayout layout, bool paperIsA4)
    : qryARInv(db), db_(db), layout_(layout), data_(qryARInv) {
    title = layout == AgingLayout::Detailed ? _("Aged Receivables") : _("Aged Receivables Summary");
    data = &data_;
    qryARInv.name = "qryARInv";
    qryARInv.sql = agedReceivablesSql(layout);
    qryARInv.readOnly = true;
    qryARInv.addCalculatedField({"Owing", FieldType::Currency});
    qryARInv.addCalculatedField({"OwingDomestic", FieldType::Currency});
    qryARInv.addCalculatedField({"Age", FieldType::Integer});
    for (int i = 0; i < 4; ++i) {
        qryARInv.addCalculatedField({bucketField(i, false), FieldType::Currency});
        qryARInv.addCalculatedField({bucketField(i, true), FieldType::Currency});
    }
    qryARInv.addCalculatedField({"CustomerNamePhone", FieldType::String, 63});
    // AsOfDate is read when a row is calculated, so it can be set after construction. Only the
    // bucket the age falls in is given a value, once in the customer's currency and once in
    // domestic, so each amount counts in one bucket column. The bucket number indexes kBuckets and
    // must therefore be 0 to 3.
    qryARInv.onCalcFields = [this](engine::Dataset& d) {
        const Currency owing = owingOf(d.fieldByName("InvoiceAmount").asCurrency(),
                                       d.fieldByName("PaidDiscWriteOff").asCurrency());
        const Currency domestic = domesticOwing(owing, d.fieldByName("ExchangeRate").asFloat());
        const int age = ageInDays(AsOfDate, d.fieldByName("InvoiceDate").asDate());
        d.fieldByName("Owing").setValue(QVariant::fromValue(owing));
        d.fieldByName("OwingDomestic").setValue(QVariant::fromValue(domestic));
        d.fieldByName("Age").setValue(age);
        const int bucket = int(ageBucket(age));
        d.fieldByName(bucketField(bucket, false)).setValue(QVariant::fromValue(owing));
        d.fieldByName(bucketField(bucket, true)).setValue(QVariant::fromValue(domestic));
        d.fieldByName("CustomerNamePhone")
            .setValue(d.fieldByName("CustomerName").asString() + "   " + d.fieldByName("Phone").asString());
    };

    buildFrame(paperIsA4);
    const Columns c = columnsOf(layout);
    const bool detailed = layout == AgingLayout::Detailed;

    // Column header.
    columnHeader.heightMm = px(22);
    label(columnHeader, rect(12, 3, 150), _("Customer"), true);
    if (detailed) {
        label(columnHeader, rect(80, 3, 70), _("Invoice no."), true);
        label(columnHeader, rect(155, 3, 60), _("Date"), true);
        label(columnHeader, rect(215, 3, 40), _("Age"), true, Qt::AlignRight);
        label(columnHeader, rect(c.amountLeft, 3, 85), _("Amount"), true, Qt::AlignRight);
    }
    label(columnHeader, rect(c.owingLeft, 3, 85), _("Owing"), true, Qt::AlignRight);
    const QString bucketCaptions[] = {_("Current"), _("Over 30"), _("Over 60"), _("Over 90")};
    for (int i = 0; i < 4; ++i)
        label(columnHeader, rect(c.bucketLeft[i], 3, c.width), bucketCaptions[i], true, Qt::AlignRight);
    columnHeader.add<report::ReportLine>(rect(12, 20, kBandWidth - 12, 0));

    // In the summary layout the header and detail bands get no elements; the customer's name and
    // totals are all in the footer.
    report::ReportGroup& customer = addGroupOnField("CustomerNo");
    customer.header.beforePrint = [this](ReportBand&, bool& print) { print = qualifies(); };
    if (detailed) {
        customer.header.heightMm = px(18);
        useFont(customer.header.add<report::ReportDataField>(rect(12, 2, 65), "CustomerNo"), true);
        useFont(customer.header.add<report::ReportDataField>(rect(80, 2, 400), "CustomerNamePhone"), true);

        detail.heightMm = px(15);
        const auto field = [this](double left, double width, const char* name, const QString& format = {},
                                  Qt::Alignment alignment = Qt::AlignRight) {
            auto& f = detail.add<report::ReportDataField>(rect(left, 0, width), name, format);
            useFont(f);
            f.alignment = alignment | Qt::AlignVCenter;
        };
        // Marks unposted invoices in the space under the customer number, which is otherwise empty
        // on detail lines.
        auto& posted = detail.add<report::ReportExpression>(rect(12, 0, 65), [this]() -> QVariant {
            return data_.value("Posted").toBool() ? QString() : _("Not Posted");
        });
        useFont(posted);
        field(80, 70, "InvoiceNo", {}, Qt::AlignLeft);
        field(155, 60, "InvoiceDate", "dd MMM yy", Qt::AlignLeft);
        field(215, 40, "Age");
        field(c.amountLeft, 85, "InvoiceAmount", kMoney);
        field(c.owingLeft, 85, "Owing", kMoney);
        for (int i = 0; i < 4; ++i)
            field(c.bucketLeft[i], c.width, kBuckets[i], kMoney);
        detail.beforePrint = [this](ReportBand&, bool& print) { print = qualifies(); };
    }
    buildFooter(customer.footer);
    buildSummary();
}

void AgedReceivablesReport::buildFrame(bool paperIsA4) {
    pageSetup.paper = paperIsA4 ? report::Paper::A4 : report::Paper::Letter;
    pageSetup.margins = QMarginsF(0.23 * 25.4, 0.2 * 25.4, 0.35 * 25.4, 0.6 * 25.4);
    titleBand.heightMm = px(58);
    // A longer translated title is drawn smaller rather than cut.
    auto& titleLabel = titleBand.add<ReportLabel>(rect(12, 8, 420, 26), title);
    useFont(titleLabel, true, 16);
    // Has to follow useFont(), which would undo the smaller size.
    report::shrinkToWidth(titleLabel.font, title, titleLabel.rect.width(), 5);
    lblAsOf = &label(titleBand, rect(12, 36, 300), {}, true);
    lblSelection = &label(titleBand, rect(300, 5, kBandWidth - 300), {}, true, Qt::AlignRight);
    lblSelection2 = &label(titleBand, rect(300, 19, kBandWidth - 300), {}, true, Qt::AlignRight);
    // Clearing domestic_ stops the previous run's currency caption from carrying over, and
    // clearing customerId_ makes qualifies() decide afresh for the first customer.
    titleBand.beforePrint = [this](ReportBand&, bool&) {
        // Printing again from the preview starts over.
        domestic_ = false;
        customerId_.reset();
    };

    pageFooter.heightMm = px(18);
    pageFooter.add<report::ReportLine>(rect(12, 0, 750, 0), px(2));
    auto& printed = pageFooter.add<report::ReportSystemField>(
        rect(12, 4, 300), report::ReportSystemField::Kind::PrintTime, _("Printed at "));
    useFont(printed);
    auto& page = pageFooter.add<report::ReportSystemField>(
        rect(kBandWidth - 200, 4, 200), report::ReportSystemField::Kind::PageNumber, _("Page "));
    useFont(page);
    page.alignment = Qt::AlignRight | Qt::AlignVCenter;
}

// For a customer left out the expression gives a null value instead of the amount. The width is
// picked by comparing left with owingLeft exactly, which works because callers pass the very value
// columnsOf() returns. Footer sums reset after printing to start the next customer at zero;
// summary sums run through the whole report.
report::ReportSum& AgedReceivablesReport::addSum(ReportBand& band, double left, double top, const char* field,
                                                 bool resetAfterPrint) {
    // The copy is needed: some callers pass qPrintable() of a temporary, whose text is gone by the
    // time the expression runs.
    const QString name = field;
    // A suppressed customer's lines count nowhere.
    auto& sum = band.add<report::ReportSum>(
        rect(left, top, left == columnsOf(layout_).owingLeft ? 85 : 80),
        [this, name]() -> QVariant { return qualifies() ? data_.value(name) : QVariant(); }, kMoney);
    useFont(sum);
    sum.alignment = Qt::AlignRight | Qt::AlignVCenter;
    sum.resetAfterPrint = resetAfterPrint;
    return sum;
}

void AgedReceivablesReport::buildFooter(ReportBand& footer) {
    const Columns c = columnsOf(layout_);
    const bool detailed = layout_ == AgingLayout::Detailed;
    footer.heightMm = px(detailed ? 54 : 50);
    // Captions end 5 short of the Owing column: 350 - 80 - 5 = 265 wide in the detailed layout,
    // 360 - 200 - 5 = 155 in the summary.
    const double captionLeft = detailed ? 80 : 200, captionWidth = c.owingLeft - captionLeft - 5;
    if (detailed) {
        label(footer, rect(captionLeft, 2, captionWidth), _("Customer Totals:"), true, Qt::AlignRight);
    } else {
        useFont(footer.add<report::ReportDataField>(rect(12, 2, 65), "CustomerNo"));
        useFont(footer.add<report::ReportDataField>(rect(80, 2, c.owingLeft - 85), "CustomerNamePhone"));
    }
    // Kept so that prepareFooter() can compare the customer's total with the credit limit.
    customerOwingSum_ = &addSum(footer, c.owingLeft, 2, "Owing", true);
    for (int i = 0; i < 4; ++i)
        addSum(footer, c.bucketLeft[i], 2, kBuckets[i], true);

    domesticLine_.caption =
        &label(footer, rect(captionLeft, 18, captionWidth),
               detailed ? _("Customer Totals (Domestic):") : _("Domestic:"), true, Qt::AlignRight);
    domesticLine_.values.push_back(&addSum(footer, c.owingLeft, 18, "OwingDomestic", true));
    for (int i = 0; i < 4; ++i)
        domesticLine_.values.push_back(
            &addSum(footer, c.bucketLeft[i], 18, qPrintable(bucketField(i, true)), true));

    creditLine_.caption =
        &label(footer, rect(captionLeft, 36, captionWidth), _("Credit Limit:"), false, Qt::AlignRight);
    auto& limit = footer.add<report::ReportDataField>(rect(c.owingLeft, 36, 85), "CreditLimit", kMoney);
    useFont(limit);
    limit.alignment = Qt::AlignRight | Qt::AlignVCenter;
    creditLine_.values.push_back(&limit);

    footer.beforePrint = [this](ReportBand& band, bool& print) { prepareFooter(band, print); };
}

// Fits the shared footer band to the current customer. The domestic line shows only with an
// exchange rate and the credit line only with a limit above zero; without the domestic line the
// credit line moves up. In the detailed layout with both, credit is at 36 and the band is 54 high;
// with credit alone they are 20 and 39. Visibility, position and bold are set on every call,
// because the previous customer's settings are still in place.
void AgedReceivablesReport::prepareFooter(ReportBand& footer, bool& print) {
    const bool detailed = layout_ == AgingLayout::Detailed;
    const bool hasRate = data_.value("ExchangeRate").toDouble() > 0;
    const Currency creditLimit = data_.value("CreditLimit").value<Currency>();
    const bool hasCredit = creditLimit > Currency();
    if (hasRate)
        domestic_ = true;  // also for a customer the minimums leave out
    print = qualifies();

    domesticLine_.caption->visible = hasRate;
    for (report::ReportElement* value : domesticLine_.values)
        value->visible = hasRate;
    const double creditTop = hasRate ? (detailed ? 36 : 32) : (detailed ? 20 : 16);
    const double height = hasCredit ? (hasRate ? (detailed ? 54 : 50) : (detailed ? 39 : 34))
                                    : (hasRate ? (detailed ? 38 : 34) : (detailed ? 22 : 18));
    footer.heightMm = px(height);

    // The total is in the customer's own currency, not the domestic one. It has to be read before
    // the footer prints, as the sum resets afterwards.
    const bool bold = overCreditLimit(creditLimit, customerOwingSum_->total().value<Currency>());
    for (report::ReportElement* element :
         {static_cast<report::ReportElement*>(creditLine_.caption), creditLine_.values.front()}) {
        element->visible = hasCredit;
        element->rect.moveTop(px(creditTop));
        element->font.setBold(bold);
    }
}

// Adds the domestic fields because amounts in different customer currencies cannot be summed. The
// second useFont() call turns the plain font from addSum() bold.
void AgedReceivablesReport::buildSummary() {
    const Columns c = columnsOf(layout_);
    summary.heightMm = px(24);
    summary.add<report::ReportLine>(rect(c.owingLeft, 2, kBandWidth - c.owingLeft, 0));
    lblReportTotal =
        &label(summary, rect(80, 6, c.owingLeft - 85), _("Report Totals:"), true, Qt::AlignRight);
    auto& owing = addSum(summary, c.owingLeft, 6, "OwingDomestic", false);
    useFont(owing, true);
    for (int i = 0; i < 4; ++i)
        useFont(addSum(summary, c.bucketLeft[i], 6, qPrintable(bucketField(i, true)), false), true);
    // The caption is chosen at print time, since domestic_ is known only once the customer footers
    // have been prepared.
    summary.beforePrint = [this](ReportBand&, bool&) {
        lblReportTotal->caption = domestic_ ? _("Report Totals (Domestic):") : _("Report Totals:");
    };
}

// Remembers the answer for the current customer, because the bands and sums ask again for each
// row. An empty customerId_ differs from any id, even 0, so the first call after a reset works it
// out anew.
bool AgedReceivablesReport::qualifies() {
    const qint64 customerId = data_.value("CustomerID").toLongLong();
    if (customerId_ != customerId) {
        customerId_ = customerId;
        qualified_ = customerPasses(customerId);
    }
    return qualified_;
}

// Without active minimums everyone passes and the owing figures are not loaded. Otherwise they are
// loaded once, on first need, and kept; the age is measured against AsOfDate on each call.
bool AgedReceivablesReport::customerPasses(qint64 customerId) {
    const AgingMinimums minimums{MinOwing, MinDays};
    if (!minimums.active())
        return true;
    if (!customerOwing_.loaded())
        customerOwing_.load(db_);
    return minimums.passes(customerOwing_.of(customerId).owing,
                           customerOwing_.oldestAge(customerId, AsOfDate));
}

// The date parameter has to be set before openForRun(), which runs the query.
void AgedReceivablesReport::openQuery() {
    qryARInv.setParam("AsOfDate", AsOfDate);
    lblAsOf->caption = _("As of ") + engine::formatDate(AsOfDate, "dd MMM yyyy");
    // One pass over the rows for the opening and the first generation.
    data_.openForRun();
}

}  // namespace vorlix::receivables
