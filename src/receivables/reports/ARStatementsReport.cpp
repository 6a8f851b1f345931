/*
 * Prints a customer's invoices and payments in date order with a running balance. A union query
 * delivers an opening row, the invoices and the payments as one list. customerPrints() sets
 * balance_ to the opening amount and decides whether the customer appears; detail.beforePrint then
 * moves balance_ on row by row and writes it into lblBalance_. So customerPrints() has to run
 * before the customer's first detail line, and the rows have to arrive in the query's order.
 */
#include "receivables/reports/ARStatementsReport.h"

#include "engine/DisplayFormat.h"
#include "receivables/PaidBy.h"
#include "receivables/print/InvoiceHeading.h"
#include "receivables/reports/StatementRules.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportExpression.h"
#include "report/engine/ReportLabel.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

namespace {

// Used in all three SELECTs of the union, which must return matching columns in the same order.
// The trailing comma is needed because more columns follow.
const QString kCustomerColumns =
    "C.CustomerNo, C.CustomerName, C.AddressLine1, C.AddressLine2, C.City, C.StateProv, C.ZipCode, "
    "C.Country, "
    "C.CurrencyID, C.PrintStatement, C.CustomerMessage,";

QList<StatementColumn> statementColumns() {
    const Qt::Alignment left = Qt::AlignLeft, right = Qt::AlignRight;
    return {{_("Date"), 20, 60, left},        {_("Invoice no."), 85, 70, left},
            {_("Payment"), 160, 80, left},    {_("Description/ Reference"), 245, 200, left},
            {_("Amount"), 450, 75, right},    {_("Discount"), 530, 70, right},
            {_("Write-off"), 605, 70, right}, {_("Balance"), 680, 70, right}};
}

// The WHERE texts sit at indexes 4, 11 and 19, matching kForwardWhereLine, kInvoiceWhereLine and
// kPaymentWhereLine; an entry added above one of them shifts it. (1 = 1) gives the opening row's
// SELECT a WHERE that conditions can be appended to. Grouping by payment makes a cheque applied to
// three invoices one row, with its discounts and write-offs summed. On the same date 'I' sorts
// ahead of 'P', so invoices come before payments.
QStringList historySql() {
    return {
        "SELECT CAST(0 AS Int) PaymentID, 'I' RecordType, CAST('' AS CHAR(10)) InvoiceNo, CAST('' AS "
        "CHAR(8)) "
        "ChequeNo, CAST(0 AS Int) PaidBy, CAST(Null AS DATE) InvPmtDate, CAST(null AS FLOAT) Amount, "
        "C.CustomerID, CAST('Balance Forward' AS CHAR(60)) Description,",
        kCustomerColumns,
        "CAST(0 AS FLOAT) DiscTakenAmount, CAST(0 AS FLOAT) WriteOffAmount",
        "FROM Customer C",
        "WHERE (1 = 1)",
        "UNION ALL",
        "SELECT CAST(0 AS Int) PaymentID, 'I' RecordType, I.InvoiceNo, CAST('' AS CHAR(8)) ChequeNo, "
        "CAST(0 AS Int) PaidBy, I.InvoiceDate InvPmtDate, I.InvoiceAmount Amount, I.CustomerID, "
        "I.Description,",
        kCustomerColumns,
        "CAST(0 AS FLOAT) DiscTakenAmount, CAST(0 AS FLOAT) WriteOffAmount",
        "FROM ARInv I",
        "INNER JOIN Customer C ON I.CustomerID = C.CustomerID",
        "WHERE (I.Posted = true) AND (I.InvoiceDate <= :AsOfDate)",
        "UNION ALL",
        "SELECT P.PaymentID, 'P' RecordType, CAST('' AS CHAR(10)) InvoiceNo, P.ChequeNo, P.PaidBy, "
        "P.PaymentDate InvPmtDate, P.ChequeAmount Amount, P.CustomerID, CAST('' AS CHAR(60)) Description,",
        kCustomerColumns,
        "SUM(IP.DiscTakenAmount) AS DiscTakenAmount, SUM(IP.WriteOffAmount) AS WriteOffAmount",
        "FROM ARPmt P",
        "INNER JOIN Customer C ON P.CustomerID = C.CustomerID",
        "LEFT OUTER JOIN ARInvPmt IP ON IP.PaymentID = P.PaymentID",
        "WHERE (P.Posted = true) AND (P.PaymentDate <= :AsOfDate)",
        "GROUP BY P.PaymentID, P.ChequeNo, P.PaidBy, P.PaymentDate, P.ChequeAmount, P.CustomerID, "
        "C.CustomerNo, "
        "C.CustomerName, C.AddressLine1, C.AddressLine2, C.City, C.StateProv, C.ZipCode, C.Country, "
        "C.CurrencyID, "
        "C.PrintStatement, C.CustomerMessage",
        "ORDER BY CustomerName, CustomerNo, InvPmtDate, RecordType, InvoiceNo, ChequeNo NOCASE"};
}

// The union's amount columns come back as money from one backend and as floats from the other.
Currency money(const QVariant& value) {
    // A null counts as zero, which covers a payment applied to no invoice: its outer join finds
    // nothing and the sums are NULL.
    if (value.userType() == qMetaTypeId<Currency>())
        return value.value<Currency>();
    return value.isNull() ? Currency() : Currency::fromDouble(value.toDouble());
}

QRectF statementCell(double left, double width) {
    return {px(left), 0, px(width), px(16)};
}

}  // namespace

TrptARStatements::TrptARStatements(engine::Database& db, const InvoiceLayoutSettings& settings)
    : StatementReport(db, settings, statementColumns()) {
    qryARInv.sql = historySql();
    addCustomerFields();
    qryARInv.addCalculatedField({"DescRef", engine::FieldType::String, 60});
    // DescRef shows the cheque number for a payment and the invoice's description otherwise. The
    // opening row is of type 'I' too, so its 'Balance Forward' text takes the invoice path.
    qryARInv.onCalcFields = [](engine::Dataset& d) {
        setCustomerFields(d);
        const bool payment = d.fieldByName("RecordType").asString() == "P";
        d.fieldByName("DescRef").setValue(
            payment ? d.fieldByName("ChequeNo").asString().trimmed()
                    : invoiceDescription(d.fieldByName("Description").asString().trimmed(),
                                         money(d.fieldByName("Amount").value())));
    };

    detail.heightMm = px(18);
    const auto add = [this](auto& element) -> auto& {
        element.font = QFont("Arial", 9);
        element.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        return element;
    };
    add(detail.add<report::ReportDataField>(statementCell(20, 60), "InvPmtDate", "dd MMM yy"));
    add(detail.add<report::ReportDataField>(statementCell(85, 70), "InvoiceNo"));
    const bool unitedStates = settings.userCountry == "United States";
    add(detail.add<report::ReportExpression>(statementCell(160, 80), [this, unitedStates]() -> QVariant {
        return PaidByText(data_.value("PaidBy").toInt(), unitedStates);
    }));
    add(detail.add<report::ReportDataField>(statementCell(245, 200), "DescRef"));
    const QString blankZero = QString(ui::kAmountFormat) + "; ";
    const struct {
        const char* field;
        double left;
        QString format;
    } amounts[] = {{"Amount", 450, ui::kAmountFormat},
                   {"DiscTakenAmount", 530, blankZero},
                   {"WriteOffAmount", 605, blankZero}};
    // The field name and format are captured by value because the expressions run at print time,
    // long after this array is gone. A null stays blank, so the opening row shows no amount.
    for (const auto& a : amounts) {
        const QString field = a.field;
        const QString format = a.format;
        auto& value = add(detail.add<report::ReportExpression>(
            statementCell(a.left, a.field == QLatin1String("Amount") ? 75 : 70), [this, field, format]() -> QVariant {
                const QVariant v = data_.value(field);
                return v.isNull() ? QString() : engine::formatMoney(money(v), format);
            }));
        value.alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    lblBalance_ = &add(detail.add<report::ReportLabel>(statementCell(680, 70), QString()));
    lblBalance_->alignment = Qt::AlignRight | Qt::AlignVCenter;

    // The opening row is recognised by type 'I' with a blank invoice number. It leaves balance_
    // alone and prints only if that is not zero: a forward of 100.00 shows as 100.00, a forward of
    // 0 gives no line. Other rows change the balance first, so the caption shows the balance after
    // the row, and they do so even when printing_ is off.
    detail.beforePrint = [this](report::ReportBand&, bool& print) {
        const QString recordType = data_.value("RecordType").toString();
        const QChar type = recordType.isEmpty() ? QChar() : recordType.front();
        const bool forward = type == 'I' && data_.value("InvoiceNo").toString().trimmed().isEmpty();
        if (!forward)
            balance_ =
                runningBalance(balance_, type, money(data_.value("Amount")),
                               money(data_.value("DiscTakenAmount")), money(data_.value("WriteOffAmount")));
        lblBalance_->caption = engine::formatMoney(balance_, ui::kAmountFormat);
        print = printing_ && (!forward || balance_ != Currency());
        if (print)
            linePrinted_ = true;
    };
}

// balance_ is set whatever the result, so nothing carries over from the previous customer. The
// activity probe runs only when all customers are printed and the forward is zero; a single chosen
// customer needs no activity but must still pass the minimums.
bool TrptARStatements::customerPrints(qint64 customerId) {
    const bool passes = passesMinimums(customerId);
    balance_ = DateFrom.isValid() ? balanceForward(customerId) : Currency();
    bool activity = balance_ != Currency();
    if (CustomerID == 0 && !activity)
        activity = anyActivity(customerId);
    return passes && (CustomerID != 0 || activity);
}

// Invoices and payments are summed in separate queries, since joining them would count an invoice
// once per payment. The dates are strictly before DateFrom, so a row dated on DateFrom belongs to
// the listed period. With GROUP BY, a customer with no matches gives no row at all, hence the
// eof() checks before reading.
Currency TrptARStatements::balanceForward(qint64 customerId) {
    engine::Query invoices(db_);
    invoices.sql = {"SELECT CustomerID, SUM(InvoiceAmount) InvoiceAmount", "FROM ARInv",
                    "WHERE (Posted = true) AND (InvoiceDate < :DateFrom) AND (CustomerID = :CustomerID)",
                    "GROUP BY CustomerID"};
    engine::Query payments(db_);
    payments.sql = {
        "SELECT P.CustomerID, SUM(IP.PaymentAmount) PaymentAmount, SUM(IP.DiscTakenAmount) "
        "DiscTakenAmount, SUM(IP.WriteOffAmount) WriteOffAmount",
        "FROM ARInvPmt IP", "INNER JOIN ARPmt P ON IP.PaymentID = P.PaymentID",
        "WHERE (P.Posted = true) AND (P.PaymentDate < :DateFrom) AND (P.CustomerID = :CustomerID)",
        "GROUP BY P.CustomerID"};
    BalanceForward forward;
    for (engine::Query* q : {&invoices, &payments}) {
        q->setParam("DateFrom", DateFrom);
        q->setParam("CustomerID", customerId);
        q->open();
    }
    if (!invoices.eof())
        forward.invoices = invoices.fieldByName("InvoiceAmount").asCurrency();
    if (!payments.eof()) {
        forward.payments = payments.fieldByName("PaymentAmount").asCurrency();
        forward.discounts = payments.fieldByName("DiscTakenAmount").asCurrency();
        forward.writeOffs = payments.fieldByName("WriteOffAmount").asCurrency();
    }
    return forward.balance();
}

// Looks for one posted row between DateFrom, if set, and AsOfDate, both included. Table and column
// names are put into the text because parameters can stand only for values. Payments are probed
// only if no invoice is found.
bool TrptARStatements::anyActivity(qint64 customerId) {
    const auto probe = [&](const char* table, const char* dateColumn) {
        engine::Query q(db_);
        QString where =
            QStringLiteral("WHERE (Posted = true) AND (%1 <= :AsOfDate) AND (CustomerID = :CustomerID)")
                .arg(QLatin1String(dateColumn));
        if (DateFrom.isValid())
            where += QStringLiteral(" AND (%1 >= :DateFrom)").arg(QLatin1String(dateColumn));
        q.sql = {"SELECT CustomerID", QString("FROM ") + table, where, "TOP 1"};
        q.setParam("AsOfDate", AsOfDate);
        q.setParam("CustomerID", customerId);
        // The parameter is set under the same condition that added it to the SQL.
        if (DateFrom.isValid())
            q.setParam("DateFrom", DateFrom);
        q.open();
        return !q.eof();
    };
    return probe("ARInv", "InvoiceDate") || probe("ARPmt", "PaymentDate");
}

}  // namespace vorlix::receivables
