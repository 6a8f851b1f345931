/*
 * Writes a statement as rows in three tables: lines, the account ranges they cover, and links from
 * details to the totals they feed. Both create functions settle title and format, read the chart
 * once and fix the Seq of each total from the chart's size before writing, because details link to
 * totals that are written later. LayoutWriter numbers the lines as they are appended, so the order
 * of calls sets LineNo. The counters after the last line go back to the caller.
 */
#include "ledger_reports/designer/StatementLayouts.h"

#include "engine/Database.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "ledger_reports/statements/StatementNames.h"
#include "ui/language/Translate.h"

#include <initializer_list>
#include <vector>

namespace vorlix::ledger_reports {

namespace {

struct Account {
    QString number;
    QString name;
    int type = 0;
};

std::vector<Account> chartInNumberOrder(engine::Database& db) {
    engine::Query query(db);
    query.sql = {"SELECT GLAccount, AccountName, AccountType FROM GLAccnt", "ORDER BY GLAccount"};
    query.open();
    const engine::SequentialRead read(query);
    std::vector<Account> accounts;
    for (query.first(); !query.eof(); query.next())
        accounts.push_back({query.fieldByName("GLAccount").asString(), query.fieldByName("AccountName").asString(),
                            int(query.fieldByName("AccountType").asInteger())});
    return accounts;
}

// Appends lines in order: headings and details take Seq 1, 2, ...; totals a
// Seq fixed by the layout above every other; LineNo counts every line.
class LayoutWriter {
  public:
    LayoutWriter(engine::Database& db, int stmtID)
        : stmtID_(stmtID), lines_(db, "FStmtLin"), ranges_(db, "FStmtLAc"), links_(db, "FStmtLTo") {
        lines_.open();
        ranges_.open();
        links_.open();
    }

    // Takes the untranslated text. Without one the line is a spacer with an empty heading, but it
    // still uses up a Seq and a LineNo.
    int heading(const char* text = nullptr) {
        return line(nextSeq_++, text ? _(text) : QString(), LineType::Heading);
    }
    // Leaves nextSeq_ alone, as the Seq was reserved beforehand. A total gets no links of its own,
    // so a grand total needs a link from each detail, not from the subtotals.
    int total(int seq, const char* text, LineType type) { return line(seq, _(text), type); }

    // A detail line over the given accounts, added into the given totals.
    void detail(const QString& heading, LineType type, const std::vector<const Account*>& accounts,
                std::initializer_list<int> totals) {
        // This heading is stored as given: account names must not be translated, and a fixed text
        // arrives already translated.
        const int seq = line(nextSeq_++, heading, type);
        // One range per account, with AccountTo left null to mean that single account.
        for (const Account* account : accounts)
            ranges_.appendRecord({stmtID_, seq, account->number, QVariant(), QVariant(), QVariant(), QVariant()});
        for (int totalSeq : totals)
            links_.appendRecord({stmtID_, seq, totalSeq});
    }

    int nextLineNo() const { return lineNo_; }

  private:
    int line(int seq, const QString& heading, LineType type) {
        lines_.appendRecord({stmtID_, seq, lineNo_++, heading, _(englishName(type))});
        return seq;
    }

    int stmtID_;
    int nextSeq_ = 1;
    int lineNo_ = 1;
    engine::Table lines_, ranges_, links_;
};

// The pointers refer into chart, which must stay alive and unchanged while they are in use. The
// result keeps chart order, whatever the order of types.
std::vector<const Account*> ofTypes(const std::vector<Account>& chart, std::initializer_list<int> types) {
    std::vector<const Account*> found;
    for (const Account& account : chart)
        for (int type : types)
            if (account.type == type)
                found.push_back(&account);
    return found;
}

// A type without accounts gives no detail lines, though the heading and total around them are
// still written.
void detailPerAccount(LayoutWriter& writer, const std::vector<Account>& chart, int accountType, LineType type,
                      std::initializer_list<int> totals) {
    for (const Account* account : ofTypes(chart, {accountType}))
        writer.detail(account->name, type, {account}, totals);
}

bool containsWord(const QString& text, const QString& word) {
    return text.contains(word, Qt::CaseInsensitive);
}

bool isBalanceFormat(const QString& columnFormat) {
    switch (columnFormatOf(columnFormat)) {
        case ColumnFormat::BalanceSimple:
        case ColumnFormat::BalanceComparePeriod:
        case ColumnFormat::BalanceCompareYear:
        case ColumnFormat::BalanceCompareBudget:
            return true;
        default:
            return false;
    }
}

}  // namespace

void deleteAllLines(engine::Database& db, int stmtID) {
    // A table name cannot be a bound parameter, so it is put into the text from this fixed list.
    for (const char* table : {"FStmtLAc", "FStmtLTo", "FStmtLin"}) {
        engine::Query query(db);
        query.sql = {QString("DELETE FROM %1 WHERE StmtID = :StmtID").arg(table)};
        query.setParam("StmtID", stmtID);
        query.execSql();
    }
}

bool defaultsToBalanceSheet(const QString& columnFormat) {
    return isBalanceFormat(columnFormat);
}

NextLine createIncomeStatement(engine::Database& db, StatementHeader& header) {
    // Matched in the current language and in any case: in English "profit by month" is kept, an
    // empty title is replaced.
    if (!containsWord(header.title, _("Income")) && !containsWord(header.title, _("Profit")))
        header.title = _(N_("Income Statement"));
    if (!isNetChangeFamily(header.columnFormat))
        header.columnFormat = _(englishName(ColumnFormat::NetChangeSimple));

    const std::vector<Account> chart = chartInNumberOrder(db);
    const int n = int(chart.size());
    // Four headings and at most n details bring the running Seq to n + 4 at most, so it cannot
    // meet the totals. With 20 accounts the totals are 120, 121 and 122, and the next free Seq is
    // 123.
    const int totalRevenue = n + 100, totalExpenses = n + 101, netIncome = n + 102;
    LayoutWriter writer(db, header.stmtID);
    writer.heading(N_("Revenue"));
    detailPerAccount(writer, chart, 3, LineType::DetailRevenue, {totalRevenue, netIncome});
    writer.total(totalRevenue, N_("Total Revenue"), LineType::TotalRevenue);
    writer.heading();
    writer.heading(N_("Expenses"));
    detailPerAccount(writer, chart, 4, LineType::Detail, {totalExpenses, netIncome});
    writer.total(totalExpenses, N_("Total Expenses"), LineType::Total);
    writer.heading();
    writer.total(netIncome, N_("Net Income"), LineType::TotalRevenue);
    return {n + 103, writer.nextLineNo()};
}

NextLine createBalanceSheet(engine::Database& db, StatementHeader& header) {
    // A title already naming a balance sheet is kept, as the income layout keeps its own.
    if (!containsWord(header.title, C_("statement title", "Balance")))
        header.title = _(N_("Balance Sheet"));
    if (!isBalanceFormat(header.columnFormat))
        header.columnFormat = _(englishName(ColumnFormat::BalanceSimple));

    const std::vector<Account> chart = chartInNumberOrder(db);
    const int n = int(chart.size());
    // Seven headings, up to n account details and the retained earnings line reach n + 8 at most,
    // still below the totals.
    const int totalAssets = n + 100, totalLiabilities = n + 101, totalEquity = n + 102, totalLiEq = n + 103;
    LayoutWriter writer(db, header.stmtID);
    writer.heading(N_("ASSETS"));
    detailPerAccount(writer, chart, 1, LineType::Detail, {totalAssets});
    writer.total(totalAssets, N_("Total Assets"), LineType::Total);
    writer.heading();
    writer.heading();
    writer.heading(N_("LIABILITIES & EQUITY"));
    writer.heading(N_("Liabilities"));
    detailPerAccount(writer, chart, 2, LineType::DetailLiEq, {totalLiabilities, totalLiEq});
    writer.total(totalLiabilities, N_("Total Liabilities"), LineType::TotalLiEq);
    writer.heading();
    writer.heading(N_("Equity"));
    // Revenue and expense accounts share one line here, so they enter equity as a single figure.
    // The line is written even when the chart has no such accounts.
    writer.detail(_(N_("Retained Earnings Current Year")), LineType::DetailLiEq, ofTypes(chart, {3, 4}),
                  {totalEquity, totalLiEq});
    detailPerAccount(writer, chart, 5, LineType::DetailLiEq, {totalEquity, totalLiEq});
    writer.total(totalEquity, N_("Total Equity"), LineType::TotalLiEq);
    writer.total(totalLiEq, N_("Total Liabilities & Equity"), LineType::TotalLiEq);
    return {n + 104, writer.nextLineNo()};
}

}  // namespace vorlix::ledger_reports
