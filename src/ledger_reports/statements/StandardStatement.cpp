/*
 * Generates a balance sheet or income statement definition as rows in three memory tables: lines,
 * the accounts behind each detail line, and links from details to totals. The build drops the old
 * tables, creates empty ones shaped like the stored tables, reads the chart of accounts once and
 * lets a writer add rows from top to bottom. The writer's two counters are the state that ties the
 * rows together, so the order of its calls is the print order. Details are linked to totals that
 * are not written yet, which works because each total's Seq is fixed in advance.
 */
#include "ledger_reports/statements/StandardStatement.h"

#include "engine/EngineError.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "ledger_reports/common/MemoryTable.h"
#include "ledger_reports/statements/StatementNames.h"
#include "ledger_reports/common/StatementRunRefused.h"
#include "ui/language/Translate.h"

#include <initializer_list>
#include <vector>

namespace vorlix::ledger_reports {

namespace {

constexpr const char* kLines = "\\Memory\\FStmtLin";
constexpr const char* kRanges = "\\Memory\\FStmtLAc";
constexpr const char* kLinks = "\\Memory\\FStmtLTo";
// Headings are cut to this many characters, so a 45-character account name loses its last 5.
constexpr int kHeadingWidth = 40;

// These values are compared with the AccountType numbers stored in GLAccnt, so they must not be
// renumbered. An account with any other number appears on neither statement.
enum AccountType { Asset = 1, Liability = 2, Revenue = 3, Expense = 4, Equity = 5 };

struct Account {
    QString number, name;
    int type = 0;
};

void execStatementSql(engine::Database& db, const QString& sql) {
    engine::Query q(db);
    q.setSql(sql);
    q.execSql();
}

// The whole chart in account number order.
std::vector<Account> chart(engine::Database& db) {
    engine::Query q(db);
    q.setSql("SELECT GLAccount, AccountName, AccountType FROM GLAccnt ORDER BY GLAccount");
    q.open();
    std::vector<Account> accounts;
    for (; !q.eof(); q.next())
        accounts.push_back({q.fieldByName("GLAccount").asString(), q.fieldByName("AccountName").asString(),
                            int(q.fieldByName("AccountType").asInteger())});
    return accounts;
}

// The LineType column receives the translated name of the type, not its enum number.
QString typeName(LineType type) {
    return _(englishName(type));
}

// Writes the rows in print order: every line takes the next LineNo, headings
// and details the next Seq, totals their fixed Seq above every detail.
class Writer {
  public:
    // The Seq base for totals is the number of accounts plus 100. With 50 accounts, totals start
    // at 150, while the balance sheet's details, seven headings and one combined line reach at
    // most 58. Adding many more fixed lines would use up that margin.
    Writer(engine::Database& db, std::vector<Account> accounts)
        : db_(db), accounts_(std::move(accounts)), total_(int(accounts_.size()) + 100) {}

    int total(int offset) const { return total_ + offset; }

    // Called without text, it writes a blank line that still takes a Seq and a LineNo.
    void heading(const QString& text = {}) { line(seq_++, text, LineType::Heading); }

    void totalLine(int offset, const QString& text, LineType type) { line(total(offset), text, type); }

    // One detail line per account of `type`, each linked into `totals`.
    void details(AccountType type, LineType lineType, std::initializer_list<int> totals) {
        // Keeps the chart's account number order. A type without accounts writes no lines, though
        // its heading and total still appear.
        for (const Account& account : accounts_)
            if (account.type == type)
                detail(account.name, lineType, {account.number}, totals);
    }

    // One detail line over every account of the given types.
    void combined(const QString& text, std::initializer_list<AccountType> types, LineType lineType,
                  std::initializer_list<int> totals) {
        // The line is written even when no account matches, and then has no account rows.
        QStringList numbers;
        for (const Account& account : accounts_)
            for (AccountType type : types)
                if (account.type == type)
                    numbers << account.number;
        detail(text, lineType, numbers, totals);
    }

  private:
    void detail(const QString& text, LineType type, const QStringList& numbers,
                std::initializer_list<int> totals) {
        // Taken once, because the line, its account rows and its links must all carry the same
        // Seq.
        const int seq = seq_++;
        line(seq, text, type);
        for (const QString& number : numbers) {
            engine::Query q(db_);
            q.setSql(QString("INSERT INTO %1 (StmtID, Seq, AccountFrom) VALUES (:StmtID, :Seq, :AccountFrom)")
                         .arg(sqlName(kRanges)));
            q.setParam("StmtID", kStandardStmtID);
            q.setParam("Seq", seq);
            q.setParam("AccountFrom", number);
            q.execSql();
        }
        // The offsets are those later given to totalLine. With 50 accounts, offsets 1 and 3 link
        // the detail to Seq 151 and 153.
        for (int offset : totals) {
            engine::Query q(db_);
            q.setSql(QString("INSERT INTO %1 (StmtID, Seq, TotalLineSeq) VALUES (:StmtID, :Seq, :Total)")
                         .arg(sqlName(kLinks)));
            q.setParam("StmtID", kStandardStmtID);
            q.setParam("Seq", seq);
            q.setParam("Total", total(offset));
            q.execSql();
        }
    }

    // LineNo follows the order of calls, while Seq identifies the line. A total with a high Seq
    // therefore still sits directly below its details in LineNo order.
    void line(int seq, const QString& text, LineType type) {
        engine::Query q(db_);
        q.setSql(QString("INSERT INTO %1 (StmtID, Seq, LineNo, LineHeading, LineType) "
                         "VALUES (:StmtID, :Seq, :LineNo, :Heading, :Type)")
                     .arg(sqlName(kLines)));
        q.setParam("StmtID", kStandardStmtID);
        q.setParam("Seq", seq);
        q.setParam("LineNo", lineNo_++);
        q.setParam("Heading", text.left(kHeadingWidth));
        q.setParam("Type", typeName(type));
        q.execSql();
    }

    engine::Database& db_;
    std::vector<Account> accounts_;
    // Must stay declared after accounts_: members are initialised in declaration order, and the
    // constructor takes the size from accounts_ once the list has been moved into it.
    int total_;
    int seq_ = 1, lineNo_ = 1;
};

// Liabilities feed totals 1 and 3 and equity feeds 2 and 3, so total 3 covers both sections
// without linking one total to another.
void writeBalanceSheet(Writer& w) {
    w.heading(_("ASSETS"));
    w.details(Asset, LineType::Detail, {0});
    w.totalLine(0, _("Total Assets"), LineType::Total);
    w.heading();
    w.heading();
    w.heading(_("LIABILITIES & EQUITY"));
    w.heading(_("Liabilities"));
    w.details(Liability, LineType::DetailLiEq, {1, 3});
    w.totalLine(1, _("Total Liabilities"), LineType::TotalLiEq);
    w.heading();
    w.heading(_("Equity"));
    // Revenue and expense accounts have no lines of their own here; this one line brings them into
    // equity.
    w.combined(_("Retained Earnings Current Year"), {Revenue, Expense}, LineType::DetailLiEq, {2, 3});
    w.details(Equity, LineType::DetailLiEq, {2, 3});
    w.totalLine(2, _("Total Equity"), LineType::TotalLiEq);
    w.totalLine(3, _("Total Liabilities & Equity"), LineType::TotalLiEq);
}

// Revenue and expense details both feed total 2. The link rows carry no sign, so in these rows
// only the line types tell the two apart.
void writeIncomeStatement(Writer& w) {
    w.heading(_("Revenue"));
    w.details(Revenue, LineType::DetailRevenue, {0, 2});
    w.totalLine(0, _("Total Revenue"), LineType::TotalRevenue);
    w.heading();
    w.heading(_("Expenses"));
    w.details(Expense, LineType::Detail, {1, 2});
    w.totalLine(1, _("Total Expenses"), LineType::Total);
    w.heading();
    w.totalLine(2, _("Net Income"), LineType::TotalRevenue);
}

void dropTables(engine::Database& db) {
    for (const char* table : {kLines, kRanges, kLinks})
        dropMemoryTable(db, table);
}

}  // namespace

StatementTables standardStatementTables() {
    // The order is positional: lines, account rows, links.
    return {sqlName(kLines), sqlName(kRanges), sqlName(kLinks)};
}

void buildStandardStatement(engine::Database& db, StandardStatement statement) {
    try {
        dropTables(db);
    } catch (const engine::EngineError& e) {
        // Only a table in use becomes a refusal; other engine errors are passed on unchanged.
        if (e.code() != engine::TableInUse)
            throw;
        throw StatementRunRefused(_("A financial statement report '%1' or '%2' is already running.")
                                      .arg(_("Balance Sheet"), _("Income Statement")) +
                                  '\r' + _("Multiple instances are not allowed"));
    }
    // The condition 1=2 matches no row, so the new table gets the stored table's columns and no
    // data.
    execStatementSql(db, QString("SELECT * INTO %1 FROM FStmtLin WHERE 1=2").arg(sqlName(kLines)));
    execStatementSql(db, QString("SELECT * INTO %1 FROM FStmtLAc WHERE 1=2").arg(sqlName(kRanges)));
    // Not unique: the retained-earnings line has one range per revenue and expense account.
    execStatementSql(db, QString("CREATE INDEX StmtIDSeq ON %1 (StmtID, Seq)").arg(sqlName(kRanges)));
    execStatementSql(db, QString("SELECT * INTO %1 FROM FStmtLTo WHERE 1=2").arg(sqlName(kLinks)));
    execStatementSql(db, QString("CREATE INDEX StmtIDTotalLineSeq ON %1 (StmtID, TotalLineSeq)").arg(sqlName(kLinks)));

    // The chart is read after the tables exist and only once, so the total numbers and the detail
    // lines rest on the same list.
    Writer writer(db, chart(db));
    if (statement == StandardStatement::BalanceSheet)
        writeBalanceSheet(writer);
    else
        writeIncomeStatement(writer);
}

void dropStandardStatement(engine::Database& db) noexcept {
    for (const char* table : {kLines, kRanges, kLinks})
        dropMemoryTableQuietly(db, table);
}

}  // namespace vorlix::ledger_reports
