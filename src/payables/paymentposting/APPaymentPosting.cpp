// AP payment posting: see APPaymentPosting.h.
#include "payables/paymentposting/APPaymentPosting.h"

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
#include "payables/common/PaidBy.h"
#include "payables/paymentposting/APPaymentVoucher.h"
#include "payables/paymentposting/InvoiceSettlement.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QDate>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vorlix::payables {

using engine::Currency;

// The run of one posting, read and worked out before the first write.
namespace payment_posting {

// Every unposted payment except a cheque still waiting for its number.
const char* const kPostable =
    "WHERE (C.Posted = false) and (((C.PaidBy = 2) and (C.ChequeNo Is Not Null)) or (C.PaidBy <> 2))";

struct PaymentLine {
    qint64 invoiceId = 0;
    Currency amount;
};

struct Payment {
    qint64 id = 0;
    QVariant vendorId;
    ledger::FiscalPeriod period;
    QDate date;
    Currency amount;
    bool isVoid = false;
    QString description;  // "AP Payment: Cheque 1001"
    // False when the vendor's currency or the bank has no row any more; emptyAccounts() uses this
    // to tell a missing row from a row without an account.
    bool currencyFound = false, bankFound = false;
    QString currencyName, bankName;
    double exchangeRate = 0;
    QVariant accounts[5];  // by PaymentAccount; [0] unused
    std::vector<PaymentLine> lines;
};

// Null and 0 both count as no account and come back as a null QVariant, the one form
// emptyAccounts() tests for.
QVariant account(const engine::Dataset& q, const char* field) {
    const engine::Field& f = q.fieldByName(field);
    return f.isNull() || f.asInteger() == 0 ? QVariant() : QVariant(f.asInteger());
}

// The postable payments with their lines, read whole before the first write.
// Read in pages, a row may come twice when another workstation saves
// meanwhile: payments count once by id, lines once by their key.
std::vector<Payment> postablePayments(engine::Database& db) {
    std::vector<Payment> payments;
    std::unordered_map<qint64, size_t> at;
    engine::Query headers(db);
    // The outer joins keep a payment whose vendor, currency or bank row is gone; inner joins would
    // drop it from the run without a word. Kept, it reaches emptyAccounts(), which can refuse the
    // run. The order by id is also the order in which payments are later applied to invoices they
    // share.
    headers.sql = {
        "SELECT C.ChequeID, C.ChequeNo, C.VendorID, C.GLYear, C.GLPeriod, C.ChequeDate, C.ChequeAmount,",
        "C.Void, C.PaidBy, Y.CurrencyID AS FoundCurrencyID, Y.CurrencyName, Y.ExchangeRate, Y.APGLAccountID,",
        "Y.APDiscGLAccountID, Y.GainLossExchangeGLAccntID, B.BankID AS FoundBankID, B.BankName,",
        "B.BankGLAccountID",
        "FROM APCheq C LEFT OUTER JOIN Vendor V ON C.VendorID = V.VendorID",
        "LEFT OUTER JOIN Currency Y ON Y.CurrencyID = V.CurrencyID",
        "LEFT OUTER JOIN Bank B ON B.BankID = C.BankID",
        kPostable,
        "ORDER BY C.ChequeID"};
    headers.open();
    {
        engine::SequentialRead bulk(headers);
        for (headers.first(); !headers.eof(); headers.next()) {
            Payment p;
            p.id = headers.fieldByName("ChequeID").asInteger();
            p.vendorId = headers.fieldByName("VendorID").value();
            p.period = {int(headers.fieldByName("GLYear").asInteger()),
                        int(headers.fieldByName("GLPeriod").asInteger())};
            p.date = headers.fieldByName("ChequeDate").asDate();
            p.amount = headers.fieldByName("ChequeAmount").asCurrency();
            p.isVoid = headers.fieldByName("Void").asBoolean();
            const QString number = headers.fieldByName("ChequeNo").asString();
            p.description = _("AP Payment: ") + paidByText(int(headers.fieldByName("PaidBy").asInteger()));
            if (!number.isEmpty())
                p.description += " " + number;
            p.currencyFound = !headers.fieldByName("FoundCurrencyID").isNull();
            p.currencyName = headers.fieldByName("CurrencyName").asString();
            p.exchangeRate = headers.fieldByName("ExchangeRate").asFloat();
            p.bankFound = !headers.fieldByName("FoundBankID").isNull();
            p.bankName = headers.fieldByName("BankName").asString();
            p.accounts[int(PaymentAccount::AP)] = account(headers, "APGLAccountID");
            p.accounts[int(PaymentAccount::Bank)] = account(headers, "BankGLAccountID");
            p.accounts[int(PaymentAccount::Discount)] = account(headers, "APDiscGLAccountID");
            p.accounts[int(PaymentAccount::GainLoss)] = account(headers, "GainLossExchangeGLAccntID");
            // emplace inserts only for a new id, and the index it stores is the place push_back is
            // about to fill: 0 for the first payment, 1 for the second. A repeated row changes
            // nothing.
            if (at.emplace(p.id, payments.size()).second)
                payments.push_back(std::move(p));
        }
    }
    engine::Query lines(db);
    // Joined to APCheq so that the same condition picks the lines; Seq then decides the order in
    // which a payment's lines reach the invoices.
    lines.sql = {"SELECT L.ChequeID, L.APInvoiceID, L.PaymentAmount",
                 "FROM APInvChq L INNER JOIN APCheq C ON C.ChequeID = L.ChequeID", kPostable,
                 "ORDER BY L.ChequeID, L.Seq"};
    lines.open();
    engine::SequentialRead bulk(lines);
    std::set<std::pair<qint64, qint64>> seen;  // (cheque, invoice): the lines' key
    for (lines.first(); !lines.eof(); lines.next()) {
        const qint64 cheque = lines.fieldByName("ChequeID").asInteger();
        const auto found = at.find(cheque);
        if (found == at.end())
            continue;  // saved after the headers were read: it waits for the next run
        if (!seen.emplace(cheque, lines.fieldByName("APInvoiceID").asInteger()).second)
            continue;
        payments[found->second].lines.push_back(
            {lines.fieldByName("APInvoiceID").asInteger(), lines.fieldByName("PaymentAmount").asCurrency()});
    }
    return payments;
}

// The invoices the postable payments pay, as they stand before the run.
std::unordered_map<qint64, InvoiceSettlement> paidInvoices(engine::Database& db) {
    std::unordered_map<qint64, InvoiceSettlement> invoices;
    engine::Query q(db);
    // The subquery keeps an invoice to one result row even when several payments pay it; emplace
    // below keeps the first row should one still come twice.
    q.sql = {"SELECT I.APInvoiceID, I.InvoiceAmount, I.PaidAmount, I.DiscountAmount, I.DiscountDate,",
             "I.DiscountTaken FROM APInv I",
             "WHERE I.APInvoiceID IN (SELECT L.APInvoiceID FROM APInvChq L",
             "INNER JOIN APCheq C ON C.ChequeID = L.ChequeID",
             kPostable,
             ")"};
    q.open();
    engine::SequentialRead bulk(q);
    for (q.first(); !q.eof(); q.next()) {
        InvoiceSettlement s;
        s.invoiceAmount = q.fieldByName("InvoiceAmount").asCurrency();
        s.paidAmount = q.fieldByName("PaidAmount").asCurrency();
        s.discountAmount = q.fieldByName("DiscountAmount").asCurrency();
        s.discountDate = q.fieldByName("DiscountDate").asDate();
        s.discountTaken = q.fieldByName("DiscountTaken").asBoolean();
        invoices.emplace(q.fieldByName("APInvoiceID").asInteger(), s);
    }
    return invoices;
}

// Everything the run writes, worked out in memory first.
struct Plan {
    std::vector<Currency> discounts;  // taken by each payment, in payment order
    std::unordered_map<qint64, InvoiceSettlement> invoices;
    std::vector<qint64> changedInvoices;                              // first-change order
    std::vector<std::pair<const Payment*, PaymentVoucher>> vouchers;  // payment order
};

// Works through the payments on one shared set of invoices, so a second payment of an invoice
// starts from what the first one left. Nothing is written here: the database keeps its old figures
// until postAll().
Plan planOf(const std::vector<Payment>& payments, std::unordered_map<qint64, InvoiceSettlement> invoices) {
    Plan plan;
    plan.invoices = std::move(invoices);
    std::unordered_set<qint64> changed;
    for (const Payment& p : payments) {
        // Added before the void check, so that discounts has one entry per payment and postAll()
        // can index it by the payment's position; a void payment gets zero.
        Currency& discount = plan.discounts.emplace_back();
        if (p.isVoid)
            continue;
        for (const PaymentLine& line : p.lines) {
            const auto found = plan.invoices.find(line.invoiceId);
            if (found == plan.invoices.end())
                continue;  // the invoice was deleted: the payment still counts in full
            // apply() works on the plan's own entry for the invoice and answers the discount taken
            // with this line; it is given the payment's date, not today's.
            discount += found->second.apply(line.amount, p.date);
            // An invoice paid by three lines is listed once, and so is updated once, with its
            // final figures.
            if (changed.insert(line.invoiceId).second)
                plan.changedInvoices.push_back(line.invoiceId);
        }
        // With both amounts zero the voucher would have no lines, so none is planned; the payment
        // is still marked posted. The address kept here requires the payments vector to stay
        // unchanged until the run ends.
        if (p.amount != Currency() || discount != Currency())
            plan.vouchers.emplace_back(&p, apPaymentVoucher(p.amount, discount, p.exchangeRate));
    }
    return plan;
}

// A voucher line on an empty account would stop the voucher posting later: the
// run is refused first. Empty when every line has its account.
QString emptyAccounts(const Plan& plan) {
    QStringList problems;
    for (const auto& [p, voucher] : plan.vouchers)
        for (const PaymentVoucherLine& line : voucher.lines) {
            // Only accounts that a voucher line uses are checked: a currency without a discount
            // account passes as long as no line needs it.
            if (!p->accounts[line.seq()].isNull())
                continue;
            if (line.account == PaymentAccount::Bank)
                problems << (p->bankFound ? _("Bank '%1' has no GL Account.").arg(p->bankName)
                                          : _("The bank of '%1' no longer exists.").arg(p->description));
            else if (!p->currencyFound)
                problems << _("The vendor's currency of '%1' no longer exists.").arg(p->description);
            else if (line.account == PaymentAccount::AP)
                problems << _("Currency '%1' has no AP Account.").arg(p->currencyName);
            else if (line.account == PaymentAccount::Discount)
                problems << _("Currency '%1' has no AP Discount Account.").arg(p->currencyName);
            else
                problems << _("Currency '%1' has no Gain/Loss Exchange Account.").arg(p->currencyName);
        }
    // Three payments from one bank without an account give one message, not three.
    problems.removeDuplicates();
    if (problems.isEmpty())
        return {};
    return problems.join('\n') + "\n" + _("Nothing has been posted.");
}

ledger::Voucher voucherHeader(const Payment& p) {
    ledger::Voucher h;
    h.period = p.period;
    h.source = "AP";
    h.transType = "Chq";
    h.transDate = p.date;
    h.description = p.description;
    const QStringList& ids = ledger::Voucher::documentIdFields();
    // The id slots are found by field name, so both names must be in documentIdFields(): indexOf
    // answers -1 for a missing one, which is no usable index.
    h.documentIds[size_t(ids.indexOf("VendorID"))] = p.vendorId;
    h.documentIds[size_t(ids.indexOf("ChequeID"))] = p.id;
    return h;
}

std::vector<ledger::NumberedVoucherLine> voucherLines(const Payment& p, const PaymentVoucher& v) {
    std::vector<ledger::NumberedVoucherLine> lines;
    for (const PaymentVoucherLine& line : v.lines) {
        ledger::NumberedVoucherLine& l = lines.emplace_back();
        // The number belongs to the account, not to the place in the list, so a left-out zero line
        // leaves a gap instead of renumbering the rest.
        l.seq = line.seq();
        l.line.glAccountId = p.accounts[line.seq()];
        l.line.amount = line.amount;
    }
    return lines;
}

class Writer {
  public:
    explicit Writer(engine::Database& db) : mark_(db), invoice_(db) {
        mark_.sql = {"UPDATE APCheq SET Posted = true WHERE ChequeID = :ChequeID AND Posted = false"};
        invoice_.sql = {"UPDATE APInv SET PaidAmount = :PaidAmount, DiscountTaken = :DiscountTaken,",
                        "Owing = :Owing WHERE APInvoiceID = :APInvoiceID"};
    }

    // Only a payment still unposted is marked: should another job have posted
    // one since the read, the run is refused rather than posting it twice.
    void markPosted(const Payment& p) {
        mark_.setParam("ChequeID", p.id);
        // The condition on Posted makes the row count the test: 1 when this run marked the
        // payment, 0 when it was already posted or is gone.
        if (mark_.execSql() != 1)
            throw engine::EngineError(
                engine::RecordChanged,
                "AP payment " + QString::number(p.id) + " was posted by another job during this run");
    }

    // Stores finished figures, not differences, so it must be given the invoice's state after the
    // whole run was planned.
    void invoice(qint64 id, const InvoiceSettlement& s) {
        invoice_.setParam("PaidAmount", QVariant::fromValue(s.paidAmount));
        invoice_.setParam("DiscountTaken", s.discountTaken);
        invoice_.setParam("Owing", QVariant::fromValue(s.owing));
        invoice_.setParam("APInvoiceID", id);
        invoice_.execSql();
    }

  private:
    engine::Query mark_, invoice_;
};

}  // namespace payment_posting

using namespace payment_posting;

// acquired() answers true while this object exists. payments must be filled before plan and left
// alone afterwards, since adding or removing elements could leave the plan's pointers dangling.
struct APPaymentPosting::Run {
    std::vector<Payment> payments;
    Plan plan;  // points into payments
};

APPaymentPosting::APPaymentPosting(engine::Database& db) : PostingRun(db) {}

// Defined here, where Run is complete; unique_ptr could not destroy it from the header, which only
// declares the type.
APPaymentPosting::~APPaymentPosting() = default;

int APPaymentPosting::postableCount(engine::Database& db) {
    engine::Query q(db);
    q.sql = {"SELECT COUNT(*) AS Postable FROM APCheq C", kPostable};
    q.open();
    return int(q.fieldByName("Postable").asInteger());
}

bool APPaymentPosting::acquire() {
    // The holds come before the first read, so the plan rests on payments read while the locks are
    // in place.
    if (!takeHolds({jvControl(),
                    lock("APCheq.DAT", _("Unable to lock Payments table... this table is being updated by another job.")),
                    lock("VBalance.DAT",
                         _("Unable to lock Vendor Balance table... this table is being updated by another job."))}))
        return false;
    try {
        run_ = std::make_unique<Run>();
        run_->payments = postablePayments(db_);
        run_->plan = planOf(run_->payments, paidInvoices(db_));
        if (const QString refusal = emptyAccounts(run_->plan); !refusal.isEmpty()) {
            // Releasing first frees the tables for other workstations while the message is open;
            // the text is a separate string and does not depend on the run.
            release();
            ui::dialogs().error(refusal);
            return false;
        }
        return true;
    } catch (const engine::EngineError& e) {
        // A half-filled run has to go too, or acquired() would still answer true.
        release();
        ui::dialogs().error(ui::errorMessage(e));
        return false;
    }
}

// Drops the run together with the holds, so a new acquire() has to read everything afresh before
// the next posting.
void APPaymentPosting::release() {
    run_.reset();
    PostingRun::release();
}

int APPaymentPosting::postAll(const Progress& progress) {
    // Declared first so that it is destroyed last: the holds, and the run that payments and plan
    // refer to, go only after the transaction has ended.
    const ReleaseAtEnd releaseAtEnd = startRun();

    const std::vector<Payment>& payments = run_->payments;
    const Plan& plan = run_->plan;
    engine::Transaction transaction(db_, {"APCheq", "APInv", "VBalance", "JV", "JVDet", "JVCtl"});
    Writer writer(db_);
    ledger::PartyBalances balances(db_, "VBalance", "VendorID");
    ledger::UnpostedVoucherWriter vouchers(db_, jvCtl());
    auto voucher = plan.vouchers.begin();
    for (size_t i = 0; i < payments.size(); ++i) {
        const Payment& p = payments[i];
        writer.markPosted(p);
        // A payment of 98.00 with a discount of 2.00 lowers the balance by 100.00, the same sum as
        // the voucher's AP line.
        if (!p.isVoid && !p.vendorId.isNull())
            balances.add(p.vendorId.toLongLong(), -(p.amount + plan.discounts[i]));
        // plan.vouchers follows the payment order but skips payments without a voucher, so one
        // forward-moving iterator is enough: it advances only when it points at this very payment.
        // If the first and third payments have vouchers, it waits through the second.
        if (voucher != plan.vouchers.end() && voucher->first == &p) {
            vouchers.write(voucherHeader(p), voucherLines(p, voucher->second));
            ++voucher;
        }
        // Told before the commit: a last call with 5 of 5 does not yet mean that the run is
        // stored.
        if (progress)
            progress(int(i) + 1, int(payments.size()));
    }
    // Vouchers, invoices and balances are all completed before the commit, so they are stored
    // together with the posted marks or not at all.
    vouchers.flush();
    for (qint64 id : plan.changedInvoices)
        writer.invoice(id, plan.invoices.at(id));
    balances.write();
    transaction.commit(true);
    return int(payments.size());
}

}  // namespace vorlix::payables
