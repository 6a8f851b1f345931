// Adjustment posting: see AdjustmentPosting.h.
#include "inventory/adjustments/AdjustmentPosting.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "inventory/adjustments/AdjustmentVoucher.h"
#include "inventory/common/StockBalances.h"
#include "ledger/common/FiscalPeriods.h"
#include "ledger/vouchers/posting/JVNumberAllocator.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QDate>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace vorlix::inventory {

namespace {

// Goes into every IHist row written here, for transfers as well as plain adjustments.
constexpr int kAdjustTransType = 1;
// Longest voucher text in characters, with the translated prefix counted in.
constexpr int kVoucherTextSize = 60;

// One adjustment as held in memory during a run. The warehouse stays a QVariant so that history
// receives the value exactly as it was read, while the balances use it as a number.
struct Adjustment {
    qint64 id = 0;
    ledger::FiscalPeriod period;
    QDate date;
    QString description;
    QVariant warehouseId;
    qint64 fromWarehouseId = 0;  // 0: a plain adjustment
    std::vector<AdjustmentLine> lines;
};

// The prefix selects one of the item's two account sets: "COGS" reads COGSGLAccountID and
// COGSSubAccount1ID to COGSSubAccount3ID. The order, main account first, is the one the voucher
// lines are later written in.
AccountKey accountKey(const engine::Dataset& q, const QString& prefix) {
    return {q.fieldByName(prefix + "GLAccountID").value(), q.fieldByName(prefix + "SubAccount1ID").value(),
            q.fieldByName(prefix + "SubAccount2ID").value(), q.fieldByName(prefix + "SubAccount3ID").value()};
}

// The unposted adjustments with their lines, read whole before the first write.
std::vector<Adjustment> unpostedAdjustments(engine::Database& db) {
    std::vector<Adjustment> adjustments;
    // Maps an adjustment's id to its index in the vector. Pointers would not do, since the vector
    // may move its elements as it grows.
    std::unordered_map<qint64, size_t> at;
    engine::Query headers(db);
    headers.sql = {
        "SELECT AdjustmentID, GLYear, GLPeriod, AdjDate, AdjDescription, WarehouseID, FromWarehouseID",
        "FROM IAdjust WHERE Posted = false ORDER BY AdjustmentID"};
    headers.open();
    {
        // The block ends the sequential read of the headers before the query for the lines is
        // opened.
        engine::SequentialRead bulk(headers);
        for (headers.first(); !headers.eof(); headers.next()) {
            Adjustment a;
            a.id = headers.fieldByName("AdjustmentID").asInteger();
            a.period = {int(headers.fieldByName("GLYear").asInteger()),
                        int(headers.fieldByName("GLPeriod").asInteger())};
            a.date = headers.fieldByName("AdjDate").asDate();
            a.description = headers.fieldByName("AdjDescription").asString();
            a.warehouseId = headers.fieldByName("WarehouseID").value();
            a.fromWarehouseId = headers.fieldByName("FromWarehouseID").asInteger();
            // The current size is the index the new element is about to take, so this must come
            // before push_back: the first adjustment gets 0, the second 1.
            at.emplace(a.id, adjustments.size());
            adjustments.push_back(std::move(a));
        }
    }
    engine::Query lines(db);
    // The outer joins keep a line even when its item or item type is gone. With an inner join such
    // a line would vanish here and its adjustment would be posted without it, unseen by
    // refuseMissingItems.
    lines.sql = {
        "SELECT D.AdjustmentID, D.Seq, D.ItemID, D.Quantity, I.ItemID AS FoundItemID, I.WgtAvgCost,",
        "I.StandardCost, I.COGSGLAccountID, I.COGSSubAccount1ID, I.COGSSubAccount2ID, I.COGSSubAccount3ID,",
        "I.InventoryGLAccountID, I.InventorySubAccount1ID, I.InventorySubAccount2ID,",
        "I.InventorySubAccount3ID, T.CostingMethod",
        "FROM IAdjDet D INNER JOIN IAdjust A ON A.AdjustmentID = D.AdjustmentID",
        "LEFT OUTER JOIN Item I ON I.ItemID = D.ItemID",
        "LEFT OUTER JOIN ItemType T ON T.ItemTypeID = I.ItemTypeID",
        "WHERE A.Posted = false ORDER BY D.AdjustmentID, D.Seq"};
    lines.open();
    engine::SequentialRead bulk(lines);
    for (lines.first(); !lines.eof(); lines.next()) {
        const auto found = at.find(lines.fieldByName("AdjustmentID").asInteger());
        if (found == at.end())
            continue;  // saved after the headers were read: it waits for the next run
        AdjustmentLine line;
        line.itemId = lines.fieldByName("ItemID").value();
        line.quantity = lines.fieldByName("Quantity").asFloat();
        // D.ItemID is filled even for a deleted item; only the id taken from Item itself tells
        // whether the join found one.
        line.itemFound = !lines.fieldByName("FoundItemID").isNull();
        line.costingMethod = int(lines.fieldByName("CostingMethod").asInteger());
        line.wgtAvgCost = lines.fieldByName("WgtAvgCost").asCurrency();
        line.standardCost = lines.fieldByName("StandardCost").asCurrency();
        line.cogs = accountKey(lines, "COGS");
        line.inventory = accountKey(lines, "Inventory");
        adjustments[found->second].lines.push_back(std::move(line));
    }
    return adjustments;
}

// A line whose item is gone would move stock of nothing: the run is refused before it starts.
void refuseMissingItems(const std::vector<Adjustment>& adjustments) {
    for (const Adjustment& a : adjustments)
        for (const AdjustmentLine& line : a.lines)
            if (!line.itemFound)
                throw std::runtime_error(
                    (_("Adjustment '%1' has a line whose item no longer exists.").arg(a.description) + "\n" +
                     _("Nothing has been posted."))
                        .toStdString());
}

// Holds the statements of a run, set up once and executed again with new parameters for each
// adjustment or line. It neither begins nor commits anything: postAll creates it after the
// transaction and commits once all rows are written.
class Writer {
  public:
    Writer(engine::Database& db, engine::Table& jvCtl)
        : numbers_(db, jvCtl), mark_(db), hist_(db), jv_(db), jvDet_(db) {
        mark_.sql = {
            "UPDATE IAdjust SET Posted = true WHERE AdjustmentID = :AdjustmentID AND Posted = false"};
        hist_.sql = {
            "INSERT INTO IHist (ItemID, WarehouseID, GLYear, GLPeriod, TransType, TransDate, Quantity,",
            "TransDescription, AdjustmentID)",
            "VALUES (:ItemID, :WarehouseID, :GLYear, :GLPeriod, :TransType, :TransDate, :Quantity,",
            ":TransDescription, :AdjustmentID)"};
        // The voucher is created with Posted false, so this run only puts it into JV and leaves
        // its own posting for later.
        jv_.sql = {
            "INSERT INTO JV (JVID, GLYear, GLPeriod, JVNumber, Source, TransType, TransDate, "
            "TransDescription,",
            "AdjustmentID, JVAmount, Posted, AutoReverse, Recurring)",
            "VALUES (:JVID, :GLYear, :GLPeriod, :JVNumber, 'IN', 'Adj', :TransDate, :TransDescription,",
            ":AdjustmentID, :JVAmount, false, false, false)"};
        jvDet_.sql = {
            "INSERT INTO JVDet (JVID, Seq, GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, "
            "GLAmount)",
            "VALUES (:JVID, :Seq, :A0, :A1, :A2, :A3, :GLAmount)"};
    }

    // The update touches a row only while it is still unposted, so a count other than 1 means the
    // adjustment has changed since it was read. The exception then leaves postAll before its
    // commit.
    void markPosted(const Adjustment& a) {
        mark_.setParam("AdjustmentID", a.id);
        if (mark_.execSql() != 1)
            throw engine::EngineError(
                engine::RecordChanged,
                "Adjustment " + QString::number(a.id) + " was posted by another job during this run");
    }

    // Warehouse and quantity are passed apart from the line because a transfer records the same
    // line twice, with different warehouses and opposite signs.
    void history(const Adjustment& a, const AdjustmentLine& line, const QVariant& warehouse,
                 double quantity) {
        hist_.setParam("ItemID", line.itemId);
        hist_.setParam("WarehouseID", warehouse);
        hist_.setParam("GLYear", a.period.year);
        hist_.setParam("GLPeriod", a.period.period);
        hist_.setParam("TransType", kAdjustTransType);
        hist_.setParam("TransDate", a.date);
        hist_.setParam("Quantity", quantity);
        hist_.setParam("TransDescription", a.description);
        hist_.setParam("AdjustmentID", a.id);
        hist_.execSql();
    }

    // The voucher's lines and total are worked out before a number is allocated, so a failure
    // there uses up no number. The JVID then ties the header to its detail rows.
    void voucher(const Adjustment& a) {
        const AdjustmentVoucher v = adjustmentVoucher(a.lines);
        const ledger::JVNumbers numbers = numbers_.AllocateJVNumber(a.period);
        jv_.setParam("JVID", numbers.jvid);
        jv_.setParam("GLYear", a.period.year);
        jv_.setParam("GLPeriod", a.period.period);
        jv_.setParam("JVNumber", numbers.jvNumber);
        jv_.setParam("TransDate", a.date);
        // The cut is made after the prefix is added: the untranslated "Inventory: " takes 11
        // characters, which leaves 49 for the description.
        jv_.setParam("TransDescription", (_("Inventory: ") + a.description).left(kVoucherTextSize));
        jv_.setParam("AdjustmentID", a.id);
        jv_.setParam("JVAmount", QVariant::fromValue(v.total));
        jv_.execSql();
        for (const AdjustmentVoucherLine& line : v.lines) {
            jvDet_.setParam("JVID", numbers.jvid);
            jvDet_.setParam("Seq", line.seq);
            // A0 is the main account and A1 to A3 are the subaccounts, the same order as in
            // accountKey.
            for (int i = 0; i < 4; ++i)
                jvDet_.setParam(QString("A%1").arg(i), line.account[size_t(i)]);
            jvDet_.setParam("GLAmount", QVariant::fromValue(line.amount));
            jvDet_.execSql();
        }
    }

  private:
    ledger::JVNumberAllocator numbers_;
    engine::Query mark_, hist_, jv_, jvDet_;
};

}  // namespace

// COUNT returns one row even for an empty table, so the field can be read without testing for the
// end. Nothing is locked here, so the number may have changed by the time a run starts.
int AdjustmentPosting::unpostedCount(engine::Database& db) {
    engine::Query q(db);
    q.sql = {"SELECT COUNT(*) AS Unposted FROM IAdjust", "WHERE Posted = false"};
    q.open();
    return int(q.fieldByName("Unposted").asInteger());
}

// Besides the journal voucher control, this names the two tables whose existing rows a run
// changes. IHist, JV and JVDet only receive new rows and are not in the list.
bool AdjustmentPosting::acquire() {
    return takeHolds(
        {jvControl(),
         lock("IAdjust.DAT", _("Unable to lock Adjustments table... this table is being updated by another job.")),
         lock("IBalance.DAT", _("Unable to lock Item Balance table... this table is being updated by another job."))});
}

// Posts all waiting adjustments in a single transaction and returns how many there were, 0 if
// none. A transfer of 5 from warehouse 2 to warehouse 1 writes history of +5 for 1 and -5 for 2,
// changes both balances alike and makes no voucher; a plain adjustment writes one history row per
// line and one voucher.
int AdjustmentPosting::postAll(const Progress& progress) {
    // Being declared first, this is destroyed last, so the holds are released only after the
    // transaction object is gone.
    const ReleaseAtEnd releaseAtEnd = startRun();

    const std::vector<Adjustment> adjustments = unpostedAdjustments(db_);
    refuseMissingItems(adjustments);
    StockBalances balances(db_);

    // The tables listed are those written during the run, JVCtl among them for the voucher
    // numbers.
    engine::Transaction transaction(db_, {"IAdjust", "IBalance", "IHist", "JV", "JVDet", "JVCtl"});
    Writer writer(db_, jvCtl());
    int posted = 0;
    for (const Adjustment& a : adjustments) {
        // Marking comes first, so an adjustment already posted elsewhere stops the run before any
        // of its history is written.
        writer.markPosted(a);
        const qint64 warehouse = a.warehouseId.toLongLong();
        for (const AdjustmentLine& line : a.lines) {
            writer.history(a, line, a.warehouseId, line.quantity);
            balances.add(line.itemId.toLongLong(), warehouse, line.quantity);
            if (a.fromWarehouseId != 0) {
                writer.history(a, line, a.fromWarehouseId, -line.quantity);
                balances.add(line.itemId.toLongLong(), a.fromWarehouseId, -line.quantity);
            }
        }
        // A transfer only moves stock between warehouses, so just plain adjustments reach the
        // ledger.
        if (a.fromWarehouseId == 0)
            writer.voucher(a);
        ++posted;
        // The callback may be empty. It runs inside the transaction, so the count it reports is
        // not yet committed.
        if (progress)
            progress(posted, int(adjustments.size()));
    }
    // The changes gathered by add are written once, after the last line and before the commit, so
    // they stand or fall with the history and vouchers.
    balances.write();
    transaction.commit(true);
    return posted;
}

}  // namespace vorlix::inventory
