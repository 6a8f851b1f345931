/*
 * Turns the choices made in a report wizard into WHERE text, date parameters and the captions that
 * describe them. An id, year or period counts as chosen when it is above 0 and a date when it is
 * valid; anything else adds neither condition nor caption. The history selection builds an invoice
 * line and a payment line side by side, putting numbers straight into the text and leaving dates
 * as placeholders. The functions keep no state: each works on the line or caption it is handed.
 */
#include "ledger/common/PartyReportSelection.h"

#include "engine/DisplayFormat.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {

namespace {

QString selectionShortDate(const QDate& date) {
    return engine::formatDate(date, "dd MMM yy");
}

// Pads one digit with a zero: 3 gives "03", 11 stays "11".
QString selectionTwoDigits(int n) {
    return n <= 9 ? "0" + QString::number(n) : QString::number(n);
}

}  // namespace

QString idEquals(const QString& column, qint64 id) {
    return "(" + column + " = " + QString::number(id) + ")";
}

void addCondition(QString& line, const QString& condition) {
    line += line.isEmpty() ? "WHERE " + condition : " AND " + condition;
}

// Starts with " AND " even on an empty line, unlike addCondition, so the line must already hold a
// condition.
void andIdEquals(QString& line, const QString& column, qint64 id) {
    if (id > 0)
        line += " AND " + idEquals(column, id);
}

// Each placeholder put in the text gets its value appended in the same step, so the list matches
// the order of the placeholders. An open range has one placeholder and one value.
void addDateRange(SelectionLine& s, const QString& column, const QDate& from, const QDate& to) {
    if (from.isValid() && to.isValid()) {
        addCondition(s.line, "(" + column + " BETWEEN :DateFrom AND :DateTo)");
        s.dates << from << to;
    } else if (from.isValid()) {
        addCondition(s.line, "(" + column + " >= :DateFrom)");
        s.dates << from;
    } else if (to.isValid()) {
        addCondition(s.line, "(" + column + " <= :DateTo)");
        s.dates << to;
    }
}

HistorySelection partyHistorySelection(const PartyColumns& party, const DatedReportInputs& in,
                                       qint64 partyId) {
    HistorySelection s;
    // A starting line that isn't empty must already open with its own WHERE, because addCondition
    // then only joins with AND.
    s.invoices.line = party.invoicesLine;
    // Keeps the two halves in step: a choice narrows invoices and payments alike. With no starting
    // line, year 2024 and period 3 give "WHERE (I.GLYear = 2024) AND (I.GLPeriod = 3)" and the
    // same on P.
    const auto both = [&s](const QString& invoice, const QString& payment) {
        addCondition(s.invoices.line, invoice);
        addCondition(s.payments.line, payment);
    };
    if (in.year > 0)
        both(idEquals("I.GLYear", in.year), idEquals("P.GLYear", in.year));
    if (in.period > 0)
        both(idEquals("I.GLPeriod", in.period), idEquals("P.GLPeriod", in.period));
    // Each half tests its own date column and so carries its own list of values.
    addDateRange(s.invoices, "I.InvoiceDate", in.dateFrom, in.dateTo);
    addDateRange(s.payments, party.paymentDate, in.dateFrom, in.dateTo);
    // The currency is tested on the party, not on the document, so both queries must know the
    // party's alias.
    const QString currency = QString(party.partyAlias) + ".CurrencyID";
    if (in.currencyId > 0)
        both(idEquals(currency, in.currencyId), idEquals(currency, in.currencyId));
    const QString key = party.partyKey;
    if (partyId > 0)
        both(idEquals("I." + key, partyId), idEquals("P." + key, partyId));
    return s;
}

// The order of the tests sets the precedence: both dates, one date, period with year, period,
// year. Nothing chosen gives an empty caption.
QString periodCaption(const DatedReportInputs& in) {
    if (in.dateFrom.isValid() && in.dateTo.isValid())
        return selectionShortDate(in.dateFrom) + " - " + selectionShortDate(in.dateTo);
    if (in.dateFrom.isValid())
        return _("From: ") + selectionShortDate(in.dateFrom);
    if (in.dateTo.isValid())
        return _("To: ") + selectionShortDate(in.dateTo);
    if (in.period > 0 && in.year > 0)
        return _("Period: ") + selectionTwoDigits(in.period) + "/" + QString::number(in.year);
    if (in.period > 0)
        return _("Period: ") + selectionTwoDigits(in.period);
    if (in.year > 0)
        return _("Period: All ") + QString::number(in.year);
    return {};
}

void addCaptionPart(QString& caption, const QString& title, const QString& value) {
    caption += "     " + title + value;
}

// Every part brings its own leading spaces, so the result can follow another caption directly; it
// is empty when neither id is chosen.
QString currencyAndPartyCaption(qint64 currencyId, const QString& currencyName, const QString& partyTitle,
                                qint64 partyId, const QString& partyName) {
    QString caption;
    if (currencyId > 0)
        addCaptionPart(caption, _("Currency: "), currencyName);
    if (partyId > 0)
        addCaptionPart(caption, partyTitle, partyName);
    return caption;
}

}  // namespace vorlix::ledger
