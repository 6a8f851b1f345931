#include "ledger_reports/statements/StatementDefinition.h"

#include "engine/Field.h"
#include "engine/Query.h"

namespace vorlix::ledger_reports {

namespace {

const std::vector<AccountRange> kNoRanges;
const std::vector<int> kNoLinks;

// Opens inside the caller's sequential read, so the first page comes from its cursor.
void openFor(engine::Query& query, const QStringList& sql, int stmtID) {
    query.sql = sql;
    query.setParam("StmtID", stmtID);
    query.open();
}

int intValue(const engine::Query& query, const char* field) {
    return int(query.fieldByName(field).asInteger());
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

StatementDefinition readStatement(engine::Database& db, int stmtID, const StatementTables& tables) {
    StatementDefinition statement;
    statement.stmtID = stmtID;

    engine::Query lines(db);
    const engine::SequentialRead linesRead(lines);
    openFor(lines,
            {"SELECT StmtID, Seq, LineNo, LineHeading, LineType FROM " + tables.lines,
             "WHERE StmtID = :StmtID", "ORDER BY LineNo, Seq"},
            stmtID);
    for (lines.first(); !lines.eof(); lines.next())
        statement.lines.push_back({intValue(lines, "StmtID"), intValue(lines, "Seq"),
                                   intValue(lines, "LineNo"), lines.fieldByName("LineHeading").asString(),
                                   lines.fieldByName("LineType").asString()});

    engine::Query ranges(db);
    const engine::SequentialRead rangesRead(ranges);
    openFor(ranges,
            {"SELECT Seq, AccountFrom, AccountTo, SubAccount1ID, SubAccount2ID, SubAccount3ID FROM " +
                 tables.ranges,
             "WHERE StmtID = :StmtID", "ORDER BY Seq, AccountFrom"},
            stmtID);
    for (ranges.first(); !ranges.eof(); ranges.next()) {
        AccountRange range;
        range.accountFrom = ranges.fieldByName("AccountFrom").asString();
        range.accountTo = ranges.fieldByName("AccountTo").asString();
        // A Null restriction reads as 0: any sub-account.
        range.subAccountIDs[0] = intValue(ranges, "SubAccount1ID");
        range.subAccountIDs[1] = intValue(ranges, "SubAccount2ID");
        range.subAccountIDs[2] = intValue(ranges, "SubAccount3ID");
        statement.ranges[intValue(ranges, "Seq")].push_back(range);
    }

    engine::Query links(db);
    const engine::SequentialRead linksRead(links);
    openFor(links,
            {"SELECT Seq, TotalLineSeq FROM " + tables.links, "WHERE StmtID = :StmtID",
             "ORDER BY TotalLineSeq, SeqEntered"},
            stmtID);
    for (links.first(); !links.eof(); links.next())
        statement.linkedLines[intValue(links, "TotalLineSeq")].push_back(intValue(links, "Seq"));
    return statement;
}

}  // namespace vorlix::ledger_reports
