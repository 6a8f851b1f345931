#include "ledger/common/PersonImport.h"

#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "ledger/common/ImportStaging.h"
#include "shell/masters/ControlTable.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QSet>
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
constexpr std::array<int, kColumns> kFieldWidth{10, 40, 35, 35, 35, 20, 10, 20, 40, 20, 40, 30};

using Line = std::array<QString, kColumns>;

QStringList columnNames(const PersonImportKind& kind) {
    return {kind.numberField, kind.nameField, "AddressLine1", "AddressLine2", "City",  "StateProv",
            "ZipCode",        "Country",      "Contact",      "Phone",        "EMail", "WebPage"};
}

std::vector<Line> readStaging(engine::Database& db, engine::Table& staging, const PersonImportKind& kind,
                              const QString& path, const ImportObserver& observer) {
    const QStringList columns = columnNames(kind);
    engine::TableDef def;
    def.name = kind.stagingTable;
    for (int c = 0; c < kColumns; ++c)
        def.str(columns[c], kStagingWidth[size_t(c)]);
    db.createTable(def);
    // Held open while the import runs, so that a second import cannot drop it.
    staging.exclusive = true;
    staging.open();
    staging.importTable(path, ',', columns, [&](int percent) {
        if (observer.progress)
            observer.progress(percent, 100);
    });
    std::vector<Line> lines;
    lines.reserve(size_t(staging.recordCount()));
    std::array<engine::Field*, kColumns> fields{};
    for (int c = 0; c < kColumns; ++c)
        fields[size_t(c)] = &staging.fieldByName(columns[c]);
    // Found by key, the first line leads the cursor on by key rather than by position.
    for (staging.findNearest({}); !staging.eof(); staging.next()) {
        Line line;
        for (size_t c = 0; c < kColumns; ++c)
            line[c] = fields[c]->asString().left(kFieldWidth[c]);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Writes rows in batches, several rows per statement, and knows which numbers are taken.
class Writer {
  public:
    Writer(engine::Database& db, const PersonImportKind& kind, qint64 currencyId)
        : db_(db), kind_(kind), insertOne_(db), insertMany_(db) {
        fields_ << kind.idField << "CurrencyID" << columnNames(kind) << kind.fixedValues.keys();
        prepare(insertOne_, 1, currencyId);
        prepare(insertMany_, kRowsPerStatement, currencyId);
        engine::Query existing(db);
        existing.setSql("SELECT " + kind.numberField + " FROM " + kind.table);
        existing.open();
        for (existing.first(); !existing.eof(); existing.next())
            numbers_.insert(existing.field(0).asString().toCaseFolded());
    }

    bool taken(const QString& number) const { return numbers_.contains(number.toCaseFolded()); }

    void add(qint64 id, const Line& line) {
        pending_.push_back({id, line});
        numbers_.insert(line[0].toCaseFolded());
        ++written_;
        if (pending_.size() == size_t(kRowsPerStatement))
            writePending();
        if (++batchRows_ >= kBatchRows)
            commit();
    }

    void commit() {
        writePending();
        if (tx_)
            tx_->commit();
        tx_.reset();
        batchRows_ = 0;
    }
    qint64 written() const { return written_; }

  private:
    static constexpr int kRowsPerStatement = 25;

    // "INSERT INTO T (fields) VALUES (...), (...)" with `rows` rows of
    // parameters; the currency and the fixed values are bound here once.
    void prepare(engine::Query& insert, int rows, qint64 currencyId) {
        QStringList tuples;
        for (int r = 0; r < rows; ++r) {
            QStringList params;
            for (int i = 0; i < fields_.size(); ++i)
                params << ":" + paramName(r, i);
            tuples << "(" + params.join(", ") + ")";
        }
        insert.setSql("INSERT INTO " + kind_.table + " (" + fields_.join(", ") + ") VALUES " +
                      tuples.join(", "));
        for (int r = 0; r < rows; ++r) {
            insert.setParam(paramName(r, 1), currencyId);
            int i = 2 + kColumns;
            for (const QVariant& value : kind_.fixedValues)
                insert.setParam(paramName(r, i++), value);
        }
    }
    const QString& paramName(int row, int field) {
        const size_t at = size_t(row) * size_t(fields_.size()) + size_t(field);
        if (names_.size() <= at)
            names_.resize(at + 1);
        if (names_[at].isEmpty())
            names_[at] = QStringLiteral("r%1_%2").arg(row).arg(field);
        return names_[at];
    }
    void bindRow(engine::Query& insert, int row, qint64 id, const Line& line) {
        insert.setParam(paramName(row, 0), id);
        for (int c = 0; c < kColumns; ++c)
            insert.setParam(paramName(row, 2 + c),
                            line[size_t(c)].isEmpty() ? QVariant() : QVariant(line[size_t(c)]));
    }
    void writePending() {
        if (pending_.empty())
            return;
        if (!tx_)
            tx_ = std::make_unique<engine::Transaction>(db_, QStringList{kind_.table});
        if (pending_.size() == size_t(kRowsPerStatement)) {
            for (int r = 0; r < kRowsPerStatement; ++r)
                bindRow(insertMany_, r, pending_[size_t(r)].first, pending_[size_t(r)].second);
            insertMany_.execSql();
        } else {
            for (const auto& [id, line] : pending_) {
                bindRow(insertOne_, 0, id, line);
                insertOne_.execSql();
            }
        }
        pending_.clear();
    }

    engine::Database& db_;
    const PersonImportKind& kind_;
    QStringList fields_;
    std::vector<QString> names_;
    engine::Query insertOne_, insertMany_;
    std::vector<std::pair<qint64, Line>> pending_;
    std::unique_ptr<engine::Transaction> tx_;
    QSet<QString> numbers_;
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

    const qint64 currencyId = defaultCurrency();
    status(_("Importing to memory"));
    dropImportStaging(db_, kind_.stagingTable, kind_.running);
    engine::Table staging(db_, kind_.stagingTable);
    const std::vector<Line> lines = readStaging(db_, staging, kind_, path, observer);

    status(_("Importing to database"));
    const qint64 total = qint64(lines.size());
    progress(0, total);
    qint64 wanted = 0;
    for (const Line& line : lines)
        wanted += !line[0].isEmpty() && !line[1].isEmpty();
    Writer writer(db_, kind_, currencyId);
    const auto firstId = wanted == 0 ? std::optional<qint64>(0) : takeIds(db_, kind_, wanted);
    if (!firstId)
        return 0;
    qint64 nextId = *firstId;
    qint64 row = 0;
    for (const Line& line : lines) {
        progress(++row, total);
        if (line[0].isEmpty() || line[1].isEmpty())
            continue;
        const qint64 id = nextId++;
        if (writer.taken(line[0])) {
            writer.commit();
            const QString text = kind_.duplicate.arg("'" + line[0] + ": " + line[1] + "'");
            if (ui::dialogs().yesNo(text + "\r\r" + kind_.continueQuestion) != ui::Answer::Yes)
                return writer.written();
            continue;
        }
        writer.add(id, line);
    }
    writer.commit();
    staging.close();
    dropImportStaging(db_, kind_.stagingTable, kind_.running);
    return writer.written();
}

}  // namespace vorlix::ledger
