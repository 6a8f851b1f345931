// What the AR reports wizard gives its reports: the chosen inputs turned into
// the conditions, parameters and captions of each report. Conditions carry only
// ids and bound dates, never typed text.
#pragma once

#include "engine/Currency.h"
#include "ledger/common/PartyReportSelection.h"

#include <QDate>
#include <QString>

namespace vorlix::receivables {

// The wizard's inputs; 0, null or empty mean "none".
struct ARReportInputs : ledger::DatedReportInputs {
    engine::Currency minOwing;
    int minDays = 0;
    qint64 salesmanId = 0;
    QString salesmanName;
    qint64 customerId = 0;
    QString customerName;
};

// The aging reports' additions to their WHERE line: posted invoices, then the
// customer's currency, its salesman and the customer, those chosen.
QString agingConditions(const ARReportInputs& in);

// The aging reports' two selection captions and their tops (design pixels):
// a lone first line sits low, at the second line's place.
struct AgingCaptions {
    QString selection, selection2;
    double selectionTop = 19, selection2Top = 0;
};
AgingCaptions agingCaptions(const ARReportInputs& in);

// A WHERE line and its date parameters, in the order they appear.
using ARSelectionLine = ledger::SelectionLine;
// The AR history's invoice line (from "WHERE (I.Posted = true)") and payment
// line (empty when nothing is chosen: every payment).
using ARHistorySelection = ledger::HistorySelection;
ARHistorySelection arHistorySelection(const ARReportInputs& in);
// "Period: 03/2025", "Period: 03", "Period: All 2025", or the dates
// ("01 Mar 25 - 31 Mar 25", "From: ...", "To: ..."), which win over the period.
QString arHistoryPeriodCaption(const ARReportInputs& in);
// "     Currency: Euros     Customer: Acme Ltd.", those chosen.
QString arHistorySelectionCaption(const ARReportInputs& in);

// The account-history statement's additions to its customer, invoice and
// payment lines. Without a chosen customer only statement customers print.
struct StatementAdditions {
    QString customers, invoices, payments;
};
StatementAdditions accountHistoryAdditions(const ARReportInputs& in);
// The unpaid-invoices statement's addition to its WHERE line.
QString unpaidInvoicesConditions(const ARReportInputs& in);

}  // namespace vorlix::receivables
