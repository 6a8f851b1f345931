/*
 * Imports a delimited text file of customers or vendors into their table, with the differences
 * between the two carried by PersonImportKind. run() looks up the currency, reads the whole file
 * through the staging guard into fixed arrays of text, counts the usable lines and reserves that
 * many ids at once. Writer then queues the rows and commits them in batches, while its set of
 * numbers finds duplicates both in the table and within the file. The count made before reserving
 * and the loop that writes must skip the same lines, or the ids would not match the reservation.
 */
#include "ledger/common/PersonImport.h"

#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/Transaction.h"
#include "ledger/common/ImportStaging.h"
#include "ledger/common/KeySet.h"
#include "ledger/common/RowInserter.h"
#include "shell/masters/ControlTable.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vorlix::ledger {
namespace {

constexpr int kBatchRows = 50000;
constexpr int kColumns = 12;
// The staging widths, then the widths of the target's fields where they are narrower.
constexpr std::array<int, kColumns> kStagingWidth{10, 40, 35, 35, 35, 20, 20, 20, 40, 20, 40, 30};
// Differs from the staging widths in the seventh column alone: a zip code may be staged with 20
// characters but is cut to 10 for the target.
constexpr std::array<int, kColumns> kFieldWidth{10, 40, 35, 35, 35, 20, 10, 20, 40, 20, 40, 30};

using Line = std::array<QString, kColumns>;

// This order is shared by the file's columns, both width arrays and Line, where index 0 is the
// number and index 1 the name. A change here has to be made in all of them.
QStringList columnNames(const PersonImportKind& kind) {
    return {kind.numberField, kind.nameField, "AddressLine1", "AddressLine2", "City",  "StateProv",
            "ZipCode",        "Country",      "Contact",      "Phone",        "EMail", "WebPage"};
}

engine::TableDef stagingTable(const PersonImportKind& kind) {
    const QStringList columns = columnNames(kind);
    engine::TableDef def;
    def.name = kind.stagingTable;
    for (int c = 0; c < kColumns; ++c)
        def.str(columns[c], kStagingWidth[size_t(c)]);
    return def;
}

std::vector<Line> readLines(const ImportStaging& staging, const QString& path, const ImportObserver& observer) {
    const engine::DelimitedLines rows = staging.read(path, [&](int percent) {
        if (observer.progress)
            observer.progress(percent, 100);
    });
    std::vector<Line> lines;
    lines.reserve(rows.size());
    for (const QVariantList& row : rows) {
        Line line;
        // Cutting happens here, before any comparison, so duplicates are judged by the number as
        // it will be stored.
        for (size_t c = 0; c < kColumns; ++c)
            line[c] = row[int(c)].toString().left(kFieldWidth[c]);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Writes rows in batches, several rows per statement, and knows which numbers are taken.
class Writer {
  public:
    // The id field is put before the columns, and add() must queue its values in that same order
    // because they are bound by position. The existing numbers are read once, case-folded, so each
    // later check needs no query.
    Writer(engine::Database& db, const PersonImportKind& kind, qint64 currencyId)
        : db_(db), kind_(kind), insert_(db, kind.table, QStringList{kind.idField} << columnNames(kind),
                                        fixedColumns(kind, currencyId)) {
        engine::Query existing(db);
        existing.setSql("SELECT " + kind.numberField + " FROM " + kind.table);
        existing.open();
        for (existing.first(); !existing.eof(); existing.next())
            numbers_.insert(existing.field(0).asString().toCaseFolded());
    }

    bool taken(const QString& number) const { return numbers_.contains(number.toCaseFolded()); }

    void add(qint64 id, const Line& line) {
        // The transaction starts with the first row of a batch, so none is open when there is
        // nothing to write. Empty texts are stored as null, and the number is remembered so that a
        // repeat further down the file is found too.
        if (!tx_)
            tx_ = std::make_unique<engine::Transaction>(db_, QStringList{kind_.table});
        QVariantList values;
        values.reserve(1 + kColumns);
        values << id;
        for (const QString& text : line)
            values << (text.isEmpty() ? QVariant() : QVariant(text));
        insert_.add(std::move(values));
        numbers_.insert(line[0].toCaseFolded());
        ++written_;
        if (++batchRows_ >= kBatchRows)
            commit();
    }

    void commit() {
        // The inserter may still hold rows short of a full statement; they must be written before
        // the transaction commits or they would fall outside it.
        insert_.flush();
        if (tx_)
            tx_->commit();
        tx_.reset();
        batchRows_ = 0;
    }
    qint64 written() const { return written_; }

  private:
    static QVariantMap fixedColumns(const PersonImportKind& kind, qint64 currencyId) {
        QVariantMap fixed = kind.fixedValues;
        // Inserted last, so the company's currency replaces any CurrencyID among the kind's fixed
        // values.
        fixed.insert("CurrencyID", currencyId);
        return fixed;
    }

    engine::Database& db_;
    const PersonImportKind& kind_;
    RowInserter insert_;
    std::unique_ptr<engine::Transaction> tx_;
    KeySet numbers_;
    qint64 written_ = 0;
    int batchRows_ = 0;
};

// The first of `count` consecutive ids; a counter of 0 gives 1. nullopt when
// the user cancelled the wait for the control table.
std::optional<qint64> takeIds(engine::Database& db, const PersonImportKind& kind, qint64 count) {
    const shell::ControlTableAccess access{kind.controlTable, 150, std::chrono::milliseconds(0),
                                           kind.controlBusy};
    qint64 first = 0;
    const bool taken = shell::takeFromControlTable(db, access, [&](engine::Table& row) {
        first = shell::takeId(row, kind.idCounter, 1);
        // Moves the counter past the whole block: a counter of 0 and 3 lines give the ids 1, 2 and
        // 3 and leave 4 in the table.
        row.fieldByName(kind.idCounter).setValue(first + count);
    });
    if (!taken)
        return std::nullopt;
    return first;
}

}  // namespace

qint64 PersonImport::defaultCurrency() {
    engine::Query company(db_);
    company.setSql("SELECT DefaultCurrencyID FROM Company");
    company.open();
    if (company.isEmpty() || company.field(0).isNull())
        throw std::runtime_error(kind_.noCurrency.toStdString());
    return company.field(0).asInteger();
}

qint64 PersonImport::run(const QString& path, const ImportObserver& observer) {
    const auto status = [&](const QString& s) {
        if (observer.status)
            observer.status(s);
    };
    const auto progress = [&](qint64 v, qint64 m) {
        if (observer.progress)
            observer.progress(v, m);
    };

    // Looked up first, so a missing currency throws before the file is read or any id is taken.
    const qint64 currencyId = defaultCurrency();
    status(_("Importing to memory"));
    ImportStaging staging(db_, stagingTable(kind_), kind_.running);
    const std::vector<Line> lines = readLines(staging, path, observer);

    status(_("Importing to database"));
    const qint64 total = qint64(lines.size());
    progress(0, total);
    qint64 wanted = 0;
    for (const Line& line : lines)
        wanted += !line[0].isEmpty() && !line[1].isEmpty();
    Writer writer(db_, kind_, currencyId);
    // With no usable line the control table is not opened at all; the 0 merely stands for success,
    // as no id will be used.
    const auto firstId = wanted == 0 ? std::optional<qint64>(0) : takeIds(db_, kind_, wanted);
    if (!firstId)
        return 0;
    qint64 nextId = *firstId;
    qint64 row = 0;
    for (const Line& line : lines) {
        progress(++row, total);
        if (line[0].isEmpty() || line[1].isEmpty())
            continue;
        // The id is used up before the duplicate check: with 10 to 12 reserved and the second line
        // refused, the rows get 10 and 12.
        const qint64 id = nextId++;
        if (writer.taken(line[0])) {
            // Ends the open transaction so that none is held while the user thinks about the
            // answer.
            writer.commit();
            const QString text = kind_.duplicate.arg("'" + line[0] + ": " + line[1] + "'");
            if (ui::dialogs().yesNo(text + "\r\r" + kind_.continueQuestion) != ui::Answer::Yes)
                return writer.written();
            continue;
        }
        writer.add(id, line);
    }
    writer.commit();
    staging.finish();
    return writer.written();
}

}  // namespace vorlix::ledger
