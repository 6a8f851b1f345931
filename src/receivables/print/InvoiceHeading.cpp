/*
 * Places the heading's elements on a report band from positions in design pixels, which px turns
 * into the band's millimetres. CompanyBlock::layout first works out where logo, name, rule,
 * address and telephone go; the InvoiceHeading constructor then adds that block and the fixed
 * boxes, captions and data fields. It keeps pointers to the few elements that differ between
 * invoices. prepare changes those for the current row and has to run before each invoice's heading
 * prints, or the previous invoice's title and ship-to state would remain.
 */
#include "receivables/print/InvoiceHeading.h"

#include "report/engine/ReportBand.h"
#include "report/engine/ReportData.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportImage.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportShape.h"
#include "report/engine/TextFit.h"

namespace vorlix::receivables {

using report::ReportBand;
using report::ReportDataField;
using report::ReportLabel;
using report::ReportShape;

namespace {

// Right edge of the title in design pixels: its box starts at 345 and is 400 wide. The company
// name is measured against the same edge.
constexpr double kTitleRight = 745;
// Limit for shrinking the company name, which starts at 22 points and so goes no lower than 16.
constexpr int kNameMaxShrink = 6;

QRectF headingBox(double left, double top, double width, double height) {
    return QRectF(px(left), px(top), px(width), px(height));
}

QFont arial(int points, bool bold = false) {
    QFont font("Arial", points);
    font.setBold(bold);
    return font;
}

QFont titleFont() {
    return arial(20, true);
}

// Returns the element it was given, so that a call can wrap band.add and its result can still be
// stored or passed on to fitCaption.
template <class Element>
Element& styled(Element& element, const QFont& font,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    element.font = font;
    element.alignment = alignment;
    return element;
}

ReportShape& filledBar(ReportBand& band, const QRectF& rect) {
    auto& bar = band.add<ReportShape>(rect);
    bar.fill = Qt::black;
    return bar;
}

}  // namespace

// Measures with the font and rectangle the label already has, so both must be set before this
// call.
report::ReportLabel& fitCaption(report::ReportLabel& label) {
    report::shrinkToWidth(label.font, label.caption, label.rect.width(), 2);
    return label;
}

// Without a logo the block starts at 20 and the rule lies between name and address. With one, the
// block starts 27 pixels right of the logo and the rule moves below the telephone. A logo at the
// designed 20 with width 105 ends at 125, so the text starts at 152 and the rule is 723 - 125 =
// 598 wide. It ends at 750, just as the rule without a logo does (20 + 730).
CompanyBlock CompanyBlock::layout(const InvoiceLayoutSettings& settings, const QStringList& titles) {
    CompanyBlock block;
    double left = 20;
    double nameTop = 21, ruleTop = 68, ruleWidth = 730, margin = 70;
    block.logo = headingBox(20, 20, 105, 105);
    if (!settings.company.logo.isNull()) {
        const LogoGeometry& g = settings.logo;
        // Only a negative value falls back to the designed one; 0 is taken as given. Each of the
        // four is decided separately.
        const double width = g.width >= 0 ? g.width : 105, height = g.height >= 0 ? g.height : 105;
        const double top = g.top >= 0 ? g.top : 20, logoLeft = g.left >= 0 ? g.left : 20;
        block.logo = headingBox(logoLeft, top, width, height);
        const double right = logoLeft + width;
        left = 27 + right;
        nameTop = 41;
        ruleTop = 112;
        ruleWidth = 723 - right;
        margin = 30;
    }
    // The widest title sets the limit, so one layout serves all the titles passed in and the name
    // does not change size between them.
    double widestTitle = 0;
    for (const QString& title : titles)
        widestTitle = std::max(widestTitle, report::textWidthMm(titleFont(), title));
    // The width left for the name, in millimetres. With a logo in its designed place this is 745 -
    // 152 - 30 = 563 pixels less the widest title; without a logo it is 745 - 20 - 70 = 655 less
    // the title.
    const double space = px(kTitleRight) - widestTitle - px(left) - px(margin);
    block.nameFont = arial(22, true);
    const int shrunk = report::shrinkToWidth(block.nameFont, settings.company.name, space, kNameMaxShrink);
    // A shrunk name is moved down by the amount shrinkToWidth returns. The box itself reaches to
    // the title's right edge; it is the font size that keeps the text clear of the title.
    block.name = headingBox(left, nameTop + shrunk, kTitleRight - left, 36);
    block.rule = headingBox(left, ruleTop, ruleWidth, 4);
    block.address = headingBox(left, 76, 730 - left + 20, 17);
    block.phone = headingBox(left, 93, 730 - left + 20, 17);
    return block;
}

// The logo rectangle is filled in even when there is no logo, so the image itself decides whether
// one is added.
void addCompanyBlock(ReportBand& band, const InvoiceCompany& company, const CompanyBlock& block) {
    if (!company.logo.isNull())
        band.add<report::ReportImage>(block.logo, company.logo);
    styled(band.add<ReportLabel>(block.name, company.name), block.nameFont);
    filledBar(band, block.rule);
    styled(band.add<ReportLabel>(block.address, company.address()), arial(10, true));
    styled(band.add<ReportLabel>(block.phone, company.phoneText()), arial(10, true));
}

// The stored pointers refer to elements added to the band, so the band must outlive the heading.
InvoiceHeading::InvoiceHeading(ReportBand& band, const InvoiceLayoutSettings& settings,
                               const CompanyBlock& block) {
    const InvoiceHeadings& h = settings.headings;
    const InvoiceCompany& company = settings.company;
    addCompanyBlock(band, company, block);
    title_ = &styled(band.add<ReportLabel>(headingBox(345, 16, kTitleRight - 345, 36), h.invoice), titleFont(),
                     Qt::AlignRight | Qt::AlignVCenter);

    const QFont caption = arial(8, true);
    const QFont text = arial(10);
    // Sold to.
    band.add<ReportShape>(headingBox(20, 175, 295, 104));
    styled(band.add<ReportLabel>(headingBox(21, 176, 293, 15), " " + h.soldTo), caption);
    const char* soldTo[] = {"CustomerName", "AddressLine1", "AddressLine2P", "AddressLine3P"};
    for (int i = 0; i < 4; ++i)
        band.add<ReportDataField>(headingBox(25, 192 + 17 * i, 285, 17), soldTo[i]);
    band.add<ReportDataField>(headingBox(25, 260, 176, 17), "AddressLine4P");
    styled(band.add<ReportDataField>(headingBox(225, 260, 85, 17), "CustomerNo"), text,
           Qt::AlignRight | Qt::AlignVCenter);
    // Ship to.
    band.add<ReportShape>(headingBox(335, 175, 295, 104));
    styled(band.add<ReportLabel>(headingBox(336, 176, 293, 15), " " + h.shipTo), caption);
    const char* shipTo[] = {"ShipToName", "ShipToAddressLine1", "ShiptoAddressLine2P", "ShiptoAddressLine3P"};
    for (int i = 0; i < 4; ++i)
        shipTo_.push_back(&band.add<ReportDataField>(headingBox(340, 192 + 17 * i, 285, 17), shipTo[i]));
    shipTo_.push_back(&band.add<ReportDataField>(headingBox(340, 260, 176, 17), "ShiptoAddressLine4P"));
    // Lies exactly on the first ship-to line, so the two must not be visible together; prepare
    // shows one or the other.
    same_ = &band.add<ReportLabel>(headingBox(340, 192, 285, 17), h.same);
    same_->visible = false;
    // Invoice number, date and purchase order.
    band.add<ReportShape>(headingBox(650, 175, 100, 104));
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    styled(band.add<ReportLabel>(headingBox(651, 176, 98, 15), h.invoiceNo), caption, centred);
    styled(band.add<ReportLabel>(headingBox(651, 210, 98, 15), h.invoiceDate), caption, centred);
    styled(band.add<ReportLabel>(headingBox(651, 244, 98, 15), h.purchaseOrder), caption, centred);
    styled(band.add<ReportDataField>(headingBox(655, 192, 90, 17), "InvoiceNo"), text, centred);
    styled(band.add<ReportDataField>(headingBox(655, 226, 90, 17), "InvoiceDate", settings.dateFormat), text,
           centred);
    purchaseOrder_ =
        &styled(band.add<ReportDataField>(headingBox(651, 260, 98, 17), "PurchaseOrderNo"), text, centred);

    band.add<ReportDataField>(headingBox(25, 306, 600, 17), "Description");
    // Column headings.
    const struct {
        const QString& caption;
        // Each column starts where the one before it ends, so moving an edge means changing two
        // entries.
        double left, right;
    } columns[] = {{h.quantity, 21, 95},    {h.itemNo, 95, 225}, {h.description, 225, 525},
                   {h.unitPrice, 525, 620}, {h.tax, 620, 655},   {h.amount, 655, 750}};
    for (const auto& column : columns)
        fitCaption(styled(
            band.add<ReportLabel>(headingBox(column.left, 340, column.right - column.left, 15), column.caption),
            caption, centred));
    band.add<report::ReportLine>(headingBox(20, 339, 730, 0));
    // A line of zero width is vertical. Both side lines run from 339 down to the band's foot at
    // 354.
    band.add<report::ReportLine>(headingBox(20, 339, 0, kHeightPx - 339));
    band.add<report::ReportLine>(headingBox(749, 339, 0, kHeightPx - 339));
}

void InvoiceHeading::prepare(const report::ReportData& row, const QString& title) {
    title_->caption = title;
    // A name or a first address line is enough to count as a ship-to address. If both are empty,
    // the remaining lines are hidden too, whatever they hold.
    const bool noShipTo =
        row.value("ShipToName").toString().isEmpty() && row.value("ShipToAddressLine1").toString().isEmpty();
    for (report::ReportElement* line : shipTo_)
        line->visible = !noShipTo;
    same_->visible = noShipTo;

    // Each invoice starts again from 10 points.
    QFont font("Arial", 10);
    // At most 3 points are taken off, so 7 is the smallest size. The box moves down as the font
    // shrinks and is lower from 8 points on: a shrink of 2 gives top 262 and height 15, which ends
    // at 277 like the unshrunk 260 + 17.
    const int shrunk = report::shrinkToWidth(font, row.value("PurchaseOrderNo").toString(), px(98), 3);
    purchaseOrder_->font = font;
    purchaseOrder_->rect = headingBox(651, 260 + shrunk, 98, font.pointSize() <= 8 ? 15 : 17);
}

}  // namespace vorlix::receivables
