/*
 * Lays out the printed invoice as report bands: a heading that starts a new page for each invoice,
 * a repeated heading for continuation pages, a band per invoice line, a group footer with the
 * totals and a page footer with the company details. The constructor creates the elements once, at
 * positions given in design pixels. While printing, the beforePrint handlers read the current row
 * and set the texts, visibility and sizes that differ between invoices. The elements are reused
 * from row to row, so a handler must set such a property in both directions.
 */
#include "receivables/print/ARInvoiceReport.h"

#include "engine/Currency.h"
#include "receivables/print/ARInvoicePrintData.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportMemo.h"
#include "report/engine/ReportShape.h"
#include "report/engine/ReportSystemField.h"
#include "report/engine/TextFit.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

#include <QRegularExpression>

namespace vorlix::receivables {

using report::ReportBand;
using report::ReportDataField;
using report::ReportLabel;
using report::ReportLine;
using report::ReportShape;

namespace {

// Converts design pixels to the report's millimetres, so the layout numbers below can be compared
// with each other directly.
QRectF box(double left, double top, double width, double height) {
    return QRectF(px(left), px(top), px(width), px(height));
}

// Empty text gives no lines at all, where split would give one empty line; the callers test for an
// empty list to leave out notes or the company message. "\r\n" stands first in the pattern so that
// it counts as one break and not two.
QStringList textLines(const QString& text) {
    return text.isEmpty() ? QStringList() : text.split(QRegularExpression("\\r\\n|\\r|\\n"));
}

ReportDataField& amount(ReportBand& band, double left, double top, double width, const char* field) {
    auto& element = band.add<ReportDataField>(box(left, top, width, 17), field, ui::kAmountFormat);
    element.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return element;
}

// A money value of the row as a number (0 for Null).
double amountOf(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<engine::Currency>())
        return value.value<engine::Currency>().toDouble();
    return value.toDouble();
}

bool taxInvoiceCountry(const QString& country) {
    return country == "Australia" || country == "South Africa" || country == "Zimbabwe";
}

}  // namespace

TrptARInvoice::TrptARInvoice(ARInvoicePrintData& data, const InvoiceLayoutSettings& settings)
    : settings_(settings), invoices_(data.qryARInv), lines_(data.tblARInvDet) {
    title = _("AR Invoice(s)");
    pageSetup.paper = settings_.paperA4 ? report::Paper::A4 : report::Paper::Letter;
    // The bands are 756 design pixels wide, centred on the page.
    pageSetup.margins = QMarginsF(px(30), px(30), px(30), px(30));
    // The parameter `data` hides the report's member of the same name, hence `this->`.
    this->data = &invoices_;
    printIfEmpty = false;

    // The company block is laid out once, before any row is read, so it is given every title that
    // can occur in the run: one in the tax invoice countries, otherwise both the invoice and the
    // credit note heading.
    const QStringList titles = taxInvoiceCountry(settings_.userCountry)
                                   ? QStringList{_("Tax Invoice")}
                                   : QStringList{settings_.headings.invoice, settings_.headings.creditNote};
    const CompanyBlock block = CompanyBlock::layout(settings_, titles);

    detail.heightMm = px(InvoiceHeading::kHeightPx);
    detail.newPageBefore = true;
    heading_ = std::make_unique<InvoiceHeading>(detail, settings_, block);
    detail.beforePrint = [this](ReportBand&, bool&) { heading_->prepare(invoices_, titleOf(invoices_)); };

    continuationHeader.heightMm = px(InvoiceHeading::kHeightPx);
    // Continuation pages have their own heading elements in their own band, filled from the same
    // row and title as the first page. The page number is added only here, so an invoice's first
    // page shows none.
    continuation_ = std::make_unique<InvoiceHeading>(continuationHeader, settings_, block);
    auto& page = continuationHeader.add<report::ReportSystemField>(
        box(656, 47, 89, 17), report::ReportSystemField::Kind::RowPageNumber, _("Page "));
    page.alignment = Qt::AlignRight | Qt::AlignVCenter;
    continuationHeader.beforePrint = [this](ReportBand&, bool&) {
        continuation_->prepare(invoices_, titleOf(invoices_));
    };

    buildLine(addSubDetail(lines_).band);
    // Grouping on the invoice id puts the totals after the last line of each invoice.
    buildFooter(addGroupOnField("ARInvoiceID").footer);
    buildPageFooter();
}

TrptARInvoice::~TrptARInvoice() = default;

// In the tax invoice countries the sign is not looked at. Elsewhere an amount of -25.00 is headed
// as a credit note, while zero still counts as an invoice.
QString TrptARInvoice::titleOf(const report::ReportData& row) const {
    if (taxInvoiceCountry(settings_.userCountry))
        return _("Tax Invoice");
    return amountOf(row.value("InvoiceAmount")) < 0 ? settings_.headings.creditNote
                                                    : settings_.headings.invoice;
}

void TrptARInvoice::buildLine(ReportBand& band) {
    band.heightMm = px(17);
    auto& quantity = band.add<ReportDataField>(box(21, 0, 65, 17), "Quantity");
    quantity.alignment = Qt::AlignRight | Qt::AlignVCenter;
    band.add<ReportDataField>(box(100, 0, 120, 17), "ItemNo");
    band.add<ReportDataField>(box(230, 0, 290, 17), "ItemDescription");
    auto& notes = band.add<report::ReportMemo>(box(230, 17, 290, 15));
    amount(band, 530, 0, 80, "UnitPrice");
    auto& codes = band.add<ReportDataField>(box(625, 0, 25, 17), "ApplicableTaxCodes");
    codes.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    amount(band, 660, 0, 85, "ExtAmount");
    std::vector<ReportLine*> rules;
    // Vertical rules between and around the columns, drawn with no width; their height is set anew
    // for each line because notes make the band taller.
    for (double x : {20, 95, 225, 525, 620, 655, 749})
        rules.push_back(&band.add<ReportLine>(box(x, 0, 0, 17)));
    band.beforePrint = [this, &notes = notes, rules](ReportBand& line, bool&) {
        // Notes and band height are set before printedHeightMm is asked, so that the rules get the
        // height of this line and not of the one before. Without notes the band shrinks back to a
        // single row of 17.
        notes.lines = textLines(lines_.value("Notes").toString());
        line.heightMm = px(notes.lines.isEmpty() ? 17 : 40);
        // The column rules run the whole height, notes included.
        const double height = line.printedHeightMm();
        for (ReportLine* rule : rules)
            rule->rect.setHeight(height);
    };
}

// Built at full size, with the rows for amount paid and balance owing in place; the handler closes
// the gap when nothing has been paid.
void TrptARInvoice::buildFooter(ReportBand& band) {
    band.heightMm = px(173);
    band.add<ReportLine>(box(20, 0, 730, 0));
    auto& message = band.add<report::ReportMemo>(box(20, 4, 500, 17));
    fitCaption(band.add<ReportLabel>(box(530, 4, 129, 17), settings_.headings.subtotal));
    amount(band, 660, 4, 85, "Subtotal");
    band.add<ReportDataField>(box(530, 21, 129, 17), "Tax1DescriptionRate");
    auto& tax1 = amount(band, 660, 21, 85, "Tax1Amount");
    band.add<ReportDataField>(box(530, 38, 129, 17), "Tax2DescriptionRate");
    auto& tax2 = amount(band, 660, 38, 85, "Tax2Amount");
    band.add<ReportLine>(box(525, 0, 0, 60));
    band.add<ReportLine>(box(749, 0, 0, 60));
    auto& totals = band.add<ReportShape>(box(525, 60, 225, 60));
    auto& invoiceAmount = band.add<ReportLabel>(box(530, 64, 129, 17), settings_.headings.invoiceAmount);
    invoiceAmount.font.setBold(true);
    fitCaption(invoiceAmount);
    amount(band, 660, 64, 85, "InvoiceAmount");
    // Captions and amounts of the two payment rows, gathered so that they are shown or hidden
    // together.
    std::vector<report::ReportElement*> paidRows{
        &fitCaption(band.add<ReportLabel>(box(530, 81, 129, 17), _("Amount Paid"))),
        &amount(band, 660, 81, 85, "PaidAmount"),
        &fitCaption(band.add<ReportLabel>(box(530, 98, 129, 17), _("Balance Owing"))),
        &amount(band, 660, 98, 85, "Owing")};
    auto& currency = band.add<ReportDataField>(box(525, 124, 220, 17), "CurrencyName");
    currency.alignment = Qt::AlignRight | Qt::AlignVCenter;
    auto& termsBox = band.add<ReportShape>(box(525, 146, 225, 23));
    auto& terms = band.add<ReportDataField>(box(530, 150, 210, 17), "Terms");
    band.beforePrint = [this, &message = message, &tax1 = tax1, &tax2 = tax2, &totals = totals,
                        &currency = currency, &termsBox = termsBox, &terms = terms,
                        paidRows](ReportBand& footer, bool&) {
        // Wrapped to 500, the width of the memo's box above; the two numbers have to change
        // together.
        message.lines =
            report::wrapText(message.font, invoices_.value("CustomerMessage").toString(), px(500));
        // Makes sure an empty message leaves no line behind, whatever wrapping empty text returns.
        if (invoices_.value("CustomerMessage").toString().isEmpty())
            message.lines.clear();
        // Only the amount of a zero tax is hidden; its description field prints what the row
        // holds.
        tax1.visible = amountOf(invoices_.value("Tax1Amount")) != 0;
        tax2.visible = amountOf(invoices_.value("Tax2Amount")) != 0;
        const bool paid = amountOf(invoices_.value("PaidAmount")) != 0;
        for (report::ReportElement* element : paidRows)
            element->visible = paid;
        // 37 is the difference between the totals box with payment rows (60) and without (23). For
        // an unpaid invoice the currency moves from 124 to 87, the terms box from 146 to 109 and
        // the band shrinks from 173 to 136. Each value is computed from the full layout rather
        // than from the last position, so shifts do not add up over several invoices.
        const double shift = paid ? 0 : 37;
        footer.heightMm = px(173 - shift);
        totals.rect.setHeight(px(paid ? 60 : 23));
        currency.rect.moveTop(px(124 - shift));
        termsBox.rect.moveTop(px(146 - shift));
        terms.rect.moveTop(px(150 - shift));
    };

    ReportBand& companyMessage = band.addChild();
    companyMessage.heightMm = px(20);
    auto& lines =
        companyMessage.add<report::ReportMemo>(box(20, 2, 740, 17), textLines(settings_.company.message));
    // Without a company message the child band is not printed and takes no room under the totals.
    companyMessage.beforePrint = [&lines = lines](ReportBand&, bool& print) {
        print = !lines.lines.isEmpty();
    };
}

void TrptARInvoice::buildPageFooter() {
    pageFooter.heightMm = px(43);
    auto& bar = pageFooter.add<ReportShape>(box(20, 3, 730, 4));
    bar.fill = Qt::black;
    const InvoiceCompany& company = settings_.company;
    QString first = company.name;
    // The tax number joins the company name only when there is one, so no trailing gap upsets the
    // line.
    if (!company.taxNo.isEmpty())
        first += "     " + company.taxNo;
    const QString second = company.address() + "   " + company.phoneText();
    // Two bold rows 17 high, the second starting where the first ends, at 8 + 17 = 25, below the
    // black bar that ends at 7.
    for (auto [top, text] : {std::pair{8.0, first}, std::pair{25.0, second}}) {
        auto& label = pageFooter.add<ReportLabel>(box(20, top, 730, 17), text);
        label.font.setBold(true);
    }
}

}  // namespace vorlix::receivables
