/*
 * Turns one APReportInputs into SQL condition text, date parameters and captions. Captions join
 * the parts that were chosen. The register selections start from a fixed WHERE line and add a
 * condition for each input that is set, so an input left at 0 or empty narrows nothing. The aged
 * payment lines are placed in the SQL text by the caller.
 */
#include "payables/reports/APReportSelection.h"

#include "engine/DisplayFormat.h"
#include "shell/Globals.h"
#include "shell/services/CountryPattern.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

namespace {

using ledger::addCondition;
using ledger::idEquals;

// The payment lines count a payment when it is posted and dated on or before the as-of date.
QString countedPayment(const QDate& asOf) {
    return "C.ChequeDate <= '" + asOf.toString("yyyy-MM-dd") + "' AND C.Posted = true";
}

}  // namespace

QString periodLabel(const APReportInputs& in) {
    return ledger::periodCaption(in);
}

QString registerLabel(const APReportInputs& in) {
    QString label = periodLabel(in);
    const auto append = [&label](const QString& part) {
        // Blanks go only between parts, so a label without a period starts directly with the
        // currency or country.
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
    QString label = ledger::currencyAndPartyCaption(in.currencyId, in.currencyName, _("Vendor: "),
                                                    in.vendorId, in.vendorName);
    if (withType && in.vendorTypeId > 0)
        ledger::addCaptionPart(label, _("Type: "), in.typeName);
    return label;
}

QString payablesConditions(const APReportInputs& in) {
    QString line;
    ledger::andIdEquals(line, "V.CurrencyID", in.currencyId);
    ledger::andIdEquals(line, "I.VendorID", in.vendorId);
    return line;
}

QString asOfLabel(const QDate& asOf) {
    const bool monthFirst = shell::ShortDateFormat.startsWith('M', Qt::CaseInsensitive);
    return _("As of ") + engine::formatDate(asOf, monthFirst ? "MMM d, yyyy" : "dd MMM yyyy");
}

QString agedMaxChequeDateLine(const QDate& asOf) {
    // MAX skips nulls, so an invoice with no counted payment gets a null date.
    return "MAX(IF(" + countedPayment(asOf) + " THEN C.ChequeDate ELSE null)) AS MaxChequeDate,";
}

QString agedInvPaidLine(const QDate& asOf) {
    // With an as-of date of 30 June, payments of 100 on 10 June and 50 on 5 July give 100. An
    // invoice without payments joins to nulls, takes the ELSE branch and gives 0.
    return "COALESCE(SUM(IF(" + countedPayment(asOf) + " THEN IC.PaymentAmount ELSE 0)),0) AS InvPaid";
}

HistorySelection historySelection(const APReportInputs& in) {
    static constexpr ledger::PartyColumns kVendorHistory{"V", "VendorID", "P.ChequeDate", ""};
    HistorySelection s = ledger::partyHistorySelection(kVendorHistory, in, in.vendorId);
    if (in.vendorTypeId > 0) {
        // Invoices and payments have separate lines. The type has to go on both, or payments to
        // other vendor types would stay in the history.
        addCondition(s.invoices.line, idEquals("V.VendorTypeID", in.vendorTypeId));
        addCondition(s.payments.line, idEquals("V.VendorTypeID", in.vendorTypeId));
    }
    return s;
}

SelectionLine chequeRegisterSelection(const APReportInputs& in) {
    SelectionLine s;
    s.line = "WHERE (C.PaidBy = 2) AND (C.ChequeNo <> '')";
    if (in.year > 0)
        addCondition(s.line, idEquals("C.GLYear", in.year));
    if (in.period > 0)
        addCondition(s.line, idEquals("C.GLPeriod", in.period));
    ledger::addDateRange(s, "C.ChequeDate", in.dateFrom, in.dateTo);
    if (in.bankId > 0)
        addCondition(s.line, idEquals("C.BankID", in.bankId));
    return s;
}

SelectionLine registerSelection(const APReportInputs& in) {
    SelectionLine s;
    s.line = "WHERE (I.Posted = true)";
    if (in.year > 0)
        addCondition(s.line, idEquals("I.GLYear", in.year));
    if (in.period > 0)
        addCondition(s.line, idEquals("I.GLPeriod", in.period));
    ledger::addDateRange(s, "I.InvoiceDate", in.dateFrom, in.dateTo);
    if (in.currencyId > 0)
        addCondition(s.line, idEquals("I.CurrencyID", in.currencyId));
    // The value is not bound here: :Country takes registerCountryPattern() of the text, and the
    // parameter exists only when a country was typed.
    if (!in.country.isEmpty())
        addCondition(s.line, "(UPPER(V.Country) LIKE :Country)");
    return s;
}

QString registerCountryPattern(const QString& typed) {
    // UPPER folds every letter on both backends, so the pattern folds them all too.
    return shell::CountryPattern(typed).toUpper();
}

}  // namespace vorlix::payables
