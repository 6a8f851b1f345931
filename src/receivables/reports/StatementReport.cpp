/*
 * Lays out customer statements and decides, group by group, which of them print. The constructor
 * builds the bands, and openQuery() later fills in what depends on the run: the as-of captions,
 * the currency names and the rows. While printing, the customer header asks customerPrints() and
 * keeps the answer in printing_, which the footer follows. The page header follows linePrinted_
 * instead, so it appears only once a statement has lines behind it.
 */
#include "receivables/reports/StatementReport.h"

#include "engine/DisplayFormat.h"
#include "receivables/print/InvoiceHeading.h"
#include "receivables/print/InvoicePrintTexts.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportExpression.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportMemo.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

using engine::FieldType;
using report::ReportBand;
using report::ReportLabel;

namespace {

constexpr double kHeadingHeight = 350;

QRectF box(double left, double top, double width, double height = 17) {
    return {px(left), px(top), px(width), px(height)};
}

// Hands back the same element, not a copy, so callers can keep its address for captions set later.
// Callers pass the horizontal alignment only; vertical centring is added here.
template <class Element>
Element& styled(Element& element, int points, bool bold = false, Qt::Alignment alignment = Qt::AlignLeft) {
    element.font = QFont("Arial", points);
    element.font.setBold(bold);
    element.alignment = alignment | Qt::AlignVCenter;
    return element;
}

}  // namespace

StatementReport::StatementReport(engine::Database& db, const InvoiceLayoutSettings& settings,
                                 const QList<StatementColumn>& columns)
    : qryARInv(db), db_(db), data_(qryARInv), settings_(settings), columns_(columns) {
    title = _("AR Statements");
    data = &data_;
    printIfEmpty = false;
    pageSetup.paper = settings.paperA4 ? report::Paper::A4 : report::Paper::Letter;
    // Inches turned into millimetres: 0.3 gives 7.62 and 0.4 gives 10.16.
    pageSetup.margins = QMarginsF(0.3 * 25.4, 0.3 * 25.4, 0.3 * 25.4, 0.4 * 25.4);
    qryARInv.name = "qryARInv";
    qryARInv.readOnly = true;

    report::ReportGroup& customer = addGroupOnField("CustomerNo");
    customer.header.heightMm = px(kHeadingHeight);
    customer.header.newPageBefore = true;
    buildHeading(customer.header, false);
    customer.header.beforePrint = [this](ReportBand&, bool& print) {
        const QVariant id = data_.value("CustomerID");
        // A null id means there is no customer on the row, and then customerPrints() is not asked.
        // The answer is stored because the footer needs it again without a second call.
        printing_ = !id.isNull() && customerPrints(id.toLongLong());
        print = printing_;
        if (print) {
            // Cleared for each printed statement so that its first page, already headed by this
            // band, does not get the continuation heading as well.
            linePrinted_ = false;
            pageInStatement_ = 1;
        }
    };

    // Heads the second and later pages of a statement.
    pageHeader.heightMm = px(kHeadingHeight);
    buildHeading(pageHeader, true);
    pageHeader.beforePrint = [this](ReportBand&, bool& print) {
        print = linePrinted_;
        // The count starts at 1 in the customer header and is raised before use, so the first
        // continuation page reads "Page 2".
        if (print)
            lblPageNumber_->caption = _("Page ") + QString::number(++pageInStatement_);
    };
    // Needs the customer group added above, whose footer it fills.
    buildFooter();
}

// Runs once for the customer header and once for the page header, so both pages line up at the
// same positions. Only the continuation form has a page number label.
void StatementReport::buildHeading(ReportBand& band, bool continuation) {
    const CompanyBlock block = CompanyBlock::layout(settings_, {_("Statement")});
    addCompanyBlock(band, settings_.company, block);
    styled(band.add<ReportLabel>(box(345, 16, 400, 36), _("Statement")), 20, true, Qt::AlignRight);
    // The date is not known while the bands are built, so both labels start empty and are
    // collected for openQuery().
    asOfLabels_ << &styled(band.add<ReportLabel>(box(445, 130, 300), QString()), 10, true, Qt::AlignRight);
    if (continuation)
        lblPageNumber_ =
            &styled(band.add<ReportLabel>(box(445, 150, 300), QString()), 10, false, Qt::AlignRight);

    styled(band.add<ReportLabel>(box(20, 170, 70), _("Customer:")), 10);
    styled(band.add<report::ReportDataField>(box(95, 170, 150), "CustomerNo"), 10);
    const char* address[] = {"CustomerName", "AddressLine1", "AddressLine2P", "AddressLine3P",
                             "AddressLine4P"};
    for (int i = 0; i < 5; ++i)
        styled(band.add<report::ReportDataField>(box(20, 192 + 17 * i, 400), address[i]), 10, true);

    band.add<report::ReportLine>(box(20, 318, 730, 0));
    for (const StatementColumn& column : columns_)
        fitCaption(styled(band.add<ReportLabel>(box(column.left, 322, column.width, 24), column.caption), 8,
                          true, column.alignment));
    band.add<report::ReportLine>(box(20, 348, 730, 0));
}

void StatementReport::buildFooter() {
    ReportBand& footer = groups().front().footer;
    footer.heightMm = px(36);
    message_ = &styled(footer.add<report::ReportMemo>(box(20, 18, 560, 15)), 9);
    // Evaluated when the footer prints, since the names are read only in openQuery(). An unknown
    // currency id gives an empty text.
    styled(footer.add<report::ReportExpression>(
               box(590, 18, 160, 15),
               [this]() -> QVariant { return currencyNames_.value(data_.value("CurrencyID").toLongLong()); }),
           9, false, Qt::AlignRight);
    // A customer whose header was held back gets no footer either. The message is split so that
    // each of its lines becomes a memo line.
    footer.beforePrint = [this](ReportBand&, bool& print) {
        print = printing_;
        message_->lines = data_.value("CustomerMessage").toString().split('\n');
    };
}

void StatementReport::addCustomerFields() {
    qryARInv.addCalculatedField({"AddressLine2P", FieldType::String, 40});
    qryARInv.addCalculatedField({"AddressLine3P", FieldType::String, 40});
    qryARInv.addCalculatedField({"AddressLine4P", FieldType::String, 40});
}

// Fills the three calculated lines from the row's own address fields, so the row needs both the
// source columns and those added by addCustomerFields().
void StatementReport::setCustomerFields(engine::Dataset& row) {
    const auto text = [&](const char* name) { return row.fieldByName(name).asString(); };
    const PrintedAddress address = printedAddress(text("AddressLine2"), text("City"), text("StateProv"),
                                                  text("ZipCode"), text("Country"));
    row.fieldByName("AddressLine2P").setValue(address.line2);
    row.fieldByName("AddressLine3P").setValue(address.line3);
    row.fieldByName("AddressLine4P").setValue(address.line4);
}

bool StatementReport::passesMinimums(qint64 customerId) {
    const AgingMinimums minimums{MinOwing, MinDays};
    if (!minimums.active())
        return true;
    // The owings are read on first need and kept, so a run without minimums never reads them and a
    // run with them reads them once for all customers.
    if (!customerOwing_.loaded())
        customerOwing_.load(db_);
    return minimums.passes(customerOwing_.of(customerId).owing,
                           customerOwing_.oldestAge(customerId, AsOfDate));
}

void StatementReport::openQuery() {
    // Read into a map up front so the footer can look up a name by id without a query per
    // statement.
    engine::Query currencies(db_);
    currencies.sql = {"SELECT CurrencyID, CurrencyName FROM Currency"};
    currencies.open();
    for (currencies.first(); !currencies.eof(); currencies.next())
        currencyNames_.insert(currencies.fieldByName("CurrencyID").asInteger(),
                              currencies.fieldByName("CurrencyName").asString());
    for (ReportLabel* label : asOfLabels_)
        label->caption = _("As of ") + engine::formatDate(AsOfDate, "dd MMM yyyy");
    qryARInv.setParam("AsOfDate", AsOfDate);
    qryARInv.open();
}

}  // namespace vorlix::receivables
