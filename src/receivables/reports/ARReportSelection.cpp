/*
 * Turns the wizard's inputs into statement text and captions without touching a query itself. The
 * aging, account-history and unpaid-invoices texts are made of " AND (...)" terms, to be appended
 * to a WHERE line that already has a condition, while the history lines replace theirs whole.
 * Dates stay as named parameters that the caller has to set.
 */
#include "receivables/reports/ARReportSelection.h"

#include "engine/DisplayFormat.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

namespace {

// The customer's currency and the customer, as the statements test them.
QString customerConditions(const ARReportInputs& in) {
    // Tests only the alias C, because accountHistoryAdditions adds the same text to its customer,
    // invoice and payment lines.
    QString line;
    ledger::andIdEquals(line, "C.CurrencyID", in.currencyId);
    ledger::andIdEquals(line, "C.CustomerID", in.customerId);
    return line;
}

}  // namespace

QString agingConditions(const ARReportInputs& in) {
    // The customer's currency: its exchange rate converts the amounts.
    QString line = " AND (I.Posted = true)";
    ledger::andIdEquals(line, "C.CurrencyID", in.currencyId);
    ledger::andIdEquals(line, "C.SalesmanID", in.salesmanId);
    ledger::andIdEquals(line, "I.CustomerID", in.customerId);
    return line;
}

AgingCaptions agingCaptions(const ARReportInputs& in) {
    AgingCaptions c;
    if (in.currencyId > 0)
        ledger::addCaptionPart(c.selection, _("Currency: "), in.currencyName);
    if (in.salesmanId > 0)
        ledger::addCaptionPart(c.selection, _("Salesman: "), in.salesmanName);
    if (in.customerId > 0)
        ledger::addCaptionPart(c.selection, _("Customer: "), in.customerName);
    if (in.minOwing > engine::Currency())
        ledger::addCaptionPart(c.selection2, _("Min Owing: "),
                               engine::formatMoney(in.minOwing, ui::kAmountFormat));
    if (in.minDays > 0)
        ledger::addCaptionPart(c.selection2, _("Min Days Old: "), QString::number(in.minDays));
    // Decided once the second line's parts are all in: with minDays 30 the tops become 5 and 19,
    // while without a minimum the first line keeps 19.
    if (!c.selection2.isEmpty()) {
        c.selectionTop = 5;
        c.selection2Top = 19;
    }
    return c;
}

ARHistorySelection arHistorySelection(const ARReportInputs& in) {
    static constexpr ledger::PartyColumns kCustomerHistory{"C", "CustomerID", "P.PaymentDate",
                                                           "WHERE (I.Posted = true)"};
    return ledger::partyHistorySelection(kCustomerHistory, in, in.customerId);
}

QString arHistoryPeriodCaption(const ARReportInputs& in) {
    return ledger::periodCaption(in);
}

QString arHistorySelectionCaption(const ARReportInputs& in) {
    return ledger::currencyAndPartyCaption(in.currencyId, in.currencyName, _("Customer: "), in.customerId,
                                           in.customerName);
}

StatementAdditions accountHistoryAdditions(const ARReportInputs& in) {
    StatementAdditions a;
    // A chosen customer is not tested for PrintStatement, so its statement can be asked for even
    // when that flag is off.
    if (in.customerId == 0) {
        a.customers = " AND (C.PrintStatement = True)";
        a.invoices = a.payments = a.customers;
    }
    const QString chosen = customerConditions(in);
    a.customers += chosen;
    a.invoices += chosen;
    a.payments += chosen;
    // These terms name :DateFrom, so the parameter has to be set under the same test, as
    // accountHistory() does. The customer line gets no date term.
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
