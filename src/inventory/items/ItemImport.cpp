/*
 * Turns parsed lines into Item rows in one pass. run() collects the defaults, claims the staging
 * table, reads the lines, loads the numbers in use and reserves ids, in that order, before the
 * first row is written. ItemWriter then holds the state of the pass: the open transaction, the
 * inserter, the used numbers and the count that run() returns. A refusal commits first, so the
 * writer has no transaction open while the user is being asked.
 */
#include "inventory/items/ItemImport.h"

#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "ledger/common/ImportMessages.h"
#include "ledger/common/ImportStaging.h"
#include "ledger/common/KeySet.h"
#include "ledger/common/RowInserter.h"
#include "shell/masters/ControlTable.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QLocale>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vorlix::inventory {
namespace {

constexpr int kBatchRows = 50000;

struct Line {
    QString number, description, price, cost;
};

QString quotedItem(const Line& line) {
    return _("Item ") + "'" + line.number + ": " + line.description + "'" + _(" was not imported ");
}

bool askContinue(const QString& text) {
    return ui::dialogs().yesNo(text + "\r\r" + _("Continue importing items?")) == ui::Answer::Yes;
}

engine::TableDef stagingTable() {
    engine::TableDef def;
    def.name = ItemImport::kStagingTable;
    def.str("ItemNo", 35).str("ItemDescription", 40).str("UnitPrice", 20).str("StandardCost", 20);
    return def;
}

std::vector<Line> readLines(const ledger::ImportStaging& staging, const QString& path,
                            const ledger::ImportObserver& observer) {
    const engine::DelimitedLines rows = staging.read(path, [&](int percent) {
        if (observer.progress)
            observer.progress(percent, 100);
    });
    std::vector<Line> lines;
    lines.reserve(rows.size());
    // Columns are taken by position, so this order must stay that of stagingTable(): number,
    // description, price, cost.
    for (const QVariantList& row : rows)
        lines.push_back({row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString()});
    return lines;
}

// The first of `count` consecutive ids; a counter of 0 gives 1. nullopt when
// the user cancelled the wait for the control table.
std::optional<qint64> takeItemIds(engine::Database& db, qint64 count) {
    const shell::ControlTableAccess access{
        "ItemCtl.DAT", 150, std::chrono::milliseconds(0),
        ledger::importControlBusy(_("Unable to open Item Control table exclusively..."))};
    qint64 first = 0;
    const bool taken = shell::takeFromControlTable(db, access, [&](engine::Table& row) {
        first = shell::takeId(row, "NextItemID", 1);
        // Moving the counter to first + count reserves the whole block at once. With NextItemID at
        // 500 and 3 lines, first is 500 and the counter becomes 503, which leaves 500 to 502 to
        // this import.
        row.fieldByName("NextItemID").setValue(first + count);
    });
    if (!taken)
        return std::nullopt;
    return first;
}

// Writes items in batches, several per statement, and knows which numbers are taken.
class ItemWriter {
public:
    // Loads the existing item numbers once, so that taken() needs no query per line. add() must
    // supply its values in the order of the five listed columns; the pairs after them are the same
    // for each row.
    ItemWriter(engine::Database& db, const ItemImport::Defaults& defaults)
        : db_(db),
          insert_(db, "Item", {"ItemID", "ItemNo", "ItemDescription", "UnitPrice", "StandardCost"},
                  {{"Suspended", false},
                   {"SalesGLAccountID", defaults.salesAccount},
                   {"COGSGLAccountID", defaults.cogsAccount},
                   {"InventoryGLAccountID", defaults.inventoryAccount},
                   {"ItemTypeID", defaults.typeId}}) {
        engine::Query existing(db);
        existing.setSql("SELECT ItemNo FROM Item");
        existing.open();
        for (existing.first(); !existing.eof(); existing.next())
            numbers_.insert(existing.field(0).asString().toCaseFolded());
    }

    bool taken(const QString& number) const { return numbers_.contains(number.toCaseFolded()); }

    void add(qint64 id, const Line& line, const QVariant& price, const QVariant& cost) {
        // The transaction is opened by the first row of a batch, so an import that writes nothing
        // never starts one.
        if (!tx_)
            tx_ = std::make_unique<engine::Transaction>(db_, QStringList{"Item"});
        insert_.add({id, line.number, line.description, price, cost});
        // Remembering the number makes a later line of the same file a duplicate too: once "ab1"
        // is added, "AB1" is found taken.
        numbers_.insert(line.number.toCaseFolded());
        ++written_;
        if (++batchRows_ >= kBatchRows)
            commit();
    }

    void commit() {
        // Rows still held by the inserter must be sent before the transaction ends. tx_ is empty
        // when nothing was added since the last commit, for instance at two refusals in a row.
        insert_.flush();
        if (tx_)
            tx_->commit();
        tx_.reset();
        batchRows_ = 0;
    }
    qint64 written() const { return written_; }

private:
    engine::Database& db_;
    ledger::RowInserter insert_;
    std::unique_ptr<engine::Transaction> tx_;
    ledger::KeySet numbers_;
    qint64 written_ = 0;
    int batchRows_ = 0;
};

}  // namespace

ItemImport::Defaults ItemImport::defaults() {
    Defaults d;
    engine::Query types(db_);
    types.setSql("SELECT ItemTypeID, TypeName FROM ItemType ORDER BY UPPER(TypeName)");
    types.open();
    if (types.isEmpty())
        throw std::runtime_error((_("No item types have been set up.") + "\r" +
                                  _("(menu File | Inventory | Other | Item Types)") + "\r\r" +
                                  _("At least one item type must be set up.") + "\r" +
                                  _("The first item type will be used for imported items."))
                                     .toStdString());
    types.first();
    d.typeId = types.field(0).asInteger();

    engine::Query company(db_);
    company.setSql("SELECT DfltSalesGLAccountID, DfltCOGSGLAccountID, DfltInventoryGLAccountID FROM Company");
    company.open();
    const QString missing[] = {_("The default Sales GL Account has not yet been set up."),
                               _("The default Cost of Goods Sold GL Account has not yet been set up."),
                               _("The default Inventory GL Account has not yet been set up.")};
    QVariant* accounts[] = {&d.salesAccount, &d.cogsAccount, &d.inventoryAccount};
    for (int i = 0; i < 3; ++i) {
        // The index i ties together the selected column, the message and the target in d, so the
        // three lists must keep the same order. A missing Company row counts as a null account.
        const QVariant value = company.isEmpty() ? QVariant() : company.field(i).value();
        if (value.isNull())
            throw std::runtime_error(
                ledger::importDefaultMissing(missing[i], _("This is used for imported items.")).toStdString());
        *accounts[i] = value;
    }
    return d;
}

std::optional<QVariant> ItemImport::amountOf(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QVariant();
    bool ok = false;
    const double value = QLocale().toDouble(trimmed, &ok);
    if (!ok)
        return std::nullopt;
    // Scaling before rounding keeps four decimals: 2.34567 becomes 23456.7, then 23457, then
    // 2.3457.
    return QVariant(std::round(value * 10000.0) / 10000.0);
}

qint64 ItemImport::run(const QString& path, const ledger::ImportObserver& observer) {
    const auto status = [&](const QString& s) { if (observer.status) observer.status(s); };
    const auto progress = [&](qint64 v, qint64 m) { if (observer.progress) observer.progress(v, m); };

    // Comes first so that a missing default stops the import before the staging table is claimed
    // or the file is read.
    const Defaults itemDefaults = defaults();
    status(_("Importing to memory"));
    ledger::ImportStaging staging(db_, stagingTable(), _("Import Items is already running."));
    const std::vector<Line> lines = readLines(staging, path, observer);

    status(_("Importing to database"));
    const qint64 total = qint64(lines.size());
    progress(0, total);
    qint64 wanted = 0;
    // This condition must match the skip in the loop below: one id is reserved for each line that
    // passes it, and a looser test there would run past the reserved block.
    for (const Line& line : lines)
        wanted += !line.number.isEmpty() && !line.description.isEmpty();
    ItemWriter writer(db_, itemDefaults);
    // With nothing to import the control table is not opened. The 0 only keeps the optional
    // filled, since an empty one means that the user cancelled.
    const auto firstId = wanted == 0 ? std::optional<qint64>(0) : takeItemIds(db_, wanted);
    if (!firstId)
        return 0;
    qint64 nextId = *firstId;
    qint64 row = 0;
    for (const Line& line : lines) {
        progress(++row, total);
        if (line.number.isEmpty() || line.description.isEmpty())
            continue;
        const qint64 id = nextId++;
        QString refusal;
        // nullopt means unreadable text and is refused below, while a null QVariant means an empty
        // column and is accepted. Both optionals are therefore filled when add() dereferences
        // them.
        const auto price = amountOf(line.price);
        const auto cost = amountOf(line.cost);
        if (writer.taken(line.number))
            refusal = quotedItem(line) + _("because item no. and/or item description already exists.");
        else if (!price)
            refusal = quotedItem(line) + _("because ") + "UnitPrice" + _(" was bad: ") + line.price;
        else if (!cost)
            refusal = quotedItem(line) + _("because ") + "StandardCost" + _(" was bad: ") + line.cost;
        if (!refusal.isEmpty()) {
            writer.commit();
            if (!askContinue(refusal))
                return writer.written();
            continue;
        }
        writer.add(id, line, *price, *cost);
    }
    writer.commit();
    staging.finish();
    return writer.written();
}

}  // namespace vorlix::inventory
