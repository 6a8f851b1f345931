// AP payment posting: see APPaymentPosting.h.
#include "payables/paymentposting/APPaymentPosting.h"

#include "engine/Currency.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "ledger/common/FiscalPeriods.h"
#include "ledger/vouchers/JVNumberAllocator.h"
#include "payables/common/PaidBy.h"
#include "payables/paymentposting/APPaymentVoucher.h"
#include "payables/paymentposting/InvoiceSettlement.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QDate>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace vorlix::payables {

using engine::Currency;

namespace {

constexpr int kVoucherTextSize = 60;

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
    bool currencyFound = false, bankFound = false;
    QString currencyName, bankName;
    double exchangeRate = 0;
    QVariant accounts[5];  // by PaymentAccount; [0] unused
    std::vector<PaymentLine> lines;
};

QVariant account(const engine::Dataset& q, const char* field) {
    const engine::Field& f = q.fieldByName(field);
    return f.isNull() || f.asInteger() == 0 ? QVariant() : QVariant(f.asInteger());
}

// The postable payments with their lines, read whole before the first write.
std::vector<Payment> postablePayments(engine::Database& db) {
    std::vector<Payment> payments;
    std::unordered_map<qint64, size_t> at;
    engine::Query headers(db);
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
            at.emplace(p.id, payments.size());
            payments.push_back(std::move(p));
        }
    }
    engine::Query lines(db);
    lines.sql = {"SELECT L.ChequeID, L.APInvoiceID, L.PaymentAmount",
                 "FROM APInvChq L INNER JOIN APCheq C ON C.ChequeID = L.ChequeID", kPostable,
                 "ORDER BY L.ChequeID, L.Seq"};
    lines.open();
    engine::SequentialRead bulk(lines);
    for (lines.first(); !lines.eof(); lines.next()) {
        const auto found = at.find(lines.fieldByName("ChequeID").asInteger());
        if (found == at.end())
            continue;  // saved after the headers were read: it waits for the next run
        payments[found->second].lines.push_back(
            {lines.fieldByName("APInvoiceID").asInteger(), lines.fieldByName("PaymentAmount").asCurrency()});
    }
    return payments;
}

// The invoices the postable payments pay, as they stand before the run.
std::unordered_map<qint64, InvoiceSettlement> paidInvoices(engine::Database& db) {
    std::unordered_map<qint64, InvoiceSettlement> invoices;
    engine::Query q(db);
    q.sql = {"SELECT I.APInvoiceID, I.InvoiceAmount, I.PaidAmount, I.DiscountAmount, I.DiscountDate,",
             "I.DiscountTaken, I.Owing FROM APInv I",
             "WHERE I.APInvoiceID IN (SELECT L.APInvoiceID FROM APInvChq L",
             "INNER JOIN APCheq C ON C.ChequeID = L.ChequeID", kPostable, ")"};
    q.open();
    engine::SequentialRead bulk(q);
    for (q.first(); !q.eof(); q.next()) {
        InvoiceSettlement s;
        s.invoiceAmount = q.fieldByName("InvoiceAmount").asCurrency();
        s.paidAmount = q.fieldByName("PaidAmount").asCurrency();
        s.discountAmount = q.fieldByName("DiscountAmount").asCurrency();
        s.discountDate = q.fieldByName("DiscountDate").asDate();
        s.discountTaken = q.fieldByName("DiscountTaken").asBoolean();
        s.owing = q.fieldByName("Owing").asCurrency();
        invoices.emplace(q.fieldByName("APInvoiceID").asInteger(), s);
    }
    return invoices;
}

// Everything the run writes, worked out in memory first.
struct Plan {
    std::vector<std::pair<const Payment*, PaymentVoucher>> vouchers;  // payment order
    std::unordered_map<qint64, InvoiceSettlement> invoices;
    std::vector<qint64> changedInvoices;          // first-change order
    std::map<qint64, Currency> balanceChanges;    // by vendor
};

Plan planOf(const std::vector<Payment>& payments, std::unordered_map<qint64, InvoiceSettlement> invoices) {
    Plan plan;
    plan.invoices = std::move(invoices);
    std::unordered_map<qint64, bool> changed;
    for (const Payment& p : payments) {
        if (p.isVoid)
            continue;
        Currency discount;
        for (const PaymentLine& line : p.lines) {
            const auto found = plan.invoices.find(line.invoiceId);
            if (found == plan.invoices.end())
                continue;  // the invoice was deleted: the payment still counts in full
            discount += found->second.apply(line.amount, p.date);
            if (!changed[line.invoiceId]) {
                changed[line.invoiceId] = true;
                plan.changedInvoices.push_back(line.invoiceId);
            }
        }
        if (!p.vendorId.isNull())
            plan.balanceChanges[p.vendorId.toLongLong()] -= p.amount + discount;
        if (p.amount != Currency() || discount != Currency())
            plan.vouchers.emplace_back(&p, apPaymentVoucher(p.amount, discount, p.exchangeRate));
    }
    return plan;
}

// A voucher line on an empty account would stop the voucher posting later: the run is refused first.
void refuseEmptyAccounts(const Plan& plan) {
    QStringList problems;
    for (const auto& [p, voucher] : plan.vouchers)
        for (const PaymentVoucherLine& line : voucher.lines) {
            if (!p->accounts[line.seq()].isNull())
                continue;
            if (line.account == PaymentAccount::Bank)
                problems << (p->bankFound ? _("Bank '%1' has no GL account.").arg(p->bankName)
                                          : _("The bank of '%1' no longer exists.").arg(p->description));
            else if (!p->currencyFound)
                problems << _("The vendor's currency of '%1' no longer exists.").arg(p->description);
            else if (line.account == PaymentAccount::AP)
                problems << _("Currency '%1' has no AP account.").arg(p->currencyName);
            else if (line.account == PaymentAccount::Discount)
                problems << _("Currency '%1' has no AP discount account.").arg(p->currencyName);
            else
                problems << _("Currency '%1' has no gain/loss on exchange account.").arg(p->currencyName);
        }
    problems.removeDuplicates();
    if (!problems.isEmpty())
        throw std::runtime_error((problems.join('\n') + "\n" + _("Nothing has been posted.")).toStdString());
}

class Writer {
  public:
    Writer(engine::Database& db, engine::Table& jvCtl)
        : numbers_(db, jvCtl), mark_(db), invoice_(db), balance_(db), newBalance_(db), jv_(db), jvDet_(db) {
        mark_.sql = {"UPDATE APCheq SET Posted = true WHERE ChequeID = :ChequeID AND Posted = false"};
        invoice_.sql = {"UPDATE APInv SET PaidAmount = :PaidAmount, DiscountTaken = :DiscountTaken,",
                        "Owing = :Owing WHERE APInvoiceID = :APInvoiceID"};
        balance_.sql = {"UPDATE VBalance SET Balance = ROUND(COALESCE(Balance, 0) + :Change, 4)", "WHERE VendorID = :VendorID"};
        newBalance_.sql = {"INSERT INTO VBalance (VendorID, Balance) VALUES (:VendorID, :Change)"};
        jv_.sql = {
            "INSERT INTO JV (JVID, GLYear, GLPeriod, JVNumber, Source, TransType, TransDate, TransDescription,",
            "VendorID, ChequeID, JVAmount, Posted, AutoReverse, Recurring)",
            "VALUES (:JVID, :GLYear, :GLPeriod, :JVNumber, 'AP', 'Chq', :TransDate, :TransDescription,",
            ":VendorID, :ChequeID, :JVAmount, false, false, false)"};
        jvDet_.sql = {"INSERT INTO JVDet (JVID, Seq, GLAccountID, GLAmount)",
                      "VALUES (:JVID, :Seq, :GLAccountID, :GLAmount)"};
    }

    void markPosted(const Payment& p) {
        mark_.setParam("ChequeID", p.id);
        if (mark_.execSql() != 1)
            throw engine::EngineError(engine::RecordChanged,
                                      "Payment " + QString::number(p.id) + " was posted by another job during this run");
    }

    void invoice(qint64 id, const InvoiceSettlement& s) {
        invoice_.setParam("PaidAmount", QVariant::fromValue(s.paidAmount));
        invoice_.setParam("DiscountTaken", s.discountTaken);
        invoice_.setParam("Owing", QVariant::fromValue(s.owing));
        invoice_.setParam("APInvoiceID", id);
        invoice_.execSql();
    }

    void balance(qint64 vendorId, Currency change) {
        for (engine::Query* q : {&balance_, &newBalance_}) {
            q->setParam("VendorID", vendorId);
            q->setParam("Change", QVariant::fromValue(change));
            if (q->execSql() == 1)
                return;
        }
    }

    void voucher(const Payment& p, const PaymentVoucher& v) {
        const ledger::JVNumbers numbers = numbers_.AllocateJVNumber(p.period);
        jv_.setParam("JVID", numbers.jvid);
        jv_.setParam("GLYear", p.period.year);
        jv_.setParam("GLPeriod", p.period.period);
        jv_.setParam("JVNumber", numbers.jvNumber);
        jv_.setParam("TransDate", p.date);
        jv_.setParam("TransDescription", p.description.left(kVoucherTextSize));
        jv_.setParam("VendorID", p.vendorId);
        jv_.setParam("ChequeID", p.id);
        jv_.setParam("JVAmount", QVariant::fromValue(v.total));
        jv_.execSql();
        for (const PaymentVoucherLine& line : v.lines) {
            jvDet_.setParam("JVID", numbers.jvid);
            jvDet_.setParam("Seq", line.seq());
            jvDet_.setParam("GLAccountID", p.accounts[line.seq()]);
            jvDet_.setParam("GLAmount", QVariant::fromValue(line.amount));
            jvDet_.execSql();
        }
    }

  private:
    ledger::JVNumberAllocator numbers_;
    engine::Query mark_, invoice_, balance_, newBalance_, jv_, jvDet_;
};

}  // namespace

APPaymentPosting::APPaymentPosting(engine::Database& db) : db_(db) {}

APPaymentPosting::~APPaymentPosting() {
    release();
}

int APPaymentPosting::postableCount(engine::Database& db) {
    engine::Query q(db);
    q.sql = {"SELECT COUNT(*) AS Postable FROM APCheq C", kPostable};
    q.open();
    return int(q.fieldByName("Postable").asInteger());
}

bool APPaymentPosting::acquire() {
    try {
        jvCtl_ = std::make_unique<engine::Table>(db_, "JVCtl.DAT");
        ledger::openJVControlExclusively(*jvCtl_);
        chequeLock_ = std::make_unique<ledger::TableLockHold>(
            db_, "APCheq.DAT", _("Unable to lock Payments table... this table is being updated by another job."));
        balanceLock_ = std::make_unique<ledger::TableLockHold>(
            db_, "VBalance.DAT",
            _("Unable to lock Vendor Balance table... this table is being updated by another job."));
        return true;
    } catch (const engine::EngineError& e) {
        release();
        ui::dialogs().error(ui::errorMessage(e));
        return false;
    }
}

void APPaymentPosting::release() {
    balanceLock_.reset();
    chequeLock_.reset();
    if (jvCtl_ && jvCtl_->active()) {
        jvCtl_->flushBuffers();
        jvCtl_->close();
    }
    jvCtl_.reset();
}

int APPaymentPosting::postAll(const Progress& progress) {
    if (!acquired())
        throw engine::EngineError(engine::InvalidState, "Posting needs the control table and the locks");
    struct Release {
        APPaymentPosting& p;
        ~Release() { p.release(); }
    } releaseAtEnd{*this};

    const std::vector<Payment> payments = postablePayments(db_);
    const Plan plan = planOf(payments, paidInvoices(db_));
    refuseEmptyAccounts(plan);

    engine::Transaction transaction(db_, {"APCheq", "APInv", "VBalance", "JV", "JVDet", "JVCtl"});
    Writer writer(db_, *jvCtl_);
    auto voucher = plan.vouchers.begin();
    int posted = 0;
    for (const Payment& p : payments) {
        writer.markPosted(p);
        if (voucher != plan.vouchers.end() && voucher->first == &p) {
            writer.voucher(p, voucher->second);
            ++voucher;
        }
        ++posted;
        if (progress)
            progress(posted, int(payments.size()));
    }
    for (qint64 id : plan.changedInvoices)
        writer.invoice(id, plan.invoices.at(id));
    for (const auto& [vendor, change] : plan.balanceChanges)
        writer.balance(vendor, change);
    transaction.commit(true);
    return posted;
}

}  // namespace vorlix::payables
