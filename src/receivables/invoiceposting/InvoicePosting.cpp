// AR invoice posting: see InvoicePosting.h.
#include "receivables/invoiceposting/InvoicePosting.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "inventory/common/StockBalances.h"
#include "ledger/vouchers/posting/JVNumberAllocator.h"
#include "receivables/PaidBy.h"
#include "ledger/common/PartyBalances.h"
#include "receivables/invoiceposting/PostingPlan.h"
#include "shell/Globals.h"
#include "shell/masters/ControlTable.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

namespace {

constexpr int kSaleTransType = 2;
// Longest texts written to the voucher and stock history rows; longer ones are cut, not refused.
constexpr int kVoucherTextSize = 60;
constexpr int kHistoryTextSize = 50;

// Voucher text for a payment taken with the invoice; the reference is added only when there is
// one.
QString paymentText(const PostableInvoice& inv) {
    QString text = _("AR Payment: ") +
                   PaidByText(int(inv.posPaidBy.toLongLong()), shell::UserCountry == "United States");
    if (!inv.posReference.isEmpty())
        text += " " + inv.posReference;
    return text;
}

// The run's statements, prepared once and reused for every invoice.
class Writer {
  public:
    // Both control tables must already be held by the run, since voucher numbers and payment ids
    // are drawn from them while invoices are written.
    Writer(engine::Database& db, engine::Table& jvCtl, engine::Table& pmtCtl)
        : numbers_(db, jvCtl),
          pmtCtl_(pmtCtl),
          mark_(db),
          unitCost_(db),
          jv_(db),
          jvDet_(db),
          hist_(db),
          payment_(db),
          application_(db) {
        // The Posted = false condition makes the update count tell whether this run is the one
        // that posted the invoice; markPosted() depends on it.
        mark_.sql = {"UPDATE ARInv SET Posted = true, ExchangeRate = :ExchangeRate",
                     "WHERE ARInvoiceID = :ARInvoiceID AND Posted = false"};
        unitCost_.sql = {"UPDATE ARInvDet SET UnitCost = :UnitCost",
                         "WHERE ARInvoiceID = :ARInvoiceID AND Seq = :Seq"};
        // Vouchers are stored unposted: they reach the ledger through voucher posting later. The
        // payment row below is stored as posted at once.
        jv_.sql = {
            "INSERT INTO JV (JVID, GLYear, GLPeriod, JVNumber, Source, TransType, TransDate,",
            "TransDescription, CustomerID, ARInvoiceID, PaymentID, JVAmount, Posted, AutoReverse, Recurring)",
            "VALUES (:JVID, :GLYear, :GLPeriod, :JVNumber, 'AR', :TransType, :TransDate,",
            ":TransDescription, :CustomerID, :ARInvoiceID, :PaymentID, :JVAmount, false, false, false)"};
        jvDet_.sql = {
            "INSERT INTO JVDet (JVID, Seq, GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID,",
            "GLAmount) VALUES (:JVID, :Seq, :A0, :A1, :A2, :A3, :GLAmount)"};
        hist_.sql = {
            "INSERT INTO IHist (ItemID, WarehouseID, GLYear, GLPeriod, TransType, TransDate, Quantity,",
            "TransDescription, ARInvoiceID)",
            "VALUES (:ItemID, :WarehouseID, :GLYear, :GLPeriod, :TransType, :TransDate, :Quantity,",
            ":TransDescription, :ARInvoiceID)"};
        payment_.sql = {
            "INSERT INTO ARPmt (PaymentID, ChequeNo, CustomerID, BankID, GLYear, GLPeriod, PaymentDate,",
            "ChequeAmount, PaidBy, Posted, Reconciled)",
            "VALUES (:PaymentID, :ChequeNo, :CustomerID, :BankID, :GLYear, :GLPeriod, :PaymentDate,",
            ":ChequeAmount, :PaidBy, true, false)"};
        application_.sql = {"INSERT INTO ARInvPmt (ARInvoiceID, PaymentID, Seq, PaymentAmount)",
                            "VALUES (:ARInvoiceID, :PaymentID, 1, :PaymentAmount)"};
    }

    void markPosted(const PostableInvoice& inv) {
        mark_.setParam("ExchangeRate", inv.exchangeRate);
        mark_.setParam("ARInvoiceID", inv.id);
        // Any count but 1 means the row is gone or already posted. Throwing here, before the
        // invoice's other rows are written, keeps it from being posted twice.
        if (mark_.execSql() != 1)
            throw engine::EngineError(
                engine::RecordChanged,
                "Invoice " + inv.invoiceNo + " was posted by another job during this run");
    }

    // `unitCosts` runs parallel to the invoice's lines, index by index. An empty entry means that
    // the line keeps its stored cost.
    void unitCosts(const PlannedInvoice& p) {
        for (size_t i = 0; i < p.invoice.lines.size(); ++i) {
            if (!p.unitCosts[i])
                continue;
            unitCost_.setParam("UnitCost", QVariant::fromValue(*p.unitCosts[i]));
            unitCost_.setParam("ARInvoiceID", p.invoice.id);
            unitCost_.setParam("Seq", p.invoice.lines[i].seq);
            unitCost_.execSql();
        }
    }

    // Writes one voucher head and its lines under one new JVID. It serves both the invoice and its
    // payment, and `paymentId` tells them apart: null for the invoice.
    void voucher(const PostableInvoice& inv, const InvoiceVoucher& v, const QString& transType,
                 const QString& text, const QVariant& paymentId) {
        // Numbers are drawn per voucher for the invoice's own period, so an invoice with a payment
        // uses two.
        const ledger::JVNumbers numbers = numbers_.AllocateJVNumber(inv.period);
        jv_.setParam("JVID", numbers.jvid);
        jv_.setParam("GLYear", inv.period.year);
        jv_.setParam("GLPeriod", inv.period.period);
        jv_.setParam("JVNumber", numbers.jvNumber);
        jv_.setParam("TransType", transType);
        jv_.setParam("TransDate", inv.date);
        jv_.setParam("TransDescription", text.left(kVoucherTextSize));
        jv_.setParam("CustomerID", inv.customerId);
        // A voucher points to either its invoice or its payment, not both: a payment voucher
        // leaves ARInvoiceID null and is traced through PaymentID.
        jv_.setParam("ARInvoiceID", paymentId.isNull() ? QVariant(inv.id) : QVariant());
        jv_.setParam("PaymentID", paymentId);
        // The head carries the debit total, not the sum of all lines.
        jv_.setParam("JVAmount", QVariant::fromValue(v.debits));
        jv_.execSql();
        for (const InvoiceVoucherLine& line : v.lines) {
            const ledger::VoucherLine& key = line.account.key;
            jvDet_.setParam("JVID", numbers.jvid);
            jvDet_.setParam("Seq", line.seq);
            jvDet_.setParam("A0", key.glAccountId);
            jvDet_.setParam("A1", key.subAccount1Id);
            jvDet_.setParam("A2", key.subAccount2Id);
            jvDet_.setParam("A3", key.subAccount3Id);
            jvDet_.setParam("GLAmount", QVariant::fromValue(line.amount));
            jvDet_.execSql();
        }
    }

    // Records the quantity with the sign it has on the invoice; the transaction type marks it as a
    // sale. The stock balance is moved separately in postAll() with the opposite sign.
    void sale(const PostableInvoice& inv, const PostableLine& line) {
        hist_.setParam("ItemID", line.itemId);
        hist_.setParam("WarehouseID", inv.warehouseId);
        hist_.setParam("GLYear", inv.period.year);
        hist_.setParam("GLPeriod", inv.period.period);
        hist_.setParam("TransType", kSaleTransType);
        hist_.setParam("TransDate", inv.date);
        hist_.setParam("Quantity", line.quantity);
        hist_.setParam("TransDescription", (_("AR Invoice: ") + inv.invoiceNo).left(kHistoryTextSize));
        hist_.setParam("ARInvoiceID", inv.id);
        hist_.execSql();
    }

    // One id links three records: the payment, its application to the invoice and its voucher. The
    // whole `posAmount` is applied to this single invoice, hence the fixed Seq of 1 in the
    // statement.
    void payment(const PostableInvoice& inv, const InvoiceVoucher& v) {
        const qint64 id = nextPaymentId();
        payment_.setParam("PaymentID", id);
        payment_.setParam("ChequeNo", inv.posReference);
        payment_.setParam("CustomerID", inv.customerId);
        payment_.setParam("BankID", inv.posBankId);
        payment_.setParam("GLYear", inv.period.year);
        payment_.setParam("GLPeriod", inv.period.period);
        payment_.setParam("PaymentDate", inv.date);
        payment_.setParam("ChequeAmount", QVariant::fromValue(inv.posAmount));
        payment_.setParam("PaidBy", inv.posPaidBy);
        payment_.execSql();
        application_.setParam("ARInvoiceID", inv.id);
        application_.setParam("PaymentID", id);
        application_.setParam("PaymentAmount", QVariant::fromValue(inv.posAmount));
        application_.execSql();
        voucher(inv, v, "Pmt", paymentText(inv), id);
    }

  private:
    // Id 0 stands for "no payment" in the ledger's history rows: never handed out.
    qint64 nextPaymentId() {
        // An empty control table gets its first row here; otherwise the existing row is put in
        // edit state. Either way takeId() finds a row it can change.
        if (pmtCtl_.isEmpty()) {
            pmtCtl_.append();
            pmtCtl_.fieldByName("NextPaymentID").setValue(0);
        } else {
            pmtCtl_.first();
            pmtCtl_.edit();
        }
        // If the id cannot be taken or stored, the pending row is cancelled so that the table is
        // not left in edit state, and the error goes on to end the run.
        try {
            const qint64 id = shell::takeId(pmtCtl_, "NextPaymentID", 1);
            pmtCtl_.post();
            return id;
        } catch (...) {
            pmtCtl_.cancel();
            throw;
        }
    }

    ledger::JVNumberAllocator numbers_;
    engine::Table& pmtCtl_;
    engine::Query mark_, unitCost_, jv_, jvDet_, hist_, payment_, application_;
};

}  // namespace

// Takes all the run's tables in one request, each with the message for its own failure. postAll()
// may be called only when this answers true.
bool InvoicePosting::acquire() {
    return takeHolds(
        {jvControl(), lock("ARInv.DAT", _("Unable to lock Invoices table... this table is being updated by another job.")),
         lock("CBalance.DAT", _("Unable to lock Customer Balance table... this table is being updated by another job.")),
         lock("IBalance.DAT", _("Unable to lock Item Balance table... this table is being updated by another job.")),
         {"ARPmtCtl.DAT", _("Unable to open AR Payment Control table exclusively."), true}});
}

int InvoicePosting::postAll(const Progress& progress) {
    // Declared before the transaction and so destroyed after it: the tables stay held until the
    // transaction is over, also when an error ends the run.
    const ReleaseAtEnd releaseAtEnd = startRun();

    // The whole plan is worked out before the transaction opens, so an error in planning leaves
    // nothing to undo.
    const std::vector<PlannedInvoice> plan = planPosting(db_, postableInvoices(db_));
    ledger::PartyBalances balances(db_, "CBalance", "CustomerID");
    inventory::StockBalances stock(db_);

    // One transaction spans all invoices, so one failing invoice stops the run before commit. A
    // table written in the loop or by the two balance objects must be listed here.
    engine::Transaction transaction(db_, {"ARInv", "ARInvDet", "CBalance", "JV", "JVDet", "JVCtl", "IBalance",
                                          "IHist", "ARPmtCtl", "ARPmt", "ARInvPmt"});
    Writer writer(db_, jvCtl(), control("ARPmtCtl.DAT"));
    int posted = 0;
    for (const PlannedInvoice& p : plan) {
        const PostableInvoice& inv = p.invoice;
        // Comes first, so an invoice that has already been posted stops the run before its
        // balance, voucher or stock is touched.
        writer.markPosted(inv);
        // Only the unpaid part is added to what the customer owes: 500.00 with 200.00 paid on the
        // spot adds 300.00. An invoice paid in full leaves the balance alone.
        const engine::Currency owed = inv.amount - inv.posAmount;
        if (owed != engine::Currency())
            balances.add(inv.customerId.toLongLong(), owed);
        writer.voucher(inv, p.voucher, "Inv", _("AR Invoice ") + inv.invoiceNo, QVariant());
        writer.unitCosts(p);
        // Only inventory lines move stock: a sale of 3 takes 3 off the invoice's warehouse, while
        // a line of -3, as on a reversing copy, puts 3 back.
        for (const PostableLine& line : inv.lines)
            if (line.inventory) {
                writer.sale(inv, line);
                stock.add(line.itemId.toLongLong(), inv.warehouseId.toLongLong(), -line.quantity);
            }
        if (p.payment)
            writer.payment(inv, *p.payment);
        ++posted;
        // The callback is optional. The count it gets is of invoices written so far, which are not
        // yet committed.
        if (progress)
            progress(posted, int(plan.size()));
    }
    // Balances are written once, after the loop but before the commit, so they are kept or lost
    // together with the invoices that moved them.
    balances.write();
    stock.write();
    transaction.commit(true);
    return posted;
}

}  // namespace vorlix::receivables
