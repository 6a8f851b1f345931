// AR payment posting: see ARPaymentPosting.h.
#include "receivables/paymentposting/ARPaymentPosting.h"

#include "engine/Currency.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "ledger/common/FiscalPeriods.h"
#include "ledger/common/PartyBalances.h"
#include "ledger/vouchers/posting/JVNumberAllocator.h"
#include "ledger/vouchers/posting/UnpostedVoucherWriter.h"
#include "receivables/PaidBy.h"
#include "receivables/paymentposting/ARPaymentVoucher.h"
#include "shell/Globals.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QDate>
#include <QStringList>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace vorlix::receivables {

using engine::Currency;

namespace {

// Posts payments in two stages. First unpostedPayments reads the headers, readLines attaches their
// lines and collects the invoices, and planOf works out vouchers, invoice totals and balance
// changes in memory. Then postAll either refuses the run because the plan lists problems, or hands
// the plan to Writer inside one transaction. Vouchers are matched to payments by position, and a
// write-off voucher line points to its payment line by position, so neither vector may be
// reordered or thinned out between the stages.
struct Line {
    qint64 invoiceId = 0;
    bool invoiceFound = false;
    PaymentLineAmounts amounts;
    QVariant writeOff[4];  // GL account, sub-accounts 1..3; [0] null when missing
};

// The header part is filled by unpostedPayments; lines stays empty until readLines has run.
struct Payment {
    qint64 id = 0;
    QString reference, customerName, description;
    qint64 customerId = 0;
    ledger::FiscalPeriod period;
    QDate date;
    Currency amount;
    // Stays unconverted amounts' rate: toHome treats 0 the same as 1.
    double exchangeRate = 0;
    QVariant accounts[5];  // by VoucherRole except WriteOff; null when missing
    std::vector<Line> lines;
};

// Starts as the stored totals and is raised in planOf by each line that pays the invoice.
struct Invoice {
    Currency amount, paid, discount, writeOff;
    // An invoice of 100.00 with 60.00 paid, 5.00 discount and nothing written off owes 35.00.
    Currency owing() const { return amount - paid - discount - writeOff; }
};

// The account id when it names an existing account, else null.
QVariant existing(const engine::Dataset& q, const char* field, const char* foundField) {
    // The found column comes from an outer join to GLAccnt, so it is null both when no account is
    // set and when the id names none.
    return q.fieldByName(foundField).isNull() ? QVariant() : QVariant(q.fieldByName(field).asInteger());
}

// Shared by the count, the headers and the lines so that they select by one condition. Each query
// using it must give ARPmt the alias P.
const char* const kUnposted = "WHERE P.Posted = false";

// The inner join leaves out payments whose customer is gone. Currency, bank and accounts are outer
// joined, so a payment lacking one of them is still read and checkVoucher can name it instead of
// it silently staying behind.
std::vector<Payment> unpostedPayments(engine::Database& db) {
    std::vector<Payment> payments;
    const bool unitedStates = shell::UserCountry == "United States";
    engine::Query q(db);
    q.sql = {
        "SELECT P.PaymentID, P.ChequeNo, P.CustomerID, P.GLYear, P.GLPeriod, P.PaymentDate,",
        "P.ChequeAmount, P.PaidBy, C.CustomerName, Y.ExchangeRate, Y.ARGLAccountID, Y.ARDiscGLAccountID,",
        "Y.GainLossExchangeGLAccntID, B.BankGLAccountID, A1.GLAccountID AS FoundAR,",
        "A2.GLAccountID AS FoundBank, A3.GLAccountID AS FoundDiscount, A4.GLAccountID AS FoundExchange",
        "FROM ARPmt P INNER JOIN Customer C ON P.CustomerID = C.CustomerID",
        "LEFT OUTER JOIN Currency Y ON Y.CurrencyID = C.CurrencyID",
        "LEFT OUTER JOIN Bank B ON B.BankID = P.BankID",
        "LEFT OUTER JOIN GLAccnt A1 ON A1.GLAccountID = Y.ARGLAccountID",
        "LEFT OUTER JOIN GLAccnt A2 ON A2.GLAccountID = B.BankGLAccountID",
        "LEFT OUTER JOIN GLAccnt A3 ON A3.GLAccountID = Y.ARDiscGLAccountID",
        "LEFT OUTER JOIN GLAccnt A4 ON A4.GLAccountID = Y.GainLossExchangeGLAccntID",
        kUnposted,
        "ORDER BY P.PaymentID"};
    q.open();
    engine::SequentialRead bulk(q);
    for (q.first(); !q.eof(); q.next()) {
        Payment p;
        p.id = q.fieldByName("PaymentID").asInteger();
        p.reference = q.fieldByName("ChequeNo").asString();
        p.customerName = q.fieldByName("CustomerName").asString();
        p.customerId = q.fieldByName("CustomerID").asInteger();
        p.period = {int(q.fieldByName("GLYear").asInteger()), int(q.fieldByName("GLPeriod").asInteger())};
        p.date = q.fieldByName("PaymentDate").asDate();
        p.amount = q.fieldByName("ChequeAmount").asCurrency();
        p.exchangeRate = q.fieldByName("ExchangeRate").asFloat();
        p.description =
            _("AR Payment: ") + PaidByText(int(q.fieldByName("PaidBy").asInteger()), unitedStates);
        if (!p.reference.isEmpty())
            p.description += " " + p.reference;
        // The role is the index here, in checkVoucher and in Writer::voucher, so the three must
        // agree.
        p.accounts[int(VoucherRole::Receivable)] = existing(q, "ARGLAccountID", "FoundAR");
        p.accounts[int(VoucherRole::Bank)] = existing(q, "BankGLAccountID", "FoundBank");
        p.accounts[int(VoucherRole::Discount)] = existing(q, "ARDiscGLAccountID", "FoundDiscount");
        p.accounts[int(VoucherRole::Exchange)] = existing(q, "GainLossExchangeGLAccntID", "FoundExchange");
        payments.push_back(std::move(p));
    }
    return payments;
}

// The lines of `payments`, and the invoices they pay as they stand before the run.
std::unordered_map<qint64, Invoice> readLines(engine::Database& db, std::vector<Payment>& payments) {
    // Maps a payment's id to its position in the vector, so each line finds its payment without a
    // search.
    std::unordered_map<qint64, size_t> at;
    for (size_t i = 0; i < payments.size(); ++i)
        at.emplace(payments[i].id, i);
    std::unordered_map<qint64, Invoice> invoices;
    engine::Query q(db);
    // Customer is not joined here, so lines of a payment whose customer is gone are returned too;
    // they find no entry in the map and are skipped below.
    q.sql = {
        "SELECT L.PaymentID, L.ARInvoiceID, L.Seq, L.PaymentAmount, L.DiscTakenAmount, L.WriteOffAmount,",
        "L.WriteOffGLAccountID, L.WriteOffSubAccount1ID, L.WriteOffSubAccount2ID, L.WriteOffSubAccount3ID,",
        "W.GLAccountID AS FoundWriteOff, I.ARInvoiceID AS FoundInvoice, I.InvoiceAmount,",
        "I.PaidAmount AS InvoicePaid, I.DiscTakenAmount AS InvoiceDiscount, I.WriteOffAmount AS "
        "InvoiceWriteOff",
        "FROM ARInvPmt L INNER JOIN ARPmt P ON P.PaymentID = L.PaymentID",
        "LEFT OUTER JOIN ARInv I ON I.ARInvoiceID = L.ARInvoiceID",
        "LEFT OUTER JOIN GLAccnt W ON W.GLAccountID = L.WriteOffGLAccountID",
        kUnposted,
        "ORDER BY L.PaymentID, L.Seq"};
    q.open();
    engine::SequentialRead bulk(q);
    for (q.first(); !q.eof(); q.next()) {
        const auto found = at.find(q.fieldByName("PaymentID").asInteger());
        if (found == at.end())
            continue;  // saved after the headers were read: it waits for the next run
        Line line;
        line.invoiceId = q.fieldByName("ARInvoiceID").asInteger();
        line.invoiceFound = !q.fieldByName("FoundInvoice").isNull();
        line.amounts = {int(q.fieldByName("Seq").asInteger()), q.fieldByName("PaymentAmount").asCurrency(),
                        q.fieldByName("DiscTakenAmount").asCurrency(),
                        q.fieldByName("WriteOffAmount").asCurrency()};
        line.writeOff[0] = existing(q, "WriteOffGLAccountID", "FoundWriteOff");
        for (int sub = 1; sub <= 3; ++sub)
            line.writeOff[sub] = q.fieldByName(QString("WriteOffSubAccount%1ID").arg(sub)).value();
        // Several lines may pay one invoice; its stored totals are taken once, at the first of
        // them.
        if (line.invoiceFound && !invoices.contains(line.invoiceId))
            invoices.emplace(line.invoiceId, Invoice{q.fieldByName("InvoiceAmount").asCurrency(),
                                                     q.fieldByName("InvoicePaid").asCurrency(),
                                                     q.fieldByName("InvoiceDiscount").asCurrency(),
                                                     q.fieldByName("InvoiceWriteOff").asCurrency()});
        // Rows arrive in Seq order, which arPaymentVoucher relies on: it numbers the exchange line
        // from the last line's Seq.
        payments[found->second].lines.push_back(line);
    }
    return invoices;
}

// Everything the run writes, worked out in memory first.
struct Plan {
    std::vector<PaymentVoucher> vouchers;  // one per payment, in payment order
    // The totals as they will stand after the whole run, not as read.
    std::unordered_map<qint64, Invoice> invoices;
    std::vector<qint64> changedInvoices;        // first-change order
    std::map<qint64, Currency> balanceChanges;  // by customer
    // A single entry is enough for postAll to refuse the run.
    QStringList problems;
};

QString paymentName(const Payment& p) {
    // Both texts go in with one arg call, so a reference that contains "%2" is not itself filled
    // in.
    return _("Payment '%1' of '%2'").arg(p.reference, p.customerName);
}

// A voucher line without its account, or a voucher that does not balance,
// would reach the ledger wrong: each is named and the run refused.
void checkVoucher(const Payment& p, const PaymentVoucher& v, QStringList& problems) {
    for (const PaymentVoucherLine& line : v.lines) {
        // A write-off has its own account on each payment line; the other roles share the
        // payment's accounts. For a write-off, line.line is a position in p.lines.
        const QVariant& account = line.role == VoucherRole::WriteOff ? p.lines[size_t(line.line)].writeOff[0]
                                                                     : p.accounts[int(line.role)];
        if (!account.isNull())
            continue;
        switch (line.role) {
            case VoucherRole::Receivable:
                problems << _("%1: the receivable account of the customer's currency is missing.")
                                .arg(paymentName(p));
                break;
            case VoucherRole::Bank:
                problems << _("%1: the bank or its GL account is missing.").arg(paymentName(p));
                break;
            case VoucherRole::Discount:
                problems << _("%1: the discount account of the customer's currency is missing.")
                                .arg(paymentName(p));
                break;
            case VoucherRole::Exchange:
                problems << _("%1: the exchange account of the customer's currency is missing.")
                                .arg(paymentName(p));
                break;
            case VoucherRole::WriteOff:
                problems << _("%1: the write-off account of line %2 is missing.")
                                .arg(paymentName(p))
                                .arg(p.lines[size_t(line.line)].amounts.seq);
                break;
        }
    }
    // Converted discounts and write-offs are offset by the exchange line, so the sum comes down to
    // the cheque amount less what the lines pay: 100.00 against lines paying 90.00 leaves 10.00
    // and is refused.
    if (v.sum() != Currency())
        problems << _("%1: its voucher would not balance (%2); the amount differs from what its lines pay.")
                        .arg(paymentName(p), v.sum().toPlainString());
}

// Applies the payments in order to the in-memory invoices, so two payments of 30.00 to one invoice
// raise its paid total by 60.00. Problems are collected rather than thrown, which lets the user
// see them all at once.
Plan planOf(const std::vector<Payment>& payments, std::unordered_map<qint64, Invoice> invoices) {
    Plan plan;
    plan.invoices = std::move(invoices);
    std::unordered_map<qint64, bool> changed;
    for (const Payment& p : payments) {
        std::vector<PaymentLineAmounts> amounts;
        for (const Line& line : p.lines) {
            if (!line.invoiceFound) {
                plan.problems
                    << _("%1: its invoice %2 no longer exists.").arg(paymentName(p)).arg(line.invoiceId);
                continue;
            }
            // Cannot fail: readLines stored an invoice for every line marked as found.
            Invoice& invoice = plan.invoices.at(line.invoiceId);
            invoice.paid += line.amounts.payment;
            invoice.discount += line.amounts.discount;
            invoice.writeOff += line.amounts.writeOff;
            // An id not met before reads as false, so an invoice is listed once however many lines
            // pay it.
            if (!changed[line.invoiceId]) {
                changed[line.invoiceId] = true;
                plan.changedInvoices.push_back(line.invoiceId);
            }
            amounts.push_back(line.amounts);
        }
        PaymentVoucher voucher = arPaymentVoucher(p.amount, p.exchangeRate, amounts);
        // When a line was skipped, positions in amounts no longer match p.lines and the voucher
        // would be out of balance for that reason alone. The missing invoice is already reported,
        // so the check is left out.
        if (amounts.size() == p.lines.size())
            checkVoucher(p, voucher, plan.problems);
        // Lowers the balance by the unconverted total: 95.00 paid with 5.00 discount takes off
        // 100.00. A reversal has a negative total and raises it.
        plan.balanceChanges[p.customerId] -= voucher.applied;
        // Added even for a payment with problems, to keep vouchers and payments at the same
        // positions.
        plan.vouchers.push_back(std::move(voucher));
    }
    return plan;
}

constexpr int kCustomerIdSlot = 3, kPaymentIdSlot = 5;  // in ledger::Voucher::documentIds

// Carries out a finished plan, reusing its two update statements for every row. It neither starts
// nor commits a transaction; the caller must call finish before committing.
class Writer {
  public:
    Writer(engine::Database& db, engine::Table& jvCtl)
        : vouchers_(db, jvCtl), balances_(db, "CBalance", "CustomerID"), mark_(db), invoice_(db) {
        mark_.sql = {"UPDATE ARPmt SET Posted = true WHERE PaymentID = :PaymentID AND Posted = false"};
        invoice_.sql = {"UPDATE ARInv SET PaidAmount = :PaidAmount, DiscTakenAmount = :DiscTakenAmount,",
                        "WriteOffAmount = :WriteOffAmount, Owing = :Owing WHERE ARInvoiceID = :ARInvoiceID"};
    }

    void markPosted(const Payment& p) {
        mark_.setParam("PaymentID", p.id);
        // The statement matches only an unposted row, so a count other than 1 means the payment
        // changed since it was read. The throw abandons the whole run, not just this payment.
        if (mark_.execSql() != 1)
            throw engine::EngineError(
                engine::RecordChanged,
                "Payment " + QString::number(p.id) + " was posted by another job during this run");
    }

    // Writes final totals, not differences, so it is called once per changed invoice with the
    // figures that include all of its payments.
    void invoice(qint64 id, const Invoice& i) {
        invoice_.setParam("PaidAmount", QVariant::fromValue(i.paid));
        invoice_.setParam("DiscTakenAmount", QVariant::fromValue(i.discount));
        invoice_.setParam("WriteOffAmount", QVariant::fromValue(i.writeOff));
        invoice_.setParam("Owing", QVariant::fromValue(i.owing()));
        invoice_.setParam("ARInvoiceID", id);
        invoice_.execSql();
    }

    void balance(qint64 customerId, Currency change) { balances_.add(customerId, change); }

    // The voucher's JVAmount is the sum of its debits, which is what the
    // payment's amount, converted discount and the negative applied total add up to.
    void voucher(const Payment& p, const PaymentVoucher& v) {
        ledger::Voucher header;
        header.period = p.period;
        header.source = "AR";
        header.transType = "Pmt";
        header.description = p.description;
        header.transDate = p.date;
        header.documentIds[kCustomerIdSlot] = p.customerId;
        header.documentIds[kPaymentIdSlot] = p.id;
        std::vector<ledger::NumberedVoucherLine> lines;
        for (const PaymentVoucherLine& line : v.lines) {
            ledger::NumberedVoucherLine numbered{line.seq, {}};
            if (line.role == VoucherRole::WriteOff) {
                // The four entries are the GL account and its three sub-accounts; the other roles
                // set only the GL account.
                const QVariant* account = p.lines[size_t(line.line)].writeOff;
                numbered.line = {account[0], account[1], account[2], account[3], line.amount, {}};
            } else {
                numbered.line.glAccountId = p.accounts[int(line.role)];
                numbered.line.amount = line.amount;
            }
            lines.push_back(std::move(numbered));
        }
        vouchers_.write(header, lines);
    }

    // Completes the voucher writing and stores the balance changes gathered by balance. Committing
    // without it would leave those changes out.
    void finish() {
        vouchers_.flush();
        balances_.write();
    }

  private:
    ledger::UnpostedVoucherWriter vouchers_;
    ledger::PartyBalances balances_;
    engine::Query mark_, invoice_;
};

}  // namespace

int ARPaymentPosting::unpostedCount(engine::Database& db) {
    engine::Query q(db);
    // Joins Customer as unpostedPayments does, so payments without a customer are not counted
    // either.
    q.sql = {"SELECT COUNT(*) AS Unposted FROM ARPmt P INNER JOIN Customer C ON P.CustomerID = C.CustomerID",
             kUnposted};
    q.open();
    return int(q.fieldByName("Unposted").asInteger());
}

bool ARPaymentPosting::acquire() {
    return takeHolds(
        {jvControl(), lock("ARPmt.DAT", _("Unable to lock Payments table... this table is being updated by another job.")),
         lock("CBalance.DAT", _("Unable to lock Customer Balance table... this table is being updated by another job."))});
}

int ARPaymentPosting::postAll(const Progress& progress) {
    // Must live until the function returns, because its end releases the locks, also when an
    // exception passes through.
    const ReleaseAtEnd releaseAtEnd = startRun();

    std::vector<Payment> payments = unpostedPayments(db_);
    // readLines fills the lines of payments while its result is being made. planOf takes payments
    // by reference, so it sees them filled.
    const Plan plan = planOf(payments, readLines(db_, payments));
    // Checked before the transaction starts, so a refused run has nothing to undo.
    if (!plan.problems.isEmpty())
        throw std::runtime_error(
            (plan.problems.join('\n') + "\n" + _("Nothing has been posted.")).toStdString());

    engine::Transaction transaction(db_, {"ARPmt", "ARInv", "CBalance", "JV", "JVDet", "JVCtl"});
    Writer writer(db_, jvCtl());
    int posted = 0;
    for (size_t i = 0; i < payments.size(); ++i) {
        // Marking comes first, so a payment that another job has taken stops the run before its
        // voucher is written.
        writer.markPosted(payments[i]);
        writer.voucher(payments[i], plan.vouchers[i]);
        ++posted;
        // Reports work done inside the open transaction; a later error still undoes the payments
        // already counted.
        if (progress)
            progress(posted, int(payments.size()));
    }
    // Invoices and balances follow the loop because several payments may share one; each is then
    // written once with its combined result.
    for (qint64 id : plan.changedInvoices)
        writer.invoice(id, plan.invoices.at(id));
    for (const auto& [customer, change] : plan.balanceChanges)
        writer.balance(customer, change);
    // Has to precede the commit, so that what it writes belongs to the same transaction.
    writer.finish();
    transaction.commit(true);
    return posted;
}

}  // namespace vorlix::receivables
