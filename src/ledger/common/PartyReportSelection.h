// What the customer and vendor report wizards build their selections from:
// WHERE conditions on ids and bound dates (never typed text), the dates'
// parameters in the order they appear, and the period and party captions.
// What differs between customers and vendors (the party's alias and key, the
// payment's date) is given as data.
#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

namespace vorlix::ledger {

// A WHERE line and its date parameters, in the order they appear.
struct SelectionLine {
    QString line;
    QVariantList dates;  // values for :DateFrom and :DateTo as they occur
};
// The invoice part ("I") and payment part ("P") of a party's history.
struct HistorySelection {
    SelectionLine invoices, payments;
};

// How a history query names its party.
struct PartyColumns {
    const char* partyAlias;   // "C" for the customer, "V" for the vendor: its currency is tested
    const char* partyKey;     // "CustomerID", "VendorID", on I and P
    const char* paymentDate;  // "P.PaymentDate", "P.ChequeDate"
    const char* invoicesLine;  // the invoice line before any choice ("" for none)
};

// The inputs every customer and vendor report wizard has; 0, null or empty mean "none".
struct DatedReportInputs {
    QDate asOf;
    QDate dateFrom, dateTo;
    int period = 0, year = 0;
    qint64 currencyId = 0;
    QString currencyName;
};

// "(column = id)".
QString idEquals(const QString& column, qint64 id);
// Adds `condition` ("(X = 1)") to `line`: the first one opens it with "WHERE ".
void addCondition(QString& line, const QString& condition);
// Adds " AND (column = id)" to `line` when `id` is chosen.
void andIdEquals(QString& line, const QString& column, qint64 id);
// The chosen range of dates on `column`, as :DateFrom and :DateTo.
void addDateRange(SelectionLine& s, const QString& column, const QDate& from, const QDate& to);

// The history's year, period, dates, the party's currency and the party
// (`partyId`), those chosen.
HistorySelection partyHistorySelection(const PartyColumns& party, const DatedReportInputs& in,
                                       qint64 partyId);
// "Period: 03/2024", "Period: 11", "Period: All 2024", or the dates
// ("01 Mar 24 - 31 Mar 24", "From: ...", "To: ..."), which win over the period.
QString periodCaption(const DatedReportInputs& in);
// "     Currency: Euro" and "     " `partyTitle` with the party's name, those chosen.
QString currencyAndPartyCaption(qint64 currencyId, const QString& currencyName, const QString& partyTitle,
                                qint64 partyId, const QString& partyName);
// "     " `title` `value`: one part of a selection caption.
void addCaptionPart(QString& caption, const QString& title, const QString& value);

}  // namespace vorlix::ledger
