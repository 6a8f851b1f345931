/*
 * Answers and enforces the design rules through short-lived queries, keeping no state between
 * calls. The refusal functions return an empty string for yes and a translated message for no,
 * which the caller throws. A line is known by StmtID and Seq, and its ranges (FStmtLAc) and links
 * (FStmtLTo) hang on that pair, while LineNo gives its place, so a move rewrites LineNo alone. The
 * queries see stored rows, not edits still pending in the caller's tables.
 */
#include "ledger_reports/designer/StatementDesignRules.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "shell/masters/ControlTable.h"
#include "ui/language/Translate.h"

#include <algorithm>
#include <chrono>

namespace vorlix::ledger_reports {

namespace {

// COUNT gives one row even when nothing matches, so field 0 is read without an eof check.
qint64 countOf(engine::Database& db, const QString& table, int stmtID, int seq) {
    engine::Query query(db);
    query.sql = {"SELECT COUNT(*) FROM " + table, "WHERE StmtID = :StmtID AND Seq = :Seq"};
    query.setParam("StmtID", stmtID);
    query.setParam("Seq", seq);
    query.open();
    return query.field(0).asInteger();
}

// The SQL must name both parameters; deleteLine also compares :Seq with TotalLineSeq, for the
// links into a total.
void exec(engine::Database& db, const QString& sql, int stmtID, int seq) {
    engine::Query query(db);
    query.sql = {sql};
    query.setParam("StmtID", stmtID);
    query.setParam("Seq", seq);
    query.execSql();
}

void setLineNo(engine::Database& db, int stmtID, int seq, int lineNo) {
    engine::Query query(db);
    query.sql = {"UPDATE FStmtLin SET LineNo = :LineNo WHERE StmtID = :StmtID AND Seq = :Seq"};
    query.setParam("LineNo", lineNo);
    query.setParam("StmtID", stmtID);
    query.setParam("Seq", seq);
    query.execSql();
}

// Goes from a to b to c and back to a; a type outside the three gives a, so D on a heading starts
// at Detail.
LineType stepWithin(LineType current, LineType a, LineType b, LineType c) {
    if (current == a)
        return b;
    if (current == b)
        return c;
    return a;
}

}  // namespace

std::optional<int> takeStatementID(engine::Database& db) {
    const shell::ControlTableAccess access{
        "FStmtCtl", 1, std::chrono::milliseconds(1),
        _("Unable to open Financial Statement Control table exclusively...") + "\n" + _("Please try again later.")};
    int id = 0;
    // The callback fills id, so id counts only when the call returns true.
    if (!shell::takeFromControlTable(
            db, access, [&](engine::Table& row) { id = int(shell::takeId(row, "NextStmtID", 0)); }))
        return std::nullopt;
    return id;
}

NextLine nextLineOf(engine::Database& db, int stmtID) {
    engine::Query query(db);
    // Without lines MAX still gives one row, of nulls that read as 0. A highest Seq of 7 and
    // LineNo of 5 give 8 and 6.
    query.sql = {"SELECT MAX(Seq), MAX(LineNo) FROM FStmtLin", "WHERE StmtID = :StmtID"};
    query.setParam("StmtID", stmtID);
    query.open();
    return {int(query.field(0).asInteger()) + 1, int(query.field(1).asInteger()) + 1};
}

std::optional<LineType> typeAfterKey(LineType current, QChar key) {
    switch (key.toUpper().unicode()) {
        case 'H':
            return LineType::Heading;
        case 'D':
            return stepWithin(current, LineType::Detail, LineType::DetailRevenue, LineType::DetailLiEq);
        case 'T':
            return stepWithin(current, LineType::Total, LineType::TotalRevenue, LineType::TotalLiEq);
        default:
            return std::nullopt;
    }
}

// A detail line with ranges may still become DetailRevenue but not Heading; the counts run only
// when the change leaves the detail types.
QString typeChangeRefusal(engine::Database& db, int stmtID, int seq, LineType from, const QString& to) {
    const LineType target = lineTypeOf(to);
    if (target == LineType::Unknown)
        return _("Choose an item from the list");
    if (isDetailType(from) && !isDetailType(target) &&
        (countOf(db, "FStmtLAc", stmtID, seq) > 0 || countOf(db, "FStmtLTo", stmtID, seq) > 0))
        return _("To change a detail line to a heading or total you must first delete the Detail Line "
                 "Properties (accounts and totals).");
    return {};
}

QString headerRefusal(const QString& title, const QString& columnFormat) {
    // The words are translated and matched anywhere in the title without regard to case. A title
    // with none of them passes with any format.
    const QString upperTitle = title.toUpper();
    const auto names = [&](const QString& word) { return upperTitle.contains(word.toUpper()); };
    // "Balance" here is the word of a balance sheet's title, not an account's balance.
    if (names(C_("statement title", "Balance")) && isNetChangeFamily(columnFormat))
        return _("Format should be 'Balance' for a balance sheet");
    if ((names(_("Income")) || names(_("Profit"))) && defaultsToBalanceSheet(columnFormat))
        return _("Format should be 'Net Change' for an income statement");
    return {};
}

QString rangeTakenMessage() {
    return _("'From Account' has already been specified...") + "\n" +
           _("Enter a different account number or press Esc to undo");
}

QString linkTakenMessage() {
    return _("'Total' has already been specified");
}

QString rangeRefusal(engine::Database& db, int stmtID, int seq, const QString& accountFrom,
                     const QString& editedFrom) {
    // Must come before the comparison below: a new range has an empty editedFrom, so an empty
    // account would pass as unchanged.
    if (accountFrom.trimmed().isEmpty())
        return _("Field 'From Account' must have a value...") + "\n" + _("Make changes or press Esc to undo");
    // A range that keeps its From would find its own stored row in the count. Changing just the To
    // of a range from 4000 returns here.
    if (accountFrom == editedFrom)
        return {};
    engine::Query query(db);
    query.sql = {"SELECT COUNT(*) FROM FStmtLAc", "WHERE StmtID = :StmtID AND Seq = :Seq AND AccountFrom = :From"};
    query.setParam("StmtID", stmtID);
    query.setParam("Seq", seq);
    query.setParam("From", accountFrom);
    query.open();
    return query.field(0).asInteger() == 0 ? QString() : rangeTakenMessage();
}

QString linkRefusal(engine::Database& db, int stmtID, int seq, int totalLineSeq, int editedTotal) {
    if (totalLineSeq == editedTotal)
        return {};
    engine::Query query(db);
    query.sql = {"SELECT COUNT(*) FROM FStmtLTo", "WHERE StmtID = :StmtID AND Seq = :Seq AND TotalLineSeq = :Total"};
    query.setParam("StmtID", stmtID);
    query.setParam("Seq", seq);
    query.setParam("Total", totalLineSeq);
    query.open();
    return query.field(0).asInteger() == 0 ? QString() : linkTakenMessage();
}

void deleteLine(engine::Database& db, int stmtID, int seq) {
    engine::Transaction transaction(db, {"FStmtLin", "FStmtLAc", "FStmtLTo"});
    engine::Query line(db);
    line.sql = {"SELECT LineType FROM FStmtLin", "WHERE StmtID = :StmtID AND Seq = :Seq"};
    line.setParam("StmtID", stmtID);
    line.setParam("Seq", seq);
    line.open();
    // Read before the deletes, since the type goes with the line; a missing line counts as no
    // total.
    const bool total = !line.eof() && isTotalType(lineTypeOf(line.fieldByName("LineType").asString()));
    line.close();
    exec(db, "DELETE FROM FStmtLAc WHERE StmtID = :StmtID AND Seq = :Seq", stmtID, seq);
    exec(db, "DELETE FROM FStmtLTo WHERE StmtID = :StmtID AND Seq = :Seq", stmtID, seq);
    // Links into a total are stored under other lines' Seq, so the delete above misses them. Left
    // behind, they could attach to a new line, as nextLineOf gives out a deleted highest Seq
    // again.
    if (total)
        exec(db, "DELETE FROM FStmtLTo WHERE StmtID = :StmtID AND TotalLineSeq = :Seq", stmtID, seq);
    exec(db, "DELETE FROM FStmtLin WHERE StmtID = :StmtID AND Seq = :Seq", stmtID, seq);
    transaction.commit();
}

bool moveLine(engine::Database& db, int stmtID, int seq, bool up) {
    engine::Query lines(db);
    // Neighbours are found by place in this list, not by counting LineNo, so gaps do no harm: with
    // LineNos 1, 2 and 5, moving the last line up swaps 5 and 2.
    lines.sql = {"SELECT Seq, LineNo FROM FStmtLin", "WHERE StmtID = :StmtID", "ORDER BY LineNo, Seq"};
    lines.setParam("StmtID", stmtID);
    lines.open();
    std::vector<std::pair<int, int>> order;  // Seq, LineNo
    for (lines.first(); !lines.eof(); lines.next())
        order.emplace_back(int(lines.field(0).asInteger()), int(lines.field(1).asInteger()));
    lines.close();
    const auto moved = std::find_if(order.begin(), order.end(), [&](const auto& row) { return row.first == seq; });
    if (moved == order.end() || moved->second == 0 || (up ? moved == order.begin() : moved + 1 == order.end()))
        return false;
    const auto other = up ? moved - 1 : moved + 1;
    engine::Transaction transaction(db, {"FStmtLin"});
    // Say Seq 4 at LineNo 2 moves above Seq 9 at LineNo 1: 9 goes to 0, 4 to 1, then 9 to 2, so
    // the two never share a number. The list keeps the old numbers, so moved->second is still 2 in
    // the last step.
    setLineNo(db, stmtID, other->first, 0);
    setLineNo(db, stmtID, moved->first, other->second);
    setLineNo(db, stmtID, other->first, moved->second);
    transaction.commit();
    return true;
}

}  // namespace vorlix::ledger_reports
