/*
 * Loads the statement's definition, then walks the chart once and files each account by the number
 * of ranges that cover it. An account can land in two lists, for instance an asset covered twice
 * in an income statement.
 */
#include "ledger_reports/designer/StatementValidation.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "ledger/accounts/AccountTypes.h"
#include "ledger_reports/statements/StatementDefinition.h"
#include "ledger_reports/statements/StatementNames.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger_reports {

namespace {

// Counts ranges, not lines, so two overlapping ranges of one line count as 2. Bounds are inclusive
// and compared as text: "15" lies between "1000" and "1999".
int coverCount(const StatementDefinition& statement, const QString& account) {
    int count = 0;
    for (const auto& [seq, ranges] : statement.ranges)
        for (const AccountRange& range : ranges)
            if (range.accountTo.isEmpty() ? account == range.accountFrom
                                          : range.accountFrom <= account && account <= range.accountTo)
                ++count;
    return count;
}

}  // namespace

StatementValidation validateStatement(engine::Database& db, int stmtID) {
    StatementValidation result;
    engine::Query header(db);
    header.sql = {"SELECT StmtTitle, ColumnFormat FROM FStmt", "WHERE StmtID = :StmtID"};
    header.setParam("StmtID", stmtID);
    header.open();
    // Without a header row the title stays empty and incomeStatement false, so accounts of every
    // type are then expected.
    if (!header.eof()) {
        result.title = header.fieldByName("StmtTitle").asString();
        result.incomeStatement = isNetChangeFamily(header.fieldByName("ColumnFormat").asString());
    }

    const StatementDefinition statement = readStatement(db, stmtID);
    engine::Query accounts(db);
    accounts.sql = {"SELECT GLAccount, AccountName, AccountType FROM GLAccnt", "ORDER BY GLAccount"};
    accounts.open();
    const engine::SequentialRead read(accounts);
    for (accounts.first(); !accounts.eof(); accounts.next()) {
        const QString number = accounts.fieldByName("GLAccount").asString();
        const int type = int(accounts.fieldByName("AccountType").asInteger());
        const ValidationEntry entry{number, accounts.fieldByName("AccountName").asString(),
                                    ledger::accountTypeName(type)};
        const bool balanceSheetType = type == 1 || type == 2 || type == 5;
        const int count = coverCount(statement, number);
        if (count >= 2)
            result.moreThanOnce.push_back(entry);
        if (count >= 1 && result.incomeStatement && balanceSheetType)
            result.typeDiscrepancy.push_back(entry);
        // An income statement has to cover types 3 and 4 only; other accounts it leaves out are
        // not reported.
        if (count == 0 && (!result.incomeStatement || type == 3 || type == 4))
            result.missing.push_back(entry);
    }
    return result;
}

}  // namespace vorlix::ledger_reports
