// AP invoice posting: see APInvoicePosting.h.
#include "payables/invoiceposting/APInvoicePosting.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "engine/Transaction.h"
#include "ledger/common/PartyBalances.h"
#include "ledger/vouchers/posting/JVNumberAllocator.h"
#include "payables/invoiceposting/APInvoiceVoucher.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <map>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace vorlix::payables {

namespace {

// The unposted invoices with their currencies and lines, read whole before the
// first write. Read in pages, a row may come twice when another workstation
// saves meanwhile: keyed by id, and lines by id and Seq, each counts once.
std::vector<PostableAPInvoice> unpostedInvoices(engine::Database& db) {
    // The query has no ORDER BY; this ordered map is what puts the invoices in ascending id order,
    // and postAll's posting order rests on it.
    std::map<qint64, PostableAPInvoice> byId;
    engine::Query headers(db);
    // The outer join keeps an invoice whose currency row does not exist. It then reaches the
    // account check with null currency fields instead of dropping out of the run unnoticed.
    headers.sql = {
        "SELECT I.APInvoiceID, I.VendorID, I.InvoiceNo, I.InvoiceDate, I.InvoiceAmount, I.GLPeriod,",
        "I.GLYear, I.CurrencyID, C.CurrencyName, C.ExchangeRate, C.APGLAccountID,",
        "C.GainLossExchangeGLAccntID",
        "FROM APInv I LEFT OUTER JOIN Currency C ON C.CurrencyID = I.CurrencyID", "WHERE I.Posted = false"};
    headers.open();
    {
        // Each field found once: by name for every row, finding costs more than reading.
        const auto field = [&headers](const char* name) -> const engine::Field& {
            return headers.fieldByName(name);
        };
        const engine::Field &id = field("APInvoiceID"), &vendor = field("VendorID"),
                            &number = field("InvoiceNo"), &date = field("InvoiceDate"),
                            &amount = field("InvoiceAmount"), &year = field("GLYear"),
                            &period = field("GLPeriod"), &currency = field("CurrencyID"),
                            &currencyName = field("CurrencyName"), &rate = field("ExchangeRate"),
                            &apAccount = field("APGLAccountID"),
                            &gainLossAccount = field("GainLossExchangeGLAccntID");
        // The block ends the sequential read and the field references together, before the second
        // query is opened.
        engine::SequentialRead bulk(headers);
        for (headers.first(); !headers.eof(); headers.next()) {
            PostableAPInvoice i;
            i.id = id.asInteger();
            i.vendorId = vendor.asInteger();
            i.number = number.asString();
            i.date = date.asDate();
            i.amount = amount.asCurrency();
            // The year goes first, then the period. Both are plain ints, so swapping them would
            // still compile.
            i.period = {int(year.asInteger()), int(period.asInteger())};
            // The currency and account ids are taken with value(), not asInteger(), so an absent
            // one is not turned into a number here.
            i.currency.id = currency.value();
            i.currency.name = currencyName.asString();
            i.currency.exchangeRate = rate.asFloat();
            i.currency.apAccountId = apAccount.value();
            i.currency.gainLossAccountId = gainLossAccount.value();
            byId.insert_or_assign(i.id, std::move(i));
        }
    }
    // This is a second read, made after the invoices. Lines of an invoice that the first read did
    // not return are dropped, because the assembly below goes through byId.
    engine::Query lines(db);
    lines.sql = {
        "SELECT D.APInvoiceID, D.Seq, D.GLAccountID, D.SubAccount1ID, D.SubAccount2ID, D.SubAccount3ID,",
        "D.GLAmount FROM APInvDet D INNER JOIN APInv I ON I.APInvoiceID = D.APInvoiceID",
        "WHERE I.Posted = false"};
    lines.open();
    std::unordered_map<qint64, std::map<int, ledger::VoucherLine>> bySeq;
    {
        const auto field = [&lines](const char* name) -> const engine::Field& {
            return lines.fieldByName(name);
        };
        const engine::Field &invoice = field("APInvoiceID"), &seq = field("Seq"),
                            &account = field("GLAccountID"), &sub1 = field("SubAccount1ID"),
                            &sub2 = field("SubAccount2ID"), &sub3 = field("SubAccount3ID"),
                            &amount = field("GLAmount");
        engine::SequentialRead bulk(lines);
        for (lines.first(); !lines.eof(); lines.next()) {
            ledger::VoucherLine l;
            l.glAccountId = account.value();
            l.subAccount1Id = sub1.value();
            l.subAccount2Id = sub2.value();
            l.subAccount3Id = sub3.value();
            l.amount = amount.asCurrency();
            bySeq[invoice.asInteger()].insert_or_assign(int(seq.asInteger()), std::move(l));
        }
    }
    std::vector<PostableAPInvoice> invoices;
    invoices.reserve(byId.size());
    // An invoice without lines is still returned, with an empty list. Invoices and lines are moved
    // out, so neither map may be read for them afterwards.
    for (auto& [id, invoice] : byId) {
        const auto found = bySeq.find(id);
        if (found != bySeq.end())
            for (auto& [seq, line] : found->second)
                invoice.lines.push_back({seq, std::move(line)});
        invoices.push_back(std::move(invoice));
    }
    return invoices;
}

// Keeps one UPDATE for the whole run and changes only its parameter from invoice to invoice. It
// does its work inside the transaction that postAll has open.
class Marker {
  public:
    explicit Marker(engine::Database& db) : mark_(db) {
        // The condition on Posted makes the row count the test: 1 when this run has just marked
        // the invoice, 0 when it was already posted or no longer exists.
        mark_.sql = {"UPDATE APInv SET Posted = true", "WHERE APInvoiceID = :APInvoiceID AND Posted = false"};
    }
    // Only an invoice still unposted is marked: should another job have posted
    // one since the read, the run is refused rather than posting it twice.
    void markPosted(qint64 id) {
        mark_.setParam("APInvoiceID", id);
        if (mark_.execSql() != 1)
            throw engine::EngineError(
                engine::RecordChanged,
                "AP invoice " + QString::number(id) + " was posted by another job during this run");
    }

  private:
    engine::Query mark_;
};

}  // namespace

// A COUNT without grouping gives exactly one row even when nothing is unposted, so the field is
// read without testing for an empty result. The answer holds for this moment only; postAll reads
// the invoices again.
int APInvoicePosting::unpostedCount(engine::Database& db) {
    engine::Query q(db);
    q.sql = {"SELECT COUNT(*) AS Unposted FROM APInv", "WHERE Posted = false"};
    q.open();
    return int(q.fieldByName("Unposted").asInteger());
}

bool APInvoicePosting::acquire() {
    // The accounts are checked before any hold is taken, so a refused run never makes other
    // workstations wait. The catch covers this reading alone; takeHolds lies outside it.
    try {
        const QString refusal = missingCurrencyAccounts(unpostedInvoices(db_));
        if (!refusal.isEmpty()) {
            ui::dialogs().error(refusal);
            return false;
        }
    } catch (const engine::EngineError& e) {
        ui::dialogs().error(ui::errorMessage(e));
        return false;
    }
    return takeHolds({jvControl(),
                      lock("APInv.DAT", _("Unable to lock Invoices table... this table is being updated by another job.")),
                      lock("VBalance.DAT",
                           _("Unable to lock Vendor Balance table... this table is being updated by another job."))});
}

int APInvoicePosting::postAll(const Progress& progress) {
    // Declared first and so destroyed last: the holds are let go only after the transaction below
    // has been committed or rolled back. Moving it down would let other jobs in too early.
    const ReleaseAtEnd releaseAtEnd = startRun();

    // Read afresh, because invoices and currencies may have changed between the check in acquire()
    // and the moment the holds were obtained. What was checked there is not reused.
    const std::vector<PostableAPInvoice> invoices = unpostedInvoices(db_);
    // Thrown before the transaction is opened, so there is nothing to roll back.
    if (const QString refusal = missingCurrencyAccounts(invoices); !refusal.isEmpty())
        throw std::runtime_error(refusal.toStdString());

    // Leaving the function by an exception before the commit undoes all the writes. A table newly
    // written by this run has to be added to the list.
    engine::Transaction transaction(db_, {"APInv", "VBalance", "JV", "JVDet", "JVCtl"});
    Marker marker(db_);
    ledger::PartyBalances balances(db_, "VBalance", "VendorID");
    ledger::UnpostedVoucherWriter vouchers(db_, jvCtl());
    int posted = 0;
    for (const PostableAPInvoice& invoice : invoices) {
        // Marking comes first: if the invoice is no longer unposted this throws before its amount
        // is added or its voucher written.
        marker.markPosted(invoice.id);
        balances.add(invoice.vendorId, invoice.amount);
        vouchers.write(apInvoiceVoucherHeader(invoice), apInvoiceVoucherLines(invoice));
        ++posted;
        // Told before the commit, so the figures are provisional: with three invoices it hears 1
        // of 3, 2 of 3, 3 of 3, and a later error still undoes them all. An exception from the
        // callback also rolls the run back.
        if (progress)
            progress(posted, int(invoices.size()));
    }
    // Both writers must finish before the commit; anything they wrote after it would fall outside
    // the transaction. With no unposted invoices the loop is skipped and the answer is 0.
    vouchers.flush();
    balances.write();
    transaction.commit(true);
    return posted;
}

}  // namespace vorlix::payables
