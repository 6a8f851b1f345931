// Receipt posting: see ReceiptPosting.h.
#include "inventory/receipts/ReceiptPosting.h"

#include "engine/Currency.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Transaction.h"
#include "inventory/common/StockBalances.h"
#include "inventory/receipts/ReceiptCost.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QDate>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vorlix::inventory {

namespace {

// Posts the unposted receipts in one run. acquire takes the table locks; postAll then reads
// receipts and lines into memory, refuses the run if a vendor or item is missing, and does its
// writing in one transaction. Writer stores the posted flags and history rows as the loop goes,
// while StockBalances and ItemCosts collect their changes and write them after the last receipt. A
// later line of an item builds on the cost left by an earlier one, so the order of receipts and
// lines affects the result.
constexpr int kReceiptTransType = 3;

struct ReceiptLine {
    qint64 itemId = 0;
    bool itemFound = false;
    // The unit cost is still in the vendor's currency here; postAll converts it with the receipt's
    // rate.
    double quantity = 0, unitCost = 0;
};

struct Receipt {
    qint64 id = 0;
    QString number, purchaseOrder;
    int year = 0, period = 0;
    QDate date;
    qint64 warehouseId = 0;
    bool vendorFound = false;
    // Rate of the vendor's currency, found through outer joins; homeUnitCost leaves the cost
    // unconverted when it is 0.
    double exchangeRate = 0;
    std::vector<ReceiptLine> lines;
};

// The unposted receipts with their lines, read whole before the first write.
std::vector<Receipt> unpostedReceipts(engine::Database& db) {
    std::vector<Receipt> receipts;
    // Maps a ReceiptID to its position in the vector; a position stays valid while the vector
    // grows, where a pointer might not.
    std::unordered_map<qint64, size_t> at;
    engine::Query headers(db);
    // The outer joins keep a receipt whose vendor is gone, so that refuseOrphans can name it; an
    // inner join would drop it without a word.
    headers.sql = {
        "SELECT R.ReceiptID, R.ReceiptNo, R.GLYear, R.GLPeriod, R.ReceiptDate, R.PurchaseOrderNo, "
        "R.WarehouseID,",
        "V.VendorID AS FoundVendorID, C.ExchangeRate",
        "FROM IReceipt R LEFT OUTER JOIN Vendor V ON V.VendorID = R.VendorID",
        "LEFT OUTER JOIN Currency C ON C.CurrencyID = V.CurrencyID",
        "WHERE R.Posted = false ORDER BY R.ReceiptID"};
    headers.open();
    {
        engine::SequentialRead bulk(headers);
        for (headers.first(); !headers.eof(); headers.next()) {
            Receipt r;
            r.id = headers.fieldByName("ReceiptID").asInteger();
            r.number = headers.fieldByName("ReceiptNo").asString();
            r.purchaseOrder = headers.fieldByName("PurchaseOrderNo").asString();
            r.year = int(headers.fieldByName("GLYear").asInteger());
            r.period = int(headers.fieldByName("GLPeriod").asInteger());
            r.date = headers.fieldByName("ReceiptDate").asDate();
            r.warehouseId = headers.fieldByName("WarehouseID").asInteger();
            r.vendorFound = !headers.fieldByName("FoundVendorID").isNull();
            r.exchangeRate = headers.fieldByName("ExchangeRate").asFloat();
            // Runs before push_back, while size() is still the position this receipt is about to
            // take and r has not been moved from.
            at.emplace(r.id, receipts.size());
            receipts.push_back(std::move(r));
        }
    }
    engine::Query lines(db);
    // Item is outer-joined so that a line with a missing item still arrives, with itemFound false.
    // Sorting by Seq fixes the order in which a receipt's lines change the average cost.
    lines.sql = {"SELECT D.ReceiptID, D.ItemID, D.QtyReceived, D.UnitCost, I.ItemID AS FoundItemID",
                 "FROM IRecDet D INNER JOIN IReceipt R ON R.ReceiptID = D.ReceiptID",
                 "LEFT OUTER JOIN Item I ON I.ItemID = D.ItemID",
                 "WHERE R.Posted = false ORDER BY D.ReceiptID, D.Seq"};
    lines.open();
    engine::SequentialRead bulk(lines);
    for (lines.first(); !lines.eof(); lines.next()) {
        const auto found = at.find(lines.fieldByName("ReceiptID").asInteger());
        if (found == at.end())
            continue;  // saved after the headers were read: it waits for the next run
        receipts[found->second].lines.push_back({lines.fieldByName("ItemID").asInteger(),
                                                 !lines.fieldByName("FoundItemID").isNull(),
                                                 lines.fieldByName("QtyReceived").asFloat(),
                                                 lines.fieldByName("UnitCost").asCurrency().toDouble()});
    }
    return receipts;
}

// A receipt without its vendor or with a line whose item is gone would post
// partly or silently stay behind: the whole run is refused, naming each one.
void refuseOrphans(const std::vector<Receipt>& receipts) {
    QStringList problems;
    for (const Receipt& r : receipts) {
        if (!r.vendorFound)
            problems << _("Receipt '%1': its vendor no longer exists.").arg(r.number);
        for (const ReceiptLine& line : r.lines)
            if (!line.itemFound) {
                problems << _("Receipt '%1': a line's item no longer exists.").arg(r.number);
                // One message per receipt is enough, however many of its items are missing.
                break;
            }
    }
    if (!problems.isEmpty())
        throw std::runtime_error((problems.join('\n') + "\n" + _("Nothing has been posted.")).toStdString());
}

// The items' weighted-average costs, changed in memory and written once each.
class ItemCosts {
  public:
    explicit ItemCosts(engine::Database& db) : db_(db) {}

    // Reads the stored cost on first use and answers from memory after that, including any value
    // given to set, so a second line of the same item sees the first line's new average.
    double cost(qint64 item) {
        const auto found = costs_.find(item);
        if (found != costs_.end())
            return found->second;
        engine::Query q(db_);
        q.sql = {"SELECT WgtAvgCost FROM Item WHERE ItemID = :ItemID"};
        q.setParam("ItemID", item);
        q.open();
        return costs_[item] = q.fieldByName("WgtAvgCost").asCurrency().toDouble();
    }
    void set(qint64 item, double cost) {
        costs_[item] = cost;
        // An item is kept once however often its cost changes, so write sends one update with the
        // last value.
        changed_.insert(item);
    }
    void write() {
        engine::Query update(db_);
        update.sql = {"UPDATE Item SET WgtAvgCost = :Cost WHERE ItemID = :ItemID"};
        for (qint64 item : changed_) {
            update.setParam("Cost", QVariant::fromValue(engine::Currency::fromDouble(costs_[item])));
            update.setParam("ItemID", item);
            update.execSql();
        }
    }

  private:
    engine::Database& db_;
    std::unordered_map<qint64, double> costs_;
    std::unordered_set<qint64> changed_;
};

// Keeps both statements for the whole run; each receipt or line only sets new parameters.
class Writer {
  public:
    explicit Writer(engine::Database& db) : mark_(db), hist_(db) {
        mark_.sql = {"UPDATE IReceipt SET Posted = true WHERE ReceiptID = :ReceiptID AND Posted = false"};
        hist_.sql = {
            "INSERT INTO IHist (ItemID, WarehouseID, GLYear, GLPeriod, TransType, TransDate, Quantity,",
            "UnitCost, TransDescription, ReceiptID)",
            "VALUES (:ItemID, :WarehouseID, :GLYear, :GLPeriod, :TransType, :TransDate, :Quantity,",
            ":UnitCost, :TransDescription, :ReceiptID)"};
    }

    // The update matches only a receipt that is still unposted, so a count other than 1 means it
    // changed since it was read. The exception then undoes the whole run, not just this receipt.
    void markPosted(const Receipt& r) {
        mark_.setParam("ReceiptID", r.id);
        if (mark_.execSql() != 1)
            throw engine::EngineError(
                engine::RecordChanged,
                "Receipt " + QString::number(r.id) + " was posted by another job during this run");
    }

    void history(const Receipt& r, const ReceiptLine& line, double unitCost) {
        QString text = _("Receipt: ") + r.number;
        if (!r.purchaseOrder.isEmpty())
            text += "   " + _("PO: ") + r.purchaseOrder;
        hist_.setParam("ItemID", line.itemId);
        hist_.setParam("WarehouseID", r.warehouseId);
        hist_.setParam("GLYear", r.year);
        hist_.setParam("GLPeriod", r.period);
        hist_.setParam("TransType", kReceiptTransType);
        hist_.setParam("TransDate", r.date);
        hist_.setParam("Quantity", line.quantity);
        hist_.setParam("UnitCost", QVariant::fromValue(engine::Currency::fromDouble(unitCost)));
        // The receipt number stands first, so the cut at 50 characters falls on the PO number
        // before it.
        hist_.setParam("TransDescription", text.left(50));
        hist_.setParam("ReceiptID", r.id);
        hist_.execSql();
    }

  private:
    engine::Query mark_, hist_;
};

}  // namespace

// Counted without taking the locks, so postAll may find a different number when it reads the
// receipts.
int ReceiptPosting::unpostedCount(engine::Database& db) {
    engine::Query q(db);
    q.sql = {"SELECT COUNT(*) AS Unposted FROM IReceipt", "WHERE Posted = false"};
    q.open();
    return int(q.fieldByName("Unposted").asInteger());
}

bool ReceiptPosting::acquire() {
    return takeHolds(
        {lock("IReceipt.DAT", _("Unable to lock Receipts table... this table is being updated by another job.")),
         lock("IBalance.DAT", _("Unable to lock Item Balance table... this table is being updated by another job.")),
         lock("Item.DAT", _("Unable to lock Item table... this table is being updated by another job."))});
}

int ReceiptPosting::postAll(const Progress& progress) {
    // Declared first and therefore destroyed last: the locks outlast the transaction, whether it
    // commits or rolls back.
    const ReleaseAtEnd releaseAtEnd = startRun();

    const std::vector<Receipt> receipts = unpostedReceipts(db_);
    // Has to come before the transaction and the first write, since its message says that nothing
    // has been posted.
    refuseOrphans(receipts);
    StockBalances balances(db_);
    ItemCosts costs(db_);

    engine::Transaction transaction(db_, {"IReceipt", "IBalance", "IHist", "Item"});
    Writer writer(db_);
    int posted = 0;
    for (const Receipt& r : receipts) {
        writer.markPosted(r);
        for (const ReceiptLine& line : r.lines) {
            const double unitCost = homeUnitCost(line.unitCost, r.exchangeRate);
            writer.history(r, line, unitCost);
            // Both the cost and the stock total must be read before this line's quantity is added,
            // or the line would count twice. With 10 on hand at 2.00, a line of 5 at 3.50 gives
            // 37.50 / 15 = 2.50; a next line of 5 at 4.50 starts from 15 at 2.50 and gives 60 / 20
            // = 3.00. An empty result keeps the old cost, but the quantity is still added.
            if (const auto cost = weightedAverageCost(
                    costs.cost(line.itemId), balances.itemTotal(line.itemId), line.quantity, unitCost))
                costs.set(line.itemId, *cost);
            balances.add(line.itemId, r.warehouseId, line.quantity);
        }
        ++posted;
        // Reported inside the open transaction: the count is not final until the commit, and an
        // exception from the callback abandons the run.
        if (progress)
            progress(posted, int(receipts.size()));
    }
    // Written before the commit so that flags, history, balances and costs take effect together or
    // not at all.
    balances.write();
    costs.write();
    transaction.commit(true);
    return posted;
}

}  // namespace vorlix::inventory
