// The sample's two statement layouts, an Income Statement and a Balance Sheet,
// in the statement designer's tables. The lines are listed in print order; the
// tables take them in ascending Seq. Links are flat: a detail line links to
// every total that includes it.
#include "Fillers.h"
#include "SampleTable.h"

#include "ui/language/Translate.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace vorlix::sample {
namespace {

// Spreads two constant lists over the designer's tables. Each entry of kStatements gives one title
// row, and each StatementLine gives one row for the line itself, one for every account range and
// one for every total it feeds. The three line fillers all walk linesBySeq(), and the statement id
// together with Seq ties their rows to each other. Texts marked N_() in the lists are translated
// by _() only when a row is written, so the stored text follows the language in use at that
// moment.
struct Statement {
    int id;
    const char* title;
    const char* columnFormat;
};

constexpr Statement kStatements[] = {
    {0, N_("Income Statement"), N_("Net Change: Compare budget")},
    {1, N_("Balance Sheet"), N_("Balance: Compare year")},
};

struct StatementLine {
    int stmt;
    int lineNo;
    int seq;
    const char* heading;  // nullptr: a blank separator line
    bool translated;      // false: a fixed heading stored as written
    const char* type;
    const char* ranges;  // "from-to" or "from", comma separated, in appending order
    const char* totals;  // TotalLineSeq of its links, comma separated, ascending
};

// For Gross Sales, "6,19,27" means Net Sales, Income Before Tax and Net Income. Total lines carry
// no links of their own, so a new detail line must name the outer totals as well as the nearest
// one, or those would miss its amount. Renumbering a total's seq means changing every list that
// names it.
constexpr StatementLine kStatementLines[] = {
    {0, 2, 7, N_("Sales"), true, N_("Heading"), "", ""},
    {0, 3, 4, N_("  Gross Sales"), true, N_("Detail Revenue"), "4000-4999", "6,19,27"},
    {0, 4, 5, N_("  Less: Cost of Goods Sold"), true, N_("Detail Revenue"), "5000", "6,19,27"},
    {0, 5, 6, N_("Net Sales"), true, N_("Total Revenue"), "", ""},
    {0, 6, 2, nullptr, true, N_("Heading"), "", ""},
    {0, 7, 3, N_("Operating Expenses"), true, N_("Heading"), "", ""},
    {0, 8, 10, " Publicidad", false, N_("Detail"), "5126", "17,19,27"},
    {0, 9, 20, N_("  Auto Supplies"), true, N_("Detail"), "5110", "17,19,27"},
    {0, 10, 13, N_("  Depreciation"), true, N_("Detail"), "7121-7122", "17,19,27"},
    {0, 11, 25, N_("  Freight"), true, N_("Detail"), "5128", "17,19,27"},
    {0, 12, 14, N_("  Gain/Loss Foreign Exchange"), true, N_("Detail"), "9020-9021", "17,19,27"},
    {0, 13, 9, N_("  Management & Administration"), true, N_("Detail"), "5115,5118-5124,9025", "17,19,27"},
    {0, 14, 16, N_("  Salary"), true, N_("Detail"), "3111,8000", "17,19,27"},
    {0, 15, 21, N_("  Meals & Entertainment"), true, N_("Detail"), "5116", "17,19,27"},
    {0, 16, 15, N_("  Misc Income and Expense"), true, N_("Detail"), "7820", "17,19,27"},
    {0, 17, 8, N_("  Office Expenses"), true, N_("Detail"), "5111-5114,5125", "17,19,27"},
    {0, 18, 24, N_("  Purchase Discounts"), true, N_("Detail"), "9030-9032", "17,19,27"},
    {0, 19, 11, N_("  Rent on Building"), true, N_("Detail"), "6000", "17,19,27"},
    {0, 20, 23, N_("  Small Tools"), true, N_("Detail"), "5127", "17,19,27"},
    {0, 21, 22, N_("  Travelling"), true, N_("Detail"), "5117", "17,19,27"},
    {0, 22, 12, N_("  Utilities"), true, N_("Detail"), "6002-6005", "17,19,27"},
    {0, 23, 17, N_("Total Operating Expenses"), true, N_("Total"), "", ""},
    {0, 24, 18, nullptr, true, N_("Heading"), "", ""},
    {0, 25, 19, N_("Income Before Tax"), true, N_("Total Revenue"), "", ""},
    {0, 26, 26, N_("  Income Tax"), true, N_("Detail"), "9075", "27"},
    {0, 27, 27, N_("Net Income"), true, N_("Total Revenue"), "", ""},

    {1, 1, 12, N_("ASSETS"), true, N_("Heading"), "", ""},
    {1, 3, 1, N_("Current Assets"), true, N_("Heading"), "", ""},
    {1, 4, 2, N_("  Banks"), true, N_("Detail"), "1005-1007", "5,11"},
    {1, 5, 3, N_("  Accounts Receivable"), true, N_("Detail"), "1110-1140", "5,11"},
    {1, 6, 26, N_("  Sales Tax Receivable"), true, N_("Detail"), "1195", "5,11"},
    {1, 7, 4, N_("  Inventory"), true, N_("Detail"), "1200-1210", "5,11"},
    {1, 8, 5, N_("Total Current Assets"), true, N_("Total"), "", ""},
    {1, 9, 6, nullptr, true, N_("Heading"), "", ""},
    {1, 10, 7, N_("Fixed Assets"), true, N_("Detail"), "1721-1722", "9,11"},
    {1, 11, 8, N_("  Less: Accum Depreciation"), true, N_("Detail"), "1821-1822", "9,11"},
    {1, 13, 9, N_("Total Fixed Assets"), true, N_("Total"), "", ""},
    {1, 14, 11, N_("Total Assets"), true, N_("Total"), "", ""},
    {1, 15, 14, nullptr, true, N_("Heading"), "", ""},
    {1, 16, 16, nullptr, true, N_("Heading"), "", ""},
    {1, 17, 15, N_("LIABILITIES & EQUITY"), true, N_("Heading"), "", ""},
    {1, 18, 17, N_("Liabilities"), true, N_("Heading"), "", ""},
    {1, 19, 18, N_("  Accounts Payable"), true, N_("Detail Li Eq"), "2110-2140", "20,24"},
    {1, 20, 27, N_("  Sales Tax Payable"), true, N_("Detail Li Eq"), "2040-2042", "20,24"},
    {1, 21, 19, N_("  Income Tax Payable"), true, N_("Detail Li Eq"), "2050", "20,24"},
    {1, 22, 25, N_("  Revenue Collected in Advance"), true, N_("Detail Li Eq"), "2001", "20,24"},
    {1, 23, 28, " Tarjetas de credito", false, N_("Detail Li Eq"), "2210", "20,24"},
    {1, 24, 20, N_("Total Liabilities"), true, N_("Total Li Eq"), "", ""},
    {1, 25, 21, nullptr, true, N_("Heading"), "", ""},
    {1, 26, 22, N_("Total Equity"), true, N_("Detail Li Eq"), "3110-9999", "24"},
    {1, 27, 24, N_("Total Liabilities & Equity"), true, N_("Total Li Eq"), "", ""},
};

// The lines as the tables take them: statement by statement, ascending Seq.
std::vector<StatementLine> linesBySeq() {
    // Works on a copy, because the constant list stays in print order.
    std::vector<StatementLine> lines(std::begin(kStatementLines), std::end(kStatementLines));
    std::sort(lines.begin(), lines.end(), [](const StatementLine& a, const StatementLine& b) {
        // Seq values repeat between the statements, so the statement id is compared first. Within
        // a statement each seq is unique, which leaves no ties for the unstable sort to order at
        // random.
        return a.stmt != b.stmt ? a.stmt < b.stmt : a.seq < b.seq;
    });
    return lines;
}

// Skipping empty parts makes an empty list give no items at all, so headings and totals add no
// range or link rows. "5115,5118-5124,9025" gives three items.
QStringList items(const char* list) {
    return QString::fromLatin1(list).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// The null test has to come first: separator lines are flagged as translated and would otherwise
// pass a null pointer to the lookup.
QVariant heading(const StatementLine& line) {
    if (!line.heading)
        return null();
    return line.translated ? _(line.heading) : QString::fromUtf8(line.heading);
}

}  // namespace

void fillFStmt(const SampleContext& ctx) {
    SampleTable table(ctx.db, "FStmt");
    for (const Statement& s : kStatements)
        table.append({{"StmtID", s.id}, {"StmtTitle", _(s.title)}, {"ColumnFormat", _(s.columnFormat)}});
}

void fillFStmtCtl(const SampleContext& ctx) {
    SampleTable table(ctx.db, "FStmtCtl");
    table.append({{"NextStmtID", 3}});
}

// A line with several ranges gets several rows with the same StmtID and Seq, in the order listed.
void fillFStmtLAc(const SampleContext& ctx) {
    SampleTable table(ctx.db, "FStmtLAc");
    for (const StatementLine& line : linesBySeq())
        for (const QString& range : items(line.ranges)) {
            const QStringList ends = range.split(QLatin1Char('-'));
            // "4000-4999" fills both ends, while the single account "5000" has only a first part
            // and leaves AccountTo Null. The account numbers stay text.
            table.append({{"StmtID", line.stmt},
                          {"Seq", line.seq},
                          {"AccountFrom", ends.first()},
                          {"AccountTo", ends.size() > 1 ? QVariant(ends.last()) : null()}});
        }
}

void fillFStmtLin(const SampleContext& ctx) {
    SampleTable table(ctx.db, "FStmtLin");
    for (const StatementLine& line : linesBySeq())
        table.append({{"StmtID", line.stmt},
                      {"Seq", line.seq},
                      {"LineNo", line.lineNo},
                      {"LineHeading", heading(line)},
                      {"LineType", _(line.type)}});
}

// Writes one row per link, so Gross Sales (Seq 4) gives three rows, to totals 6, 19 and 27. A
// total is always looked for in the line's own statement, as the row holds only one StmtID.
void fillFStmtLTo(const SampleContext& ctx) {
    SampleTable table(ctx.db, "FStmtLTo");
    for (const StatementLine& line : linesBySeq())
        for (const QString& total : items(line.totals))
            table.append({{"StmtID", line.stmt}, {"Seq", line.seq}, {"TotalLineSeq", total.toInt()}});
}

}  // namespace vorlix::sample
