/*
 * Prints statements that list each customer's open invoices, the payments applied to each one and
 * a total owing. One query, ordered by customer, feeds the detail band; the amount owing and the
 * due date are calculated fields worked out per row. Just before an invoice line prints,
 * detail.beforePrint loads that invoice's payments into payments_, and the sub-detail band walks
 * them from there. The minimums are the one test this class itself applies to a customer.
 */
#include "receivables/reports/ARStatementsInvReport.h"

#include "receivables/print/InvoiceHeading.h"
#include "receivables/reports/StatementRules.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportExpression.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportSum.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

namespace {

// Each entry is caption, left edge, width and alignment. The cells built in the constructor repeat
// these positions, so a column has to be moved in both places.
QList<StatementColumn> columns() {
    const Qt::Alignment left = Qt::AlignLeft, right = Qt::AlignRight;
    return {{_("Description"), 20, 240, left}, {_("Invoice no."), 265, 80, left}, {_("Date"), 350, 70, left},
            {_("Amount"), 425, 100, right},    {_("Owing"), 530, 100, right},     {_("Due"), 650, 100, left}};
}

// The WHERE text must stay at index kWhereLine: two SELECT entries, four from
// paidDiscWriteOffLines(), then FROM and three joins give 2 + 4 + 4 = 10. The plain columns of the
// SELECT are repeated in the GROUP BY, so a new one has to go into both.
QStringList unpaidSql() {
    QStringList sql{
        "SELECT I.ARInvoiceID, I.InvoiceNo, I.InvoiceDate, I.InvoiceAmount, I.CustomerID, I.Description, "
        "I.NetDays,",
        "C.CustomerNo, C.CustomerName, C.AddressLine1, C.AddressLine2, C.City, C.StateProv, C.ZipCode, "
        "C.Country, C.CurrencyID, C.PrintStatement, C.CustomerMessage,"};
    sql << paidDiscWriteOffLines();
    // The outer joins keep invoices without any payment; inner joins would drop them.
    sql << "FROM ARInv I"
        << "INNER JOIN Customer C ON I.CustomerID = C.CustomerID"
        << "LEFT OUTER JOIN ARInvPmt IP ON IP.ARInvoiceID = I.ARinvoiceID"
        << "LEFT OUTER JOIN ARPmt P ON P.PaymentID = IP.PaymentID"
        << "WHERE (I.InvoiceDate <= :AsOfDate)"
        << "GROUP BY I.ARInvoiceID, I.InvoiceNo, I.InvoiceDate, I.InvoiceAmount, I.CustomerID, "
           "I.Description, "
           "I.NetDays, C.CustomerNo, C.CustomerName, C.AddressLine1, C.AddressLine2, C.City, C.StateProv, "
           "C.ZipCode, "
           "C.Country, C.CurrencyID, C.PrintStatement, C.CustomerMessage "
        << openInvoiceHaving() << "ORDER BY C.CustomerName, C.CustomerNo, I.InvoiceDate, I.InvoiceNo NOCASE";
    return sql;
}

QRectF cell(double left, double width) {
    return {px(left), 0, px(width), px(16)};
}

// Replaces the whole font, so bold has to be set after this call, as the total's label and sum do.
template <class Element>
Element& styled(Element& element, Qt::Alignment alignment = Qt::AlignLeft) {
    element.font = QFont("Arial", 9);
    element.alignment = alignment | Qt::AlignVCenter;
    return element;
}

}  // namespace

InvoicePaymentLines::InvoicePaymentLines(engine::Database& db, bool unitedStates)
    : db_(db), unitedStates_(unitedStates) {}

// Reads the payments dated up to and including asOf and puts the cursor back on the first. The
// texts are built here, so value() needs no database access while the lines print.
void InvoicePaymentLines::load(qint64 invoiceId, const QDate& asOf) {
    engine::Query q(db_);
    q.sql = {"SELECT IP.PaymentID, IP.PaymentAmount, IP.DiscTakenAmount, IP.WriteOffAmount,",
             "P.ChequeNo, P.PaymentDate, P.ChequeAmount, P.PaidBy", "FROM ARInvPmt IP",
             "INNER JOIN ARPmt P ON P.PaymentID = IP.PaymentID",
             "WHERE (IP.ARInvoiceID = :ARInvoiceID) AND (P.PaymentDate <= :AsOfDate)"};
    q.setParam("ARInvoiceID", invoiceId);
    q.setParam("AsOfDate", asOf);
    q.open();
    rows_.clear();
    at_ = 0;
    for (q.first(); !q.eof(); q.next()) {
        // A NULL cheque number is passed on as a null QVariant, which paymentLineText can tell
        // apart from an empty string.
        const engine::Field& cheque = q.fieldByName("ChequeNo");
        rows_.push_back({paymentLineText(int(q.fieldByName("PaidBy").asInteger()), unitedStates_,
                                         cheque.isNull() ? QVariant() : QVariant(cheque.asString()),
                                         q.fieldByName("PaymentAmount").asCurrency(),
                                         q.fieldByName("DiscTakenAmount").asCurrency(),
                                         q.fieldByName("WriteOffAmount").asCurrency()),
                         q.fieldByName("PaymentDate").asDate()});
    }
}

// next() can move at_ past the last row and prior() can take it to -1, so both ends are checked
// before indexing. Outside the rows, or for an unknown name, the value is null.
QVariant InvoicePaymentLines::value(const QString& fieldName) const {
    if (at_ < 0 || at_ >= int(rows_.size()))
        return {};
    const Row& row = rows_[std::size_t(at_)];
    if (fieldName == "PmtDescription")
        return row.description;
    if (fieldName == "PaymentDate")
        return row.date;
    return {};
}

TrptARStatementsInv::TrptARStatementsInv(engine::Database& db, const InvoiceLayoutSettings& settings)
    : StatementReport(db, settings, columns()), payments_(db, settings.userCountry == "United States") {
    qryARInv.sql = unpaidSql();
    addCustomerFields();
    qryARInv.addCalculatedField({"Owing", engine::FieldType::Currency});
    qryARInv.addCalculatedField({"DueDate", engine::FieldType::Date});
    // Owing comes from the invoice amount and the sum already paid, discounted or written off;
    // DueDate comes from the invoice date and its net days.
    qryARInv.onCalcFields = [](engine::Dataset& d) {
        setCustomerFields(d);
        d.fieldByName("Owing").setValue(QVariant::fromValue(owingOf(
            d.fieldByName("InvoiceAmount").asCurrency(), d.fieldByName("PaidDiscWriteOff").asCurrency())));
        d.fieldByName("DueDate").setValue(
            dueDate(d.fieldByName("InvoiceDate").asDate(), int(d.fieldByName("NetDays").asInteger())));
    };

    detail.heightMm = px(18);
    styled(detail.add<report::ReportExpression>(cell(20, 240), [this]() -> QVariant {
        return invoiceDescription(data_.value("Description").toString().trimmed(),
                                  qryARInv.fieldByName("InvoiceAmount").asCurrency());
    }));
    styled(detail.add<report::ReportDataField>(cell(265, 80), "InvoiceNo"));
    styled(detail.add<report::ReportDataField>(cell(350, 70), "InvoiceDate", "dd MMM yy"));
    styled(detail.add<report::ReportDataField>(cell(425, 100), "InvoiceAmount", ui::kAmountFormat),
           Qt::AlignRight);
    styled(detail.add<report::ReportDataField>(cell(530, 100), "Owing", ui::kAmountFormat), Qt::AlignRight);
    styled(detail.add<report::ReportDataField>(cell(650, 100), "DueDate", "dd MMM yy"));
    // When the line is held back the list is emptied; otherwise the sub-detail would still hold
    // the payments of the invoice loaded before it.
    detail.beforePrint = [this](report::ReportBand&, bool& print) {
        print = printing_;
        if (print) {
            linePrinted_ = true;
            payments_.load(qryARInv.fieldByName("ARInvoiceID").asInteger(), AsOfDate);
        } else {
            payments_.clear();
        }
    };

    report::ReportSubDetail& paymentLines = addSubDetail(payments_);
    paymentLines.band.heightMm = px(16);
    // The text ends at 40 + 480 = 520, short of the Owing column at 530, and the date lines up
    // under Due.
    styled(paymentLines.band.add<report::ReportDataField>(cell(40, 480), "PmtDescription"));
    styled(paymentLines.band.add<report::ReportDataField>(cell(650, 100), "PaymentDate", "dd MMM yy"));

    report::ReportBand& footer = groups().front().footer;
    styled(footer.add<report::ReportLabel>(QRectF(px(425), px(1), px(100), px(16)), _("Total:")),
           Qt::AlignRight)
        .font.setBold(true);
    auto& total = styled(
        footer.add<report::ReportSum>(QRectF(px(530), px(1), px(100), px(16)), "Owing", ui::kAmountFormat),
        Qt::AlignRight);
    total.font.setBold(true);
}

bool TrptARStatementsInv::customerPrints(qint64 customerId) {
    return passesMinimums(customerId);
}

}  // namespace vorlix::receivables
