#include "ledger/accounts/AccountImport.h"

#include "ledger/accounts/AccountIds.h"
#include "ledger/common/ImportStaging.h"
#include "ledger/common/KeySet.h"
#include "ledger/common/RowInserter.h"
#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <vector>

namespace vorlix::ledger {
namespace {

// A disk flush per batch, not per account. A batch holds the company's write
// lock while it is written, well under a second for this many accounts.
constexpr int kBatchRows = 50000;
constexpr int kIdRetries = 100;

struct Account {
    QString number, name;
    QString nameKey;  // the name as the duplicate check compares it
    int type = 0;
    qint64 id = 0;
};

QString quotedAccount(const Account& a) {
    return _("Account ") + "'" + a.number + ": " + a.name + "'";
}

bool askContinue(const QString& text) {
    return ui::dialogs().yesNo(text + "\r\r" + _("Continue importing GL accounts?")) == ui::Answer::Yes;
}

// Writes accounts into GLAccnt in batches and knows which numbers and names are taken.
class AccountWriter {
public:
    // `expected`: the accounts about to be added, so that the sets of taken
    // numbers and names and the batch are sized once.
    AccountWriter(engine::Database& db, qint64 expected)
        : db_(db), table_(db, "GLAccnt"),
          insert_(db, "GLAccnt", {"GLAccountID", "GLAccount", "AccountName", "AccountType"},
                  {{"RetainedEarnings", false}, {"Suspended", false}}) {
        table_.open();
        numbers_.reserve(int(expected));
        names_.reserve(int(expected));
        batch_.reserve(size_t(std::min<qint64>(expected, kBatchRows)));
        engine::Query existing(db);
        existing.setSql("SELECT GLAccount, AccountName FROM GLAccnt");
        existing.open();
        for (existing.first(); !existing.eof(); existing.next()) {
            numbers_.insert(existing.field(0).asString());
            names_.insert(existing.field(1).asString().toCaseFolded());
        }
    }
    ~AccountWriter() {
        try {
            table_.flushBuffers();
        } catch (...) {
            // The rows are committed; a failed flush must not hide the import's own outcome.
        }
    }

    // Takes the account's number and name; false, taking nothing, when either is taken already.
    bool claim(const Account& a) {
        if (!numbers_.insert(a.number))
            return false;
        if (!names_.insert(a.nameKey)) {
            numbers_.remove(a.number);
            return false;
        }
        return true;
    }

    // Queues the account (claimed) into the open batch; writes the batch when it
    // is full. Answers false when the user stopped the import over a duplicate.
    bool add(const Account& a) {
        if (!tx_)
            tx_ = std::make_unique<engine::Transaction>(db_, QStringList{"GLAccnt"});
        batch_.push_back(a);
        lastId_ = std::max(lastId_, a.id);
        if (!write([&] { return insert_.add({a.id, a.number, a.name, a.type}); }))
            return false;
        if (int(batch_.size()) >= kBatchRows)
            return commit();
        return true;
    }

    // Ends the open batch so that its accounts stay whatever happens next.
    // False when the user stopped the import over a duplicate meanwhile.
    bool commit() {
        if (!write([&] { return insert_.flush(); }))
            return false;
        if (tx_)
            tx_->commit();
        tx_.reset();
        batch_.clear();
        batchWritten_ = 0;
        return true;
    }
    qint64 written() const { return written_; }
    qint64 lastId() const { return lastId_; }

private:
    // Runs an insert of queued accounts; false when the user stopped.
    template <typename Insert>
    bool write(const Insert& insert) {
        try {
            const qint64 rows = insert();
            written_ += rows;
            batchWritten_ += rows;
            return true;
        } catch (const engine::EngineError& e) {
            if (e.code() != engine::KeyViolation)
                throw;
        }
        // Someone else wrote a clashing row meanwhile: undo the batch and write it one by one.
        insert_.discard();
        tx_.reset();
        written_ -= batchWritten_;
        batchWritten_ = 0;
        return replayBatch();
    }

    bool replayBatch() {
        std::vector<Account> pending;
        pending.swap(batch_);
        for (Account& a : pending) {
            if (!insertAlone(a) &&
                !askContinue(quotedAccount(a) + _(" was not imported ") +
                             _("because account no. and/or name already exists.")))
                return false;
        }
        return true;
    }

    // One account without a batch; an identifier collision takes a fresh
    // identifier. False when the number or the name is really taken.
    bool insertAlone(Account& a) {
        for (int attempt = 0;; ++attempt) {
            try {
                insert_.add({a.id, a.number, a.name, a.type});
                insert_.flush();
                ++written_;
                lastId_ = std::max(lastId_, a.id);
                return true;
            } catch (const engine::EngineError& e) {
                if (e.code() != engine::KeyViolation || attempt == kIdRetries)
                    throw;
            }
            if (existsInTable(a))
                return false;
            a.id = nextAccountId(db_, ChartList{});
        }
    }

    bool existsInTable(const Account& a) {
        engine::Query query(db_);
        query.setSql("SELECT GLAccountID FROM GLAccnt WHERE GLAccount = :number OR UPPER(AccountName) = UPPER(:name) TOP 1");
        query.setParam("number", a.number);
        query.setParam("name", a.name);
        query.open();
        return !query.isEmpty();
    }

    engine::Database& db_;
    engine::Table table_;  // held open while writing, as every writer of the chart does
    RowInserter insert_;
    std::unique_ptr<engine::Transaction> tx_;
    std::vector<Account> batch_;
    KeySet numbers_, names_;
    qint64 written_ = 0;
    qint64 batchWritten_ = 0;  // rows of the open batch written so far
    qint64 lastId_ = 0;
};

engine::TableDef stagingTable() {
    engine::TableDef def;
    def.name = AccountImport::kStagingTable;
    def.str("GLAccount", 10).str("AccountName", 50).str("AccountType", 2);
    return def;
}

}  // namespace

void AccountImport::checkPath(const QString& path) {
    if (path.isEmpty())
        throw std::runtime_error(_("File name must be entered").toStdString());
    if (path.size() < 4)
        throw std::runtime_error(_("File name invalid").toStdString());
    if (!QFileInfo(path).isFile())
        throw std::runtime_error(_("The specified file does not exist").toStdString());
}

// Asked for every line of a file: compared in place, no upper-cased copy.
std::optional<int> AccountImport::typeOfCode(const QString& code) {
    static const QLatin1String codes[] = {QLatin1String("A"), QLatin1String("L"), QLatin1String("R"),
                                          QLatin1String("E"), QLatin1String("EQ")};
    const QStringView trimmed = QStringView(code).trimmed();
    for (int i = 0; i < 5; ++i)
        if (trimmed.compare(codes[i], Qt::CaseInsensitive) == 0)
            return i + 1;
    return std::nullopt;
}

qint64 AccountImport::run(const QString& path, const ImportObserver& observer) {
    const auto status = [&](const QString& s) { if (observer.status) observer.status(s); };
    const auto progress = [&](qint64 v, qint64 m) { if (observer.progress) observer.progress(v, m); };

    status(_("Importing to memory"));
    ImportStaging staging(db_, stagingTable(), _("Import GL Accounts is already running."));
    const engine::DelimitedLines lines = staging.read(path, [&](int percent) { progress(percent, 100); });

    status(_("Importing to database"));
    const qint64 total = qint64(lines.size());
    progress(0, total);
    AccountWriter writer(db_, total);
    qint64 nextId = 0;
    qint64 row = 0;
    for (const QVariantList& line : lines) {
        progress(++row, total);
        Account a{line[0].toString(), line[1].toString()};
        if (a.number.isEmpty() || a.name.isEmpty())
            continue;
        const auto type = typeOfCode(line[2].toString());
        if (!type) {
            if (!writer.commit() ||
                !askContinue(quotedAccount(a) + _(" type invalid. Not imported.") + "\r" +
                             _("Account Type must be A (Asset), L (Liability), R (Revenue), E (Expense), or EQ (Equity).")))
                return writer.written();
            continue;
        }
        a.type = *type;
        a.nameKey = a.name.toCaseFolded();
        // A replayed batch may have taken fresh ids.
        a.id = nextId == 0 ? nextAccountId(db_, ChartList{}) : std::max(nextId, writer.lastId() + 1);
        nextId = a.id + 1;
        if (!writer.claim(a)) {
            if (!writer.commit() || !askContinue(quotedAccount(a) + _(" was not imported ") +
                                                 _("because account no. and/or name already exists.")))
                return writer.written();
            continue;
        }
        if (!writer.add(a))
            return writer.written();
    }
    writer.commit();
    staging.finish();
    return writer.written();
}

}  // namespace vorlix::ledger
