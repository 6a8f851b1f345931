#include "ledger/accounts/AccountImport.h"

#include "ledger/accounts/AccountIds.h"
#include "ledger/common/ImportStaging.h"
#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QFileInfo>
#include <QSet>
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
    // numbers and names are sized once.
    AccountWriter(engine::Database& db, qint64 expected) : db_(db), table_(db, "GLAccnt"), insert_(db) {
        table_.open();
        insert_.setSql(
            "INSERT INTO GLAccnt (GLAccountID, GLAccount, AccountName, AccountType, RetainedEarnings, Suspended) "
            "VALUES (:id, :number, :name, :type, false, false)");
        numbers_.reserve(int(expected));
        names_.reserve(int(expected));
        engine::Query existing(db);
        existing.setSql("SELECT GLAccount, AccountName FROM GLAccnt");
        existing.open();
        for (existing.first(); !existing.eof(); existing.next())
            remember(existing.field(0).asString(), existing.field(1).asString().toCaseFolded());
    }
    ~AccountWriter() {
        try {
            table_.flushBuffers();
        } catch (...) {
            // The rows are committed; a failed flush must not hide the import's own outcome.
        }
    }

    bool taken(const Account& a) const { return numbers_.contains(a.number) || names_.contains(a.nameKey); }

    // Queues the account into the open batch; writes the batch when it is full.
    // Answers false when the user stopped the import over a duplicate.
    bool add(const Account& a) {
        if (!tx_)
            tx_ = std::make_unique<engine::Transaction>(db_, QStringList{"GLAccnt"});
        batch_.push_back(a);
        remember(a.number, a.nameKey);
        try {
            insert(a);
        } catch (const engine::EngineError& e) {
            if (e.code() != engine::KeyViolation)
                throw;
            // Someone else wrote a clashing row meanwhile: undo the batch and write it one by one.
            tx_.reset();
            return replayBatch();
        }
        if (int(batch_.size()) >= kBatchRows)
            commit();
        return true;
    }

    // Ends the open batch so that its accounts stay whatever happens next.
    void commit() {
        if (tx_)
            tx_->commit();
        tx_.reset();
        batch_.clear();
    }
    qint64 written() const { return written_; }
    qint64 lastId() const { return lastId_; }

private:
    void remember(const QString& number, const QString& nameKey) {
        numbers_.insert(number);
        names_.insert(nameKey);
    }

    // One prepared statement for every account, without a cursor's edit buffer.
    void insert(const Account& a) {
        insert_.setParam("id", a.id);
        insert_.setParam("number", a.number);
        insert_.setParam("name", a.name);
        insert_.setParam("type", a.type);
        insert_.execSql();
        ++written_;
        lastId_ = std::max(lastId_, a.id);
    }

    bool replayBatch() {
        std::vector<Account> pending;
        pending.swap(batch_);
        written_ -= qint64(pending.size()) - 1;  // the failed insert was never counted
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
                insert(a);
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
    engine::Query insert_;
    std::unique_ptr<engine::Transaction> tx_;
    std::vector<Account> batch_;
    QSet<QString> numbers_, names_;
    qint64 written_ = 0;
    qint64 lastId_ = 0;
};

void dropStaging(engine::Database& db) {
    dropImportStaging(db, AccountImport::kStagingTable, _("Import GL Accounts is already running."));
}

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

std::optional<int> AccountImport::typeOfCode(const QString& code) {
    static const QStringList codes{"A", "L", "R", "E", "EQ"};
    const int i = codes.indexOf(code.trimmed().toUpper());
    if (i < 0)
        return std::nullopt;
    return i + 1;
}

qint64 AccountImport::run(const QString& path, const ImportObserver& observer) {
    const auto status = [&](const QString& s) { if (observer.status) observer.status(s); };
    const auto progress = [&](qint64 v, qint64 m) { if (observer.progress) observer.progress(v, m); };

    status(_("Importing to memory"));
    dropStaging(db_);
    db_.createTable(stagingTable());

    engine::Table staging(db_, kStagingTable);
    staging.exclusive = true;
    staging.open();
    staging.importTable(path, ',', {"GLAccount", "AccountName", "AccountType"},
                        [&](int percent) { progress(percent, 100); });

    status(_("Importing to database"));
    const qint64 total = staging.recordCount();
    progress(0, total);
    AccountWriter writer(db_, total);
    engine::Field& number = staging.fieldByName("GLAccount");
    engine::Field& name = staging.fieldByName("AccountName");
    engine::Field& code = staging.fieldByName("AccountType");
    qint64 nextId = 0;
    qint64 row = 0;
    // Found by key, the first line leads the cursor on by key; first() would fetch
    // each later page by its position, reading every line before it again.
    for (staging.findNearest({}); !staging.eof(); staging.next()) {
        progress(++row, total);
        Account a{number.asString(), name.asString()};
        if (a.number.isEmpty() || a.name.isEmpty())
            continue;
        const auto type = typeOfCode(code.asString());
        if (!type) {
            writer.commit();
            if (!askContinue(quotedAccount(a) + _(" type invalid. Not imported.") + "\r" +
                             _("Account Type must be A (Asset), L (Liability), R (Revenue), E (Expense), or EQ (Equity).")))
                return writer.written();
            continue;
        }
        a.type = *type;
        a.nameKey = a.name.toCaseFolded();
        a.id = nextId == 0 ? nextAccountId(db_, ChartList{}) : nextId;
        nextId = a.id + 1;
        if (writer.taken(a)) {
            writer.commit();
            if (!askContinue(quotedAccount(a) + _(" was not imported ") +
                             _("because account no. and/or name already exists.")))
                return writer.written();
            continue;
        }
        if (!writer.add(a))
            return writer.written();
        nextId = std::max(nextId, writer.lastId() + 1);  // a replayed batch may have taken fresh ids
    }
    writer.commit();
    staging.close();
    dropStaging(db_);
    return writer.written();
}

}  // namespace vorlix::ledger
