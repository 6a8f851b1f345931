#include "receivables/reports/ARReportSelection.h"

#include "engine/DisplayFormat.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

namespace {

QString shortDate(const QDate& date) {
    return engine::formatDate(date, "dd MMM yy");
}

QString twoDigits(int n) {
    return n <= 9 ? "0" + QString::number(n) : QString::number(n);
}

QString equals(const QString& column, qint64 id) {
    return "(" + column + " = " + QString::number(id) + ")";
}

// Adds `condition` to `line`: the first one opens it with "WHERE ".
void addCondition(QString& line, const QString& condition) {
    line += line.isEmpty() ? "WHERE " + condition : " AND " + condition;
}

void addDates(ARSelectionLine& s, const QString& column, const ARReportInputs& in) {
    if (in.dateFrom.isValid() && in.dateTo.isValid()) {
        addCondition(s.line, "(" + column + " BETWEEN :DateFrom AND :DateTo)");
        s.dates << in.dateFrom << in.dateTo;
    } else if (in.dateFrom.isValid()) {
        addCondition(s.line, "(" + column + " >= :DateFrom)");
        s.dates << in.dateFrom;
    } else if (in.dateTo.isValid()) {
        addCondition(s.line, "(" + column + " <= :DateTo)");
        s.dates << in.dateTo;
    }
}

// The customer's currency and the customer, as the statements test them.
QString customerConditions(const ARReportInputs& in) {
    QString line;
    if (in.currencyId > 0)
        line += " AND " + equals("C.CurrencyID", in.currencyId);
    if (in.customerId > 0)
        line += " AND " + equals("C.CustomerID", in.customerId);
    return line;
}

}  // namespace

QString agingConditions(const ARReportInputs& in) {
    // The customer's currency: its exchange rate converts the amounts.
    QString line = " AND (I.Posted = true)";
    if (in.currencyId > 0)
        line += " AND " + equals("C.CurrencyID", in.currencyId);
    if (in.salesmanId > 0)
        line += " AND " + equals("C.SalesmanID", in.salesmanId);
    if (in.customerId > 0)
        line += " AND " + equals("I.CustomerID", in.customerId);
    return line;
}

AgingCaptions agingCaptions(const ARReportInputs& in) {
    AgingCaptions c;
    if (in.currencyId > 0)
        c.selection += "     " + _("Currency: ") + in.currencyName;
    if (in.salesmanId > 0)
        c.selection += "     " + _("Salesman: ") + in.salesmanName;
    if (in.customerId > 0)
        c.selection += "     " + _("Customer: ") + in.customerName;
    if (in.minOwing > engine::Currency())
        c.selection2 += "     " + _("Min Owing: ") + engine::formatMoney(in.minOwing, ui::kAmountFormat);
    if (in.minDays > 0)
        c.selection2 += "     " + _("Min Days Old: ") + QString::number(in.minDays);
    if (!c.selection2.isEmpty()) {
        c.selectionTop = 5;
        c.selection2Top = 19;
    }
    return c;
}

ARHistorySelection arHistorySelection(const ARReportInputs& in) {
    ARHistorySelection s;
    s.invoices.line = "WHERE (I.Posted = true)";
    const auto both = [&s](const QString& invoice, const QString& payment) {
        addCondition(s.invoices.line, invoice);
        addCondition(s.payments.line, payment);
    };
    if (in.year > 0)
        both(equals("I.GLYear", in.year), equals("P.GLYear", in.year));
    if (in.period > 0)
        both(equals("I.GLPeriod", in.period), equals("P.GLPeriod", in.period));
    addDates(s.invoices, "I.InvoiceDate", in);
    addDates(s.payments, "P.PaymentDate", in);
    if (in.currencyId > 0)
        both(equals("C.CurrencyID", in.currencyId), equals("C.CurrencyID", in.currencyId));
    if (in.customerId > 0)
        both(equals("I.CustomerID", in.customerId), equals("P.CustomerID", in.customerId));
    return s;
}

QString arHistoryPeriodCaption(const ARReportInputs& in) {
    if (in.dateFrom.isValid() && in.dateTo.isValid())
        return shortDate(in.dateFrom) + " - " + shortDate(in.dateTo);
    if (in.dateFrom.isValid())
        return _("From: ") + shortDate(in.dateFrom);
    if (in.dateTo.isValid())
        return _("To: ") + shortDate(in.dateTo);
    if (in.period > 0 && in.year > 0)
        return _("Period: ") + twoDigits(in.period) + "/" + QString::number(in.year);
    if (in.period > 0)
        return _("Period: ") + twoDigits(in.period);
    if (in.year > 0)
        return _("Period: All ") + QString::number(in.year);
    return {};
}

QString arHistorySelectionCaption(const ARReportInputs& in) {
    QString caption;
    if (in.currencyId > 0)
        caption += "     " + _("Currency: ") + in.currencyName;
    if (in.customerId > 0)
        caption += "     " + _("Customer: ") + in.customerName;
    return caption;
}

StatementAdditions accountHistoryAdditions(const ARReportInputs& in) {
    StatementAdditions a;
    if (in.customerId == 0) {
        a.customers = " AND (C.PrintStatement = True)";
        a.invoices = a.payments = a.customers;
    }
    const QString chosen = customerConditions(in);
    a.customers += chosen;
    a.invoices += chosen;
    a.payments += chosen;
    if (in.dateFrom.isValid()) {
        a.invoices += " AND (I.InvoiceDate >= :DateFrom)";
        a.payments += " AND (P.PaymentDate >= :DateFrom)";
    }
    return a;
}

QString unpaidInvoicesConditions(const ARReportInputs& in) {
    QString line = " AND (I.Posted = true)";
    if (in.customerId == 0)
        line += " AND (C.PrintStatement = True)";
    return line + customerConditions(in);
}

}  // namespace vorlix::receivables
