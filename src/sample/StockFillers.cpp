// The sample's stock: two posted receipts, three posted adjustments, the
// quantities on hand, and the inventory history that accounts for every one of
// those quantities (adjustments and receipts add, sales of the AR invoices
// subtract). History rows repeat the documents' lines from the same tables.
#include "ARInvoiceData.h"
#include "Fillers.h"
#include "SampleTable.h"

#include "ui/language/Translate.h"

#include <iterator>

namespace vorlix::sample {
namespace {

// Writes the stock documents from constant tables and then retells them as history. Receipts and
// adjustments each have a header filler and a detail filler, and fillIHist runs the same tables
// through HistoryWriter, with the sales of the AR invoices in between. Quantities on hand are not
// computed but stored as constants, so changing a document's quantity or an invoice line means
// changing kOnHand too. The enum values are stored in TransType as they are.
enum TransType { Adjustment = 1, Sale = 2, Receipt = 3 };

constexpr int kStockedItems = 9;  // ids 1..9; a document line's Seq is its item id

struct ReceiptDoc {
    int id;
    const char* number;
    const char* purchaseOrder;
    int vendor;
    int warehouse;
    double quantity[kStockedItems];
    double unitCost[kStockedItems];     // in the vendor's currency
    double historyCost[kStockedItems];  // in home currency, brought to cents
};

// clang-format off
constexpr ReceiptDoc kReceipts[] = {
    {1, "1001", "1507", 10007, 1, {350, 400, 400, 500, 1200, 800, 550, 200, 750},
     {15.25, 4.50, 56.00, 4.85, 0.44, 25.43, 5.70, 12.00, 24.99},
     {15.25, 4.50, 56.00, 4.85, 0.44, 25.43, 5.70, 12.00, 24.99}},
    {2, "1002", "1508", 10005, 2, {50, 40, 40, 50, 120, 100, 60, 20, 90},
     {10.25, 3.12, 42.20, 3.50, 0.29, 17.50, 3.99, 8.45, 17.49},
     {15.38, 4.68, 63.30, 5.25, 0.43, 26.25, 5.99, 12.68, 26.24}},
};
// clang-format on

constexpr SampleDay kReceiptDay{When::CurMonth, 1};

// Quantities are signed changes, negative when stock leaves. Only the first lines entries count:
// the samples adjustment has 3, so items 4 to 9 get no row, not a row with quantity 0.
struct AdjustmentDoc {
    int id;
    SampleDay date;
    const char* description;
    int warehouse;
    int lines;  // items 1..lines
    double quantity[kStockedItems];
};

// clang-format off
constexpr AdjustmentDoc kAdjustments[] = {
    {1, {When::PrevMonth, 1}, N_("Physical Count"), 1, 9, {500, 309, 582, 704, 2000, 100, 329, 160, 1150}},
    {2, {When::PrevMonth, 1}, N_("Physical Count"), 2, 9, {31, 400, 20, 100, 227, 1000, 1000, 200, 19}},
    {3, {When::CurMonth, 1}, N_("Samples"), 1, 3, {-1, -1, -1}},
};
// clang-format on

// Quantity on hand per item: warehouse 1, warehouse 2.
constexpr double kOnHand[kStockedItems][2] = {
    {397, 72},   {506, 87},   {128, 39},  {951, 140},  {2697, 237},
    {596, 1077}, {578, 1033}, {355, 196}, {1348, 107},
};

// The history follows time: both counts, the previous month's sales, the
// receipts, the samples adjustment, then the current month's sales.
constexpr int kLastPrevMonthInvoice = 4;

// Keeps the history table open for its whole life and appends rows in the order of the calls, so
// the caller decides the sequence of the history.
class HistoryWriter {
  public:
    explicit HistoryWriter(const SampleContext& ctx) : ctx_(ctx), table_(ctx.db, "IHist") {}

    // Adjustments carry no cost, so UnitCost is Null. The date comes from the same SampleDay as
    // the document's header, which keeps the two equal.
    void adjustment(const AdjustmentDoc& adj) {
        const QDate date = ctx_.dates.dateOf(adj.date);
        for (int i = 0; i < adj.lines; ++i)
            row(i + 1, adj.warehouse, date, Adjustment, adj.quantity[i], null(), _(adj.description),
                "AdjustmentID", adj.id);
    }

    // Uses historyCost, in home currency, where the receipt's own detail rows hold the vendor's
    // cost.
    void receipt(const ReceiptDoc& rec) {
        const QDate date = ctx_.dates.dateOf(kReceiptDay);
        const QString text = _("Receipt: ") + QLatin1String(rec.number) + _("   PO: ") +
                             QStringLiteral("   ") + QLatin1String(rec.purchaseOrder);
        for (int i = 0; i < kStockedItems; ++i)
            row(i + 1, rec.warehouse, date, Receipt, rec.quantity[i], money(rec.historyCost[i]), text,
                "ReceiptID", rec.id);
    }

    // Goes through all sample invoice lines and keeps those of this invoice whose item is stocked;
    // other items leave no history. The quantity is passed on unchanged, so it is TransType that
    // marks the row as a sale.
    void sales(const ARInvoice& inv) {
        const QDate date = ctx_.dates.dateOf(inv.date);
        const QString number = QLatin1String(inv.number);
        // The previous month's texts are looked up whole, the current month's as prefix and number.
        const QString text = inv.id <= kLastPrevMonthInvoice ? _(QStringLiteral("AR Invoice: ") + number)
                                                             : _("AR Invoice: ") + number;
        for (const ARInvoiceLine& line : sampleARInvoiceLines())
            if (line.invoiceId == inv.id && isStockedItem(line.item))
                row(line.item, inv.warehouse, date, Sale, line.quantity, null(), text, "ARInvoiceID", inv.id);
    }

  private:
    // Year and period are taken from the date and cannot disagree with it. The caller names the
    // one link column that leads back to its document; the link columns of the other kinds are not
    // set and stay Null.
    void row(int item, int warehouse, const QDate& date, TransType type, double quantity,
             const QVariant& unitCost, const QString& description, const char* linkField, int linkId) {
        table_.append({{"ItemID", item},
                       {"WarehouseID", warehouse},
                       {"GLYear", date.year()},
                       {"GLPeriod", date.month()},
                       {"TransType", int(type)},
                       {"TransDate", date},
                       {"Quantity", quantity},
                       {"UnitCost", unitCost},
                       {"TransDescription", description},
                       {linkField, linkId}});
    }

    // Held by reference, so the context must outlive the writer.
    const SampleContext& ctx_;
    SampleTable table_;
};

}  // namespace

void fillIReceipt(const SampleContext& ctx) {
    const QDate date = ctx.dates.dateOf(kReceiptDay);
    SampleTable table(ctx.db, "IReceipt");
    for (const ReceiptDoc& r : kReceipts)
        table.append({{"ReceiptID", r.id},
                      {"ReceiptNo", r.number},
                      {"GLYear", date.year()},
                      {"GLPeriod", date.month()},
                      {"ReceiptDate", date},
                      {"PurchaseOrderNo", r.purchaseOrder},
                      {"VendorID", r.vendor},
                      {"WarehouseID", r.warehouse},
                      {"Posted", true}});
}

// Item ids start at 1 and array indexes at 0, hence i + 1 for both Seq and ItemID.
void fillIRecDet(const SampleContext& ctx) {
    SampleTable table(ctx.db, "IRecDet");
    for (const ReceiptDoc& r : kReceipts)
        for (int i = 0; i < kStockedItems; ++i)
            table.append({{"ReceiptID", r.id},
                          {"Seq", i + 1},
                          {"ItemID", i + 1},
                          {"QtyReceived", r.quantity[i]},
                          {"UnitCost", money(r.unitCost[i])}});
}

void fillIAdjust(const SampleContext& ctx) {
    SampleTable table(ctx.db, "IAdjust");
    for (const AdjustmentDoc& a : kAdjustments) {
        const QDate date = ctx.dates.dateOf(a.date);
        table.append({{"AdjustmentID", a.id},
                      {"GLYear", date.year()},
                      {"GLPeriod", date.month()},
                      {"AdjDate", date},
                      {"AdjDescription", _(a.description)},
                      {"WarehouseID", a.warehouse},
                      {"Posted", true}});
    }
}

void fillIAdjDet(const SampleContext& ctx) {
    SampleTable table(ctx.db, "IAdjDet");
    for (const AdjustmentDoc& a : kAdjustments)
        for (int i = 0; i < a.lines; ++i)
            table.append(
                {{"AdjustmentID", a.id}, {"Seq", i + 1}, {"ItemID", i + 1}, {"Quantity", a.quantity[i]}});
}

// For item 1 in warehouse 1 the documents give 500 counted, 350 received and 1 taken as a sample,
// 849 in all; the 397 on hand leaves 452 to be covered by sales.
void fillIBalance(const SampleContext& ctx) {
    SampleTable table(ctx.db, "IBalance");
    for (int i = 0; i < kStockedItems; ++i)
        for (int w = 0; w < 2; ++w)
            table.append({{"ItemID", i + 1}, {"WarehouseID", w + 1}, {"QtyOnHand", kOnHand[i][w]}});
}

void fillIHist(const SampleContext& ctx) {
    HistoryWriter history(ctx);
    const auto invoices = sampleARInvoices();
    history.adjustment(kAdjustments[0]);
    history.adjustment(kAdjustments[1]);
    // Takes the first five invoices by position, while sales() tests the id against the same
    // constant. The two agree only as long as the invoices are listed by id, starting from 0.
    for (const ARInvoice& inv : invoices.first(kLastPrevMonthInvoice + 1))
        history.sales(inv);
    for (const ReceiptDoc& r : kReceipts)
        history.receipt(r);
    // Adjustments are picked by position, so a new entry in kAdjustments appears in the history
    // only when a call is added here.
    history.adjustment(kAdjustments[2]);
    for (const ARInvoice& inv : invoices.subspan(kLastPrevMonthInvoice + 1))
        history.sales(inv);
}

}  // namespace vorlix::sample
