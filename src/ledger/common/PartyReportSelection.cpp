#include "ledger/common/PartyReportSelection.h"

#include "engine/DisplayFormat.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {

namespace {

QString selectionShortDate(const QDate& date) {
    return engine::formatDate(date, "dd MMM yy");
}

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

void andIdEquals(QString& line, const QString& column, qint64 id) {
    if (id > 0)
        line += " AND " + idEquals(column, id);
}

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

HistorySelection partyHistorySelection(const PartyColumns& party, const PartyChoice& choice) {
    HistorySelection s;
    s.invoices.line = party.invoicesLine;
    const auto both = [&s](const QString& invoice, const QString& payment) {
        addCondition(s.invoices.line, invoice);
        addCondition(s.payments.line, payment);
    };
    if (choice.year > 0)
        both(idEquals("I.GLYear", choice.year), idEquals("P.GLYear", choice.year));
    if (choice.period > 0)
        both(idEquals("I.GLPeriod", choice.period), idEquals("P.GLPeriod", choice.period));
    addDateRange(s.invoices, "I.InvoiceDate", choice.dateFrom, choice.dateTo);
    addDateRange(s.payments, party.paymentDate, choice.dateFrom, choice.dateTo);
    const QString currency = QString(party.partyAlias) + ".CurrencyID";
    if (choice.currencyId > 0)
        both(idEquals(currency, choice.currencyId), idEquals(currency, choice.currencyId));
    const QString key = party.partyKey;
    if (choice.partyId > 0)
        both(idEquals("I." + key, choice.partyId), idEquals("P." + key, choice.partyId));
    return s;
}

QString periodCaption(const PartyChoice& choice) {
    if (choice.dateFrom.isValid() && choice.dateTo.isValid())
        return selectionShortDate(choice.dateFrom) + " - " + selectionShortDate(choice.dateTo);
    if (choice.dateFrom.isValid())
        return _("From: ") + selectionShortDate(choice.dateFrom);
    if (choice.dateTo.isValid())
        return _("To: ") + selectionShortDate(choice.dateTo);
    if (choice.period > 0 && choice.year > 0)
        return _("Period: ") + selectionTwoDigits(choice.period) + "/" + QString::number(choice.year);
    if (choice.period > 0)
        return _("Period: ") + selectionTwoDigits(choice.period);
    if (choice.year > 0)
        return _("Period: All ") + QString::number(choice.year);
    return {};
}

void addCaptionPart(QString& caption, const QString& title, const QString& value) {
    caption += "     " + title + value;
}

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
