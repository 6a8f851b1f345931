/*
 * Loads one statement with a query each for its lines, its ranges if wanted, and its links, and
 * groups the ranges by line and the links by total line. The row order of each query becomes the
 * order in the vectors, so the ORDER BY clauses carry the order promised by StatementDefinition.
 * The two lookups give an empty list for a line that has no entry.
 */
#include "ledger_reports/statements/StatementDefinition.h"

#include "engine/Field.h"
#include "engine/Query.h"

namespace vorlix::ledger_reports {

namespace {

// The lookups return references, so a missing key needs an object that outlives the call. Shared
// empty vectors serve for that and leave the maps unchanged.
const std::vector<AccountRange> kNoRanges;
const std::vector<int> kNoLinks;

// Opens inside the caller's sequential read, so the first page comes from its cursor.
void openFor(engine::Query& query, const QStringList& sql, int stmtID) {
    query.sql = sql;
    query.setParam("StmtID", stmtID);
    query.open();
}

int intValue(const engine::Query& query, int field) {
    return int(query.field(field).asInteger());
}

}  // namespace

const std::vector<AccountRange>& StatementDefinition::rangesOf(int seq) const {
    const auto found = ranges.find(seq);
    return found == ranges.end() ? kNoRanges : found->second;
}

const std::vector<int>& StatementDefinition::linesLinkedInto(int totalSeq) const {
    const auto found = linkedLines.find(totalSeq);
    return found == linkedLines.end() ? kNoLinks : found->second;
}

// The table names become part of the SQL text, while the statement id is bound as a parameter. The
// result carries stmtID even when no line is found.
StatementDefinition readStatement(engine::Database& db, int stmtID, const StatementTables& tables,
                                  RangesRead withRanges) {
    StatementDefinition statement;
    statement.stmtID = stmtID;

    engine::Query lines(db);
    const engine::SequentialRead linesRead(lines);
    openFor(lines,
            {"SELECT StmtID, Seq, LineNo, LineHeading, LineType FROM " + tables.lines,
             "WHERE StmtID = :StmtID", "ORDER BY LineNo, Seq"},
            stmtID);
    // Fields by their place in the SELECT list: looked up by name they cost more than the read.
    for (lines.first(); !lines.eof(); lines.next())
        statement.lines.push_back({intValue(lines, 0), intValue(lines, 1), intValue(lines, 2),
                                   lines.field(3).asString(), lines.field(4).asString()});

    // When skipped, `ranges` stays empty and rangesOf returns an empty list for every line.
    if (withRanges == RangesRead::With) {
        engine::Query ranges(db);
        const engine::SequentialRead rangesRead(ranges);
        openFor(ranges,
                {"SELECT Seq, AccountFrom, AccountTo, SubAccount1ID, SubAccount2ID, SubAccount3ID FROM " +
                     tables.ranges,
                 "WHERE StmtID = :StmtID", "ORDER BY Seq, AccountFrom"},
                stmtID);
        for (ranges.first(); !ranges.eof(); ranges.next()) {
            AccountRange range;
            range.accountFrom = ranges.field(1).asString();
            range.accountTo = ranges.field(2).asString();
            // A Null restriction reads as 0: any sub-account.
            for (int list = 0; list < 3; ++list)
                range.subAccountIDs[list] = intValue(ranges, 3 + list);
            // The map entry is created by the first range of a line, so a line without ranges has
            // none.
            statement.ranges[intValue(ranges, 0)].push_back(range);
        }
    }

    engine::Query links(db);
    const engine::SequentialRead linksRead(links);
    openFor(links,
            {"SELECT Seq, TotalLineSeq FROM " + tables.links, "WHERE StmtID = :StmtID",
             "ORDER BY TotalLineSeq, SeqEntered"},
            stmtID);
    // Keyed by the total, not by the linked line: a row with Seq 10 and TotalLineSeq 50 adds 10 to
    // the list of 50. A line linked into two totals appears under both.
    for (links.first(); !links.eof(); links.next())
        statement.linkedLines[intValue(links, 1)].push_back(intValue(links, 0));
    return statement;
}

}  // namespace vorlix::ledger_reports
