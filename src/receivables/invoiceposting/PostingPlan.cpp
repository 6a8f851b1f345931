// Working out and checking a posting run: see PostingPlan.h.
#include "receivables/invoiceposting/PostingPlan.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "ledger/common/FiscalPeriods.h"
#include "ui/language/Translate.h"

#include <stdexcept>
#include <unordered_set>

namespace vorlix::receivables {

namespace {

// Works out everything a posting run is going to write, and stops the whole run at the first
// invoice that cannot be posted. planPosting() loads the fiscal year and the chart of accounts
// once, then for each invoice builds the vouchers and passes them to checkVoucher(). A failed
// check ends in refuse(), whose exception discards the plan built so far. Nothing is written here,
// which is what makes the sentence "Nothing has been posted." true.
[[noreturn]] void refuse(const QString& reason) {
    throw std::runtime_error((reason + "\n" + _("Nothing has been posted.")).toStdString());
}

// Read in one go, so that the check of each voucher line is a lookup in memory and not a query.
std::unordered_set<qint64> chartAccounts(engine::Database& db) {
    std::unordered_set<qint64> ids;
    engine::Query q(db);
    q.sql = {"SELECT GLAccountID FROM GLAccnt"};
    q.open();
    engine::SequentialRead bulk(q);
    for (q.first(); !q.eof(); q.next())
        ids.insert(q.field(0).asInteger());
    return ids;
}

// Accounts are tested before the balance, so a missing account is reported by name even when the
// voucher does not sum to 0 either.
void checkVoucher(const PostableInvoice& invoice, const InvoiceVoucher& voucher,
                  const std::unordered_set<qint64>& accounts) {
    for (const InvoiceVoucherLine& line : voucher.lines) {
        const QVariant& id = line.account.key.glAccountId;
        if (id.isNull() || !accounts.contains(id.toLongLong()))
            refuse(
                _("Invoice %1 cannot be posted: %2 is missing.").arg(invoice.invoiceNo, line.account.what()));
    }
    if (voucher.sum() != engine::Currency())
        refuse(_("Invoice %1 cannot be posted: its voucher does not balance.").arg(invoice.invoiceNo));
}

}  // namespace

std::vector<PlannedInvoice> planPosting(engine::Database& db, std::vector<PostableInvoice> invoices) {
    const int fiscalYear = ledger::companyFiscalYear(db);
    const std::unordered_set<qint64> accounts = chartAccounts(db);
    std::vector<PlannedInvoice> plan;
    plan.reserve(invoices.size());
    for (PostableInvoice& invoice : invoices) {
        // Only earlier years are refused; an invoice of the fiscal year itself or of a later one
        // goes on.
        if (invoice.period.year < fiscalYear)
            refuse(_("Invoice %1 is from a previous closed year.").arg(invoice.invoiceNo));
        PlannedInvoice p;
        p.voucher = invoiceVoucher(invoice, &p.unitCosts);
        checkVoucher(invoice, p.voucher, accounts);
        // Any amount other than 0 gets a payment voucher, a negative one included; with 0
        // `payment` stays empty.
        if (invoice.posAmount != engine::Currency()) {
            p.payment = paymentVoucher(invoice);
            checkVoucher(invoice, *p.payment, accounts);
        }
        // The invoice is moved out only now, as both vouchers and the messages of their checks
        // still read it.
        p.invoice = std::move(invoice);
        plan.push_back(std::move(p));
    }
    return plan;
}

}  // namespace vorlix::receivables
