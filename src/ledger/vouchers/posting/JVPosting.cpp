// Journal voucher posting: see JVPosting.h.
#include "ledger/vouchers/posting/JVPosting.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "ledger/vouchers/posting/LedgerWriter.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

namespace vorlix::ledger {

namespace {

constexpr int kDescriptionSize = 60;

// Vouchers marked posted per statement.
constexpr int kMarkBatch = 64;

// The reads below page through their results, and a voucher saved meanwhile
// by another workstation (a lower JVID committed after a higher one) shifts
// the rows under the pages: a row can come twice. Keyed by JVID, and lines by
// JVID and Seq, each counts once. Nothing is deleted from under them: the JV
// table lock keeps every saved voucher as it is until the run ends.

// The vouchers not yet posted at this moment, read whole before the first write
// changes the set the query pages over.
std::vector<Voucher> unpostedVouchers(engine::Database& db) {
    engine::Query q(db);
    q.sql = {"SELECT * FROM JV", "WHERE Posted = false", "ORDER BY JVID"};
    q.open();
    engine::SequentialRead bulk(q);
    std::map<qint64, Voucher> byId;
    for (q.first(); !q.eof(); q.next()) {
        Voucher v = Voucher::read(q);
        byId.insert_or_assign(v.jvid, std::move(v));
    }
    std::vector<Voucher> vouchers;
    vouchers.reserve(byId.size());
    for (auto& [id, v] : byId)
        vouchers.push_back(std::move(v));
    return vouchers;
}

// The lines of those vouchers by JVID, in one read, in Seq order.
std::unordered_map<qint64, std::vector<VoucherLine>> unpostedLines(engine::Database& db) {
    engine::Query q(db);
    q.sql = {"SELECT D.JVID, D.Seq, D.GLAccountID, D.SubAccount1ID, D.SubAccount2ID, D.SubAccount3ID, D.GLAmount,",
             "D.LineDescription FROM JVDet D INNER JOIN JV J ON J.JVID = D.JVID", "WHERE J.Posted = false",
             "ORDER BY D.JVID, D.Seq"};
    q.open();
    engine::SequentialRead bulk(q);
    std::unordered_map<qint64, std::map<qint64, VoucherLine>> bySeq;
    for (q.first(); !q.eof(); q.next())
        bySeq[q.fieldByName("JVID").asInteger()].insert_or_assign(q.fieldByName("Seq").asInteger(),
                                                                 VoucherLine::read(q));
    std::unordered_map<qint64, std::vector<VoucherLine>> lines;
    for (auto& [jvid, seqs] : bySeq) {
        std::vector<VoucherLine>& voucherLines = lines[jvid];
        for (auto& [seq, line] : seqs)
            voucherLines.push_back(std::move(line));
    }
    return lines;
}

// Marks vouchers [first, last) posted in one statement, the list padded with its
// last id so that every batch shares one statement text. Only a voucher still
// unposted is marked: should another job have posted one since the list was
// read, the run is refused (and rolled back) rather than posting it twice.
void markPosted(engine::Query& mark, const std::vector<Voucher>& vouchers, size_t first, size_t last) {
    for (int i = 0; i < kMarkBatch; ++i)
        mark.setParam(QString("JVID%1").arg(i), vouchers[std::min(first + size_t(i), last - 1)].jvid);
    if (mark.execSql() != qint64(last - first))
        throw engine::EngineError(engine::RecordChanged, "Vouchers were posted by another job during this run");
}

}  // namespace

JVPosting::JVPosting(engine::Database& db) : db_(db) {}

JVPosting::~JVPosting() {
    unlockTables();
}

int JVPosting::unpostedCount(engine::Database& db) {
    engine::Query q(db);
    q.sql = {"SELECT COUNT(*) AS Unposted FROM JV", "WHERE Posted = false"};
    q.open();
    return int(q.fieldByName("Unposted").asInteger());
}

bool JVPosting::lockTables() {
    try {
        jvLock_ = std::make_unique<TableLockHold>(
            db_, "JV.DAT", _("Unable to lock JVs table... this table is being updated by another job."));
        glActualLock_ = std::make_unique<TableLockHold>(
            db_, "GLActual.DAT",
            _("Unable to lock GL Actual table... this table is being updated by another job."));
        return true;
    } catch (const engine::EngineError& e) {
        unlockTables();
        ui::dialogs().error(ui::errorMessage(e));
        return false;
    }
}

void JVPosting::unlockTables() {
    glActualLock_.reset();
    jvLock_.reset();
}

QString JVPosting::historyDescription(const QString& voucherText, const QString& lineText) {
    const QString text = lineText.isEmpty() ? voucherText : voucherText + ' ' + lineText;
    return text.left(kDescriptionSize);
}

int JVPosting::postAll(const Progress& progress) {
    if (!tablesLocked())
        throw engine::EngineError(engine::InvalidState, "Posting needs the JV and GL Actual tables locked");
    // The locks go after the transaction has committed or rolled back.
    const std::unique_ptr<TableLockHold> glActualLock = std::move(glActualLock_), jvLock = std::move(jvLock_);
    const std::vector<Voucher> vouchers = unpostedVouchers(db_);

    const auto lines = unpostedLines(db_);
    engine::Query mark(db_);
    QStringList ids;
    for (int i = 0; i < kMarkBatch; ++i)
        ids << QString(":JVID%1").arg(i);
    mark.sql = {"UPDATE JV SET Posted = true", "WHERE Posted = false AND JVID IN (" + ids.join(", ") + ")"};
    LedgerWriter ledger(db_);

    engine::Transaction tx(db_, {"JV", "GLActual", "GLHist"});
    const std::vector<VoucherLine> none;
    int posted = 0;
    for (size_t i = 0; i < vouchers.size(); ++i) {
        if (i % kMarkBatch == 0)
            markPosted(mark, vouchers, i, std::min(i + kMarkBatch, vouchers.size()));
        const Voucher& v = vouchers[i];
        const auto found = lines.find(v.jvid);
        const std::vector<VoucherLine>& voucherLines = found == lines.end() ? none : found->second;
        const FiscalPeriod reversal = nextPeriod(v.period);
        for (const VoucherLine& line : voucherLines) {
            const QString text = historyDescription(v.description, line.description);
            ledger.appendHistory(v, line, v.period, v.transType, line.amount, text, v.jvid);
            if (v.autoReverse)
                ledger.appendHistory(v, line, reversal, "JVR", -line.amount, text, v.jvid);
        }
        for (const VoucherLine& line : voucherLines) {
            ledger.addToBucket(line, v.period, line.amount);
            if (v.autoReverse)
                ledger.addToBucket(line, reversal, -line.amount);
        }
        ++posted;
        if (progress)
            progress(posted, int(vouchers.size()));
    }
    ledger.write();
    tx.commit(true);
    return posted;
}

}  // namespace vorlix::ledger
