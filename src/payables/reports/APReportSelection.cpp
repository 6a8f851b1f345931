#include "payables/reports/APReportSelection.h"

#include "engine/DisplayFormat.h"
#include "shell/Globals.h"
#include "shell/services/CountryPattern.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

namespace {

QString shortDate(const QDate& date) {
    return engine::formatDate(date, "dd MMM yy");
}

QString twoDigits(int n) {
    return n <= 9 ? "0" + QString::number(n) : QString::number(n);
}

// Adds `condition` ("(X = 1)") to `line`: the first one opens it with "WHERE ".
void addCondition(QString& line, const QString& condition) {
    line += line.isEmpty() ? "WHERE " + condition : " AND " + condition;
}

// The date range on `column`, with its parameters in the order they appear.
void addDates(SelectionLine& s, const QString& column, const APReportInputs& in) {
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

QString equals(const QString& column, qint64 id) {
    return "(" + column + " = " + QString::number(id) + ")";
}

// The payment lines count a payment when it is posted and dated on or before the as-of date.
QString countedPayment(const QDate& asOf) {
    return "C.ChequeDate <= '" + asOf.toString("yyyy-MM-dd") + "' AND C.Posted = true";
}

}  // namespace

QString periodLabel(const APReportInputs& in) {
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

QString registerLabel(const APReportInputs& in) {
    QString label = periodLabel(in);
    const auto append = [&label](const QString& part) {
        if (!label.isEmpty())
            label += "     ";
        label += part;
    };
    if (in.currencyId > 0)
        append(QStringLiteral("Moneda: ") + in.currencyName);
    if (!in.country.isEmpty())
        append(_("Country: ") + in.country);
    return label;
}

QString partyLabel(const APReportInputs& in, bool withType) {
    QString label;
    if (in.currencyId > 0)
        label += "     " + _("Currency: ") + in.currencyName;
    if (in.vendorId > 0)
        label += "     " + _("Vendor: ") + in.vendorName;
    if (withType && in.vendorTypeId > 0)
        label += "     " + _("Type: ") + in.typeName;
    return label;
}

QString payablesConditions(const APReportInputs& in) {
    QString line;
    if (in.currencyId > 0)
        line += " AND " + equals("V.CurrencyID", in.currencyId);
    if (in.vendorId > 0)
        line += " AND " + equals("I.VendorID", in.vendorId);
    return line;
}

QString asOfLabel(const QDate& asOf) {
    const bool monthFirst = shell::ShortDateFormat.startsWith('M', Qt::CaseInsensitive);
    return _("As of ") + engine::formatDate(asOf, monthFirst ? "MMM d, yyyy" : "dd MMM yyyy");
}

QString agedMaxChequeDateLine(const QDate& asOf) {
    return "MAX(IF(" + countedPayment(asOf) + " THEN C.ChequeDate ELSE null)) AS MaxChequeDate,";
}

QString agedInvPaidLine(const QDate& asOf) {
    return "COALESCE(SUM(IF(" + countedPayment(asOf) + " THEN IC.PaymentAmount ELSE 0)),0) AS InvPaid";
}

HistorySelection historySelection(const APReportInputs& in) {
    HistorySelection s;
    const auto both = [&s](const QString& invoice, const QString& payment) {
        addCondition(s.invoices.line, invoice);
        addCondition(s.payments.line, payment);
    };
    if (in.year > 0)
        both(equals("I.GLYear", in.year), equals("P.GLYear", in.year));
    if (in.period > 0)
        both(equals("I.GLPeriod", in.period), equals("P.GLPeriod", in.period));
    addDates(s.invoices, "I.InvoiceDate", in);
    addDates(s.payments, "P.ChequeDate", in);
    if (in.currencyId > 0)
        both(equals("V.CurrencyID", in.currencyId), equals("V.CurrencyID", in.currencyId));
    if (in.vendorId > 0)
        both(equals("I.VendorID", in.vendorId), equals("P.VendorID", in.vendorId));
    if (in.vendorTypeId > 0)
        both(equals("V.VendorTypeID", in.vendorTypeId), equals("V.VendorTypeID", in.vendorTypeId));
    return s;
}

SelectionLine chequeRegisterSelection(const APReportInputs& in) {
    SelectionLine s;
    s.line = "WHERE (C.PaidBy = 2) AND (C.ChequeNo <> '')";
    if (in.year > 0)
        addCondition(s.line, equals("C.GLYear", in.year));
    if (in.period > 0)
        addCondition(s.line, equals("C.GLPeriod", in.period));
    addDates(s, "C.ChequeDate", in);
    if (in.bankId > 0)
        addCondition(s.line, equals("C.BankID", in.bankId));
    return s;
}

SelectionLine registerSelection(const APReportInputs& in) {
    SelectionLine s;
    s.line = "WHERE (I.Posted = true)";
    if (in.year > 0)
        addCondition(s.line, equals("I.GLYear", in.year));
    if (in.period > 0)
        addCondition(s.line, equals("I.GLPeriod", in.period));
    addDates(s, "I.InvoiceDate", in);
    if (in.currencyId > 0)
        addCondition(s.line, equals("I.CurrencyID", in.currencyId));
    if (!in.country.isEmpty())
        addCondition(s.line, "(UPPER(V.Country) LIKE :Country)");
    return s;
}

QString registerCountryPattern(const QString& typed) {
    // UPPER folds every letter on both backends, so the pattern folds them all too.
    return shell::CountryPattern(typed).toUpper();
}

}  // namespace vorlix::payables
