// AP invoice posting: see APInvoicePosting.h.
#include "payables/invoiceposting/APInvoicePosting.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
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
    std::map<qint64, PostableAPInvoice> byId;
    engine::Query headers(db);
    headers.sql = {
        "SELECT I.APInvoiceID, I.VendorID, I.InvoiceNo, I.InvoiceDate, I.InvoiceAmount, I.GLPeriod,",
        "I.GLYear, I.CurrencyID, C.CurrencyName, C.ExchangeRate, C.APGLAccountID,",
        "C.GainLossExchangeGLAccntID",
        "FROM APInv I LEFT OUTER JOIN Currency C ON C.CurrencyID = I.CurrencyID", "WHERE I.Posted = false"};
    headers.open();
    {
        engine::SequentialRead bulk(headers);
        for (headers.first(); !headers.eof(); headers.next()) {
            PostableAPInvoice i;
            i.id = headers.fieldByName("APInvoiceID").asInteger();
            i.vendorId = headers.fieldByName("VendorID").asInteger();
            i.number = headers.fieldByName("InvoiceNo").asString();
            i.date = headers.fieldByName("InvoiceDate").asDate();
            i.amount = headers.fieldByName("InvoiceAmount").asCurrency();
            i.period = {int(headers.fieldByName("GLYear").asInteger()),
                        int(headers.fieldByName("GLPeriod").asInteger())};
            i.currency.id = headers.fieldByName("CurrencyID").value();
            i.currency.name = headers.fieldByName("CurrencyName").asString();
            i.currency.exchangeRate = headers.fieldByName("ExchangeRate").asFloat();
            i.currency.apAccountId = headers.fieldByName("APGLAccountID").value();
            i.currency.gainLossAccountId = headers.fieldByName("GainLossExchangeGLAccntID").value();
            byId.insert_or_assign(i.id, std::move(i));
        }
    }
    engine::Query lines(db);
    lines.sql = {
        "SELECT D.APInvoiceID, D.Seq, D.GLAccountID, D.SubAccount1ID, D.SubAccount2ID, D.SubAccount3ID,",
        "D.GLAmount FROM APInvDet D INNER JOIN APInv I ON I.APInvoiceID = D.APInvoiceID",
        "WHERE I.Posted = false"};
    lines.open();
    std::unordered_map<qint64, std::map<int, ledger::VoucherLine>> bySeq;
    {
        engine::SequentialRead bulk(lines);
        for (lines.first(); !lines.eof(); lines.next()) {
            ledger::VoucherLine l;
            l.glAccountId = lines.fieldByName("GLAccountID").value();
            l.subAccount1Id = lines.fieldByName("SubAccount1ID").value();
            l.subAccount2Id = lines.fieldByName("SubAccount2ID").value();
            l.subAccount3Id = lines.fieldByName("SubAccount3ID").value();
            l.amount = lines.fieldByName("GLAmount").asCurrency();
            bySeq[lines.fieldByName("APInvoiceID").asInteger()].insert_or_assign(
                int(lines.fieldByName("Seq").asInteger()), std::move(l));
        }
    }
    std::vector<PostableAPInvoice> invoices;
    invoices.reserve(byId.size());
    for (auto& [id, invoice] : byId) {
        const auto found = bySeq.find(id);
        if (found != bySeq.end())
            for (auto& [seq, line] : found->second)
                invoice.lines.push_back({seq, std::move(line)});
        invoices.push_back(std::move(invoice));
    }
    return invoices;
}

class Marker {
  public:
    explicit Marker(engine::Database& db) : mark_(db) {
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

int APInvoicePosting::unpostedCount(engine::Database& db) {
    engine::Query q(db);
    q.sql = {"SELECT COUNT(*) AS Unposted FROM APInv", "WHERE Posted = false"};
    q.open();
    return int(q.fieldByName("Unposted").asInteger());
}

bool APInvoicePosting::acquire() {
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
    const ReleaseAtEnd releaseAtEnd = startRun();

    const std::vector<PostableAPInvoice> invoices = unpostedInvoices(db_);
    if (const QString refusal = missingCurrencyAccounts(invoices); !refusal.isEmpty())
        throw std::runtime_error(refusal.toStdString());

    engine::Transaction transaction(db_, {"APInv", "VBalance", "JV", "JVDet", "JVCtl"});
    Marker marker(db_);
    ledger::PartyBalances balances(db_, "VBalance", "VendorID");
    ledger::UnpostedVoucherWriter vouchers(db_, jvCtl());
    int posted = 0;
    for (const PostableAPInvoice& invoice : invoices) {
        marker.markPosted(invoice.id);
        balances.add(invoice.vendorId, invoice.amount);
        vouchers.write(apInvoiceVoucherHeader(invoice), apInvoiceVoucherLines(invoice));
        ++posted;
        if (progress)
            progress(posted, int(invoices.size()));
    }
    vouchers.flush();
    balances.write();
    transaction.commit(true);
    return posted;
}

}  // namespace vorlix::payables
