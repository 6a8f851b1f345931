// The AutoCreate batch: see APPaymentBatch.h.
#include "payables/payments/APPaymentBatch.h"

#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "shell/masters/ControlTable.h"
#include "ui/language/Translate.h"

#include <unordered_map>
#include <vector>

namespace vorlix::payables {

using engine::Currency;

namespace {

constexpr int kVendorLine = 3;  // the line limiting the selection to one vendor
constexpr int kPaidByCheque = 2;

// One invoice of a payment, with the amount left after any discount that lineAmount allowed.
struct BatchLine {
    qint64 invoiceId = 0;
    Currency amount;
};

// One payment to one vendor. `amount` is the running sum of its lines and must be kept equal to
// them, as both are written to the database separately.
struct BatchPayment {
    qint64 vendorId = 0;
    Currency amount;
    std::vector<BatchLine> lines;
};

// The selected invoices grouped per vendor in selection order; those netting below zero are left out.
std::vector<BatchPayment> paymentsOf(engine::Query& selection, const QDate& chequeDate, int* selected) {
    std::vector<BatchPayment> payments;
    // Maps a vendor to a position in `payments`, not to a pointer, because push_back can move the
    // elements. The positions hold only until erase_if below.
    std::unordered_map<qint64, size_t> at;
    engine::SequentialRead bulk(selection);
    for (selection.first(); !selection.eof(); selection.next()) {
        // Counts every invoice found, including those whose payment is dropped later. This lets
        // the caller tell "nothing due" from "nothing to pay".
        ++*selected;
        const qint64 vendor = selection.fieldByName("VendorID").asInteger();
        auto found = at.find(vendor);
        if (found == at.end()) {
            // The size before push_back is the position the new payment is about to take, so the
            // map entry has to be made first.
            found = at.emplace(vendor, payments.size()).first;
            payments.push_back({vendor, {}, {}});
        }
        BatchPayment& payment = payments[found->second];
        const Currency amount = APPaymentBatch::lineAmount(
            selection.fieldByName("Owing").asCurrency(), selection.fieldByName("DiscountAmount").asCurrency(),
            selection.fieldByName("DiscountDate").asDate(),
            selection.fieldByName("DiscountTaken").asBoolean(), chequeDate);
        payment.lines.push_back({selection.fieldByName("APInvoiceID").asInteger(), amount});
        payment.amount += amount;
    }
    // Must wait until all rows are added, since a later invoice can lift a negative sum. Invoices
    // of 100 and -150 net to -50 and are dropped; 100 and -100 net to 0 and still make a payment
    // with both lines.
    std::erase_if(payments, [](const BatchPayment& p) { return p.amount < Currency(); });
    return payments;
}

// Holds one insert statement for payments and one for their lines, reused with new parameters for
// each row. It keeps a reference to the input, which must outlive it.
class Writer {
  public:
    Writer(engine::Database& db, const APPaymentBatchInput& input) : input_(input), payment_(db), line_(db) {
        payment_.sql = {
            "INSERT INTO APCheq (ChequeID, VendorID, BankID, GLYear, GLPeriod, ChequeDate, ChequeAmount,",
            "Reconciled, Posted, Void, PaidBy)",
            "VALUES (:ChequeID, :VendorID, :BankID, :GLYear, :GLPeriod, :ChequeDate, :ChequeAmount,",
            "false, false, false, :PaidBy)"};
        line_.sql = {"INSERT INTO APInvChq (APInvoiceID, ChequeID, Seq, PaymentAmount)",
                     "VALUES (:APInvoiceID, :ChequeID, :Seq, :PaymentAmount)"};
    }

    void write(qint64 id, const BatchPayment& p) {
        payment_.setParam("ChequeID", id);
        payment_.setParam("VendorID", p.vendorId);
        payment_.setParam("BankID", input_.bankId);
        payment_.setParam("GLYear", input_.period.year);
        payment_.setParam("GLPeriod", input_.period.period);
        payment_.setParam("ChequeDate", input_.chequeDate);
        payment_.setParam("ChequeAmount", QVariant::fromValue(p.amount));
        payment_.setParam("PaidBy", kPaidByCheque);
        payment_.execSql();
        int seq = 0;
        for (const BatchLine& line : p.lines) {
            line_.setParam("APInvoiceID", line.invoiceId);
            line_.setParam("ChequeID", id);
            // Numbering starts again at 1 for each payment and follows the selection order.
            line_.setParam("Seq", ++seq);
            line_.setParam("PaymentAmount", QVariant::fromValue(line.amount));
            line_.execSql();
        }
    }

  private:
    const APPaymentBatchInput& input_;
    engine::Query payment_, line_;
};

}  // namespace

APPaymentBatch::APPaymentBatch(engine::Database& db) : db_(db) {}

QStringList APPaymentBatch::selectionSql(bool oneVendor) {
    // Credits with a negative Owing are selected too and reduce the vendor's payment. A vendor
    // with any unposted payment is left out entirely; as Writer inserts its payments unposted, a
    // second batch skips the vendors of the first until those are posted. The sort order also
    // decides the order in which payment ids are given out.
    return {
        "SELECT I.*, V.VendorNo, V.VendorName, V.VendorID, V.CurrencyID FROM APInv I",
        "INNER JOIN Vendor V ON I.VendorID = V.VendorID",
        "WHERE (I.Owing <> 0) and (I.Posted = true) and (I.DueDate<=:DueDate) and (V.CurrencyID=:CurrencyID)",
        oneVendor ? "and (V.VendorID=:VendorID)" : "",
        // A void cheque number has no vendor: a Null in the list would leave every vendor out.
        "and (V.VendorID NOT IN (SELECT VendorID FROM APCheq WHERE Posted = false and VendorID Is Not Null))",
        "ORDER BY V.VendorName, V.VendorNo, I.InvoiceNo"};
}

Currency APPaymentBatch::lineAmount(Currency owing, Currency discount, const QDate& discountDate,
                                    bool discountTaken, const QDate& chequeDate) {
    // The discount date itself still counts. For 100 owing, a discount of 2 and a discount date on
    // the 10th, a cheque dated the 10th pays 98 and one dated the 11th pays 100.
    if (discountDate.isValid() && discountDate >= chequeDate && !discountTaken)
        return owing - discount;
    return owing;
}

APPaymentBatch::Outcome APPaymentBatch::run(const APPaymentBatchInput& input, const Progress& progress) {
    Outcome outcome;
    engine::Query selection(db_);
    // The same flag decides whether the SQL contains :VendorID and whether the parameter is set
    // below; the two must agree.
    const bool oneVendor = input.vendorId >= 1;
    selection.sql = selectionSql(oneVendor);
    selection.setParam("DueDate", input.dueDate);
    selection.setParam("CurrencyID", input.currencyId);
    if (oneVendor)
        selection.setParam("VendorID", input.vendorId);
    selection.open();
    // The invoices are read and grouped before the control table is requested, so a run with
    // nothing to pay returns without touching it.
    const std::vector<BatchPayment> payments = paymentsOf(selection, input.chequeDate, &outcome.selected);
    selection.close();
    if (payments.empty())
        return outcome;

    const shell::ControlTableAccess access{"APChqCtl.DAT", 1, std::chrono::milliseconds(1),
                                           _("Unable to open AP Cheque Control table exclusively.")};
    int written = 0;
    // Counts the lines of the remaining payments only, the same unit as `written`, so the progress
    // ends exactly at the total.
    int total = 0;
    for (const BatchPayment& p : payments)
        total += int(p.lines.size());
    const bool held = shell::takeFromControlTable(db_, access, [&](engine::Table& row) {
        // The counter is written with the payments, so that they stand or fall together.
        engine::Transaction transaction(db_, {"APChqCtl", "APCheq", "APInvChq"});
        Writer writer(db_, input);
        for (const BatchPayment& p : payments) {
            // An id of 0 reads as "no id" everywhere else: the first one is 1.
            writer.write(shell::takeId(row, "NextChequeID", 1), p);
            // Progress moves once per payment: payments of 2, 1 and 4 lines report 2, 3 and 7 of
            // 7.
            written += int(p.lines.size());
            if (progress)
                progress(written, total);
        }
        // The raised NextChequeID must be posted before the commit to be part of the same
        // transaction.
        row.post();
        transaction.commit(true);
    });
    outcome.cancelled = !held;
    // Without the control table nothing was written, so no payment is counted even though
    // `selected` keeps its number.
    outcome.created = held ? int(payments.size()) : 0;
    return outcome;
}

}  // namespace vorlix::payables
