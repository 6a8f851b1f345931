// What the AP reports wizard gives its reports: the chosen inputs turned into
// the conditions, parameters and label texts of each report. Plain functions,
// so the receivables reports can follow the same rules.
#pragma once

#include "ledger/common/PartyReportSelection.h"

#include <QDate>
#include <QString>

namespace vorlix::payables {

// The wizard's inputs; 0, null or empty mean "none".
struct APReportInputs : ledger::DatedReportInputs {
    qint64 bankId = 0;
    QString bankName;
    qint64 vendorId = 0;
    QString vendorName;
    qint64 vendorTypeId = 0;
    QString typeName;
    QString country;  // as typed
};

// "Period: 03/2024", "Period: 11", "Period: All 2024", or the dates
// ("01 Mar 24 - 31 Mar 24", "From: ...", "To: ..."), which win over the period.
QString periodLabel(const APReportInputs& in);
// The purchase register's label: the period label, then "Moneda: " and the
// currency and "Country: " and the text as typed, five blanks apart.
QString registerLabel(const APReportInputs& in);
// "     Currency: Dollar     Vendor: Acme", each part only when chosen; with
// `withType` also "     Type: " and the vendor type.
QString partyLabel(const APReportInputs& in, bool withType = false);

// " AND (V.CurrencyID = n) AND (I.VendorID = n)": open and aged payables by
// the vendor's currency (whose rate they show) and the invoice's vendor.
QString payablesConditions(const APReportInputs& in);

// "As of 30 Jun 2024", or "As of Jun 30, 2024" when the short date format is month first.
QString asOfLabel(const QDate& asOf);
// The two payment lines of the aged queries, counting payments posted and
// dated on or before `asOf`.
QString agedMaxChequeDateLine(const QDate& asOf);
QString agedInvPaidLine(const QDate& asOf);

// A WHERE line and its date parameters, in the order they appear.
using ledger::SelectionLine;
// The invoice part ("I") and payment part ("P") of the AP history.
using ledger::HistorySelection;
HistorySelection historySelection(const APReportInputs& in);

// The cheque register's whole selection line: numbered cheques, then year,
// period, dates and the cheque's bank.
SelectionLine chequeRegisterSelection(const APReportInputs& in);

// The purchase register's whole selection line, from "WHERE (I.Posted = true)";
// the country is the parameter :Country (registerCountryPattern of the text).
SelectionLine registerSelection(const APReportInputs& in);
// The typed country as the upper-cased LIKE pattern: "can" gives "CAN%".
QString registerCountryPattern(const QString& typed);

}  // namespace vorlix::payables
