/*
 * Resolves the statement's account ranges to accounts and loads those accounts' ledger rows into
 * hashes while the object is built, then answers lineFigures from memory. The ranges are read
 * first, because without them there is nothing to look up in the ledger. For a line, addLine finds
 * the ranges by Seq, and addRange walks accounts and rows and adds each matching row to one of
 * four blocks, chosen by budget and year. The sign rule is applied once, to the finished sums,
 * before computeValues turns them into values.
 */
#include "ledger_reports/statements/StatementAmounts.h"

#include "engine/Field.h"
#include "engine/Query.h"

namespace vorlix::ledger_reports {

namespace {

// Which accounts each range covers, compared as the database orders account
// numbers; a Null AccountTo covers AccountFrom alone. `join` is "INNER" or
// "LEFT OUTER" (ranges that cover no account kept).
QString rangeJoin(const QString& rangesTable, const char* join = "INNER") {
    // The text ends inside the WHERE clause, so a caller can append further AND conditions or an
    // ORDER BY, and has to set the StmtID parameter itself.
    return "FROM " + rangesTable + " R " + join +
           " JOIN GLAccnt A ON A.GLAccount >= R.AccountFrom"
           " AND A.GLAccount <= COALESCE(R.AccountTo, R.AccountFrom) WHERE R.StmtID = :StmtID";
}

void addBlock(LedgerBlock& to, const LedgerBlock& from) {
    for (size_t slot = 0; slot < to.size(); ++slot)
        to[slot] += from[slot];
}

// Returns a reference into `blocks`, so addBlock adds in place. A budget row of year Y-1 lands in
// lastYearBudget, an actual row of year Y in actual.
LedgerBlock& blockOf(LedgerBlocks& blocks, bool budget, bool thisYear) {
    if (budget)
        return thisYear ? blocks.budget : blocks.lastYearBudget;
    return thisYear ? blocks.actual : blocks.lastYearActual;
}

}  // namespace

// `options` is moved from here, so everything after it must read options_. format_ may do so in
// the initialiser list because options_ is declared before it.
StatementAmounts::StatementAmounts(engine::Database& db, const StatementDefinition& definition,
                                   Options options)
    : db_(db),
      definition_(definition),
      options_(std::move(options)),
      format_(columnFormatOf(options_.columnFormat)) {
    // The rules depend only on line type and format, so they are worked out once instead of per
    // line. The array has a slot for Unknown too, which lets lineFigures index it with whatever
    // lineTypeOf returns.
    for (size_t type = 0; type < signRules_.size(); ++type)
        signRules_[type] = signRule(LineType(type), options_.columnFormat);
    readRanges();
    // With no ranges the ledger hashes stay empty, and addLine returns early for every Seq.
    if (ranges_.isEmpty())
        return;
    actual_ = readLedger(options_.actualTable);
    // addLine tests the same condition before it uses budget_; the two tests must stay in step.
    if (usesBudget(format_))
        budget_ = readLedger(options_.budgetTable);
    // Only recordFor needs the sub-account names, and it runs only when detail is asked for.
    if (options_.accountDetail)
        readSubAccounts();
}

void StatementAmounts::readRanges() {
    engine::Query query(db_);
    query.sql = {"SELECT R.Seq, R.AccountFrom, R.AccountTo, R.SubAccount1ID, R.SubAccount2ID, R.SubAccount3ID,",
                 "A.GLAccountID, A.GLAccount, A.AccountName",
                 rangeJoin(options_.rangesTable, "LEFT OUTER"), "ORDER BY R.Seq, R.AccountFrom, A.GLAccount"};
    query.setParam("StmtID", definition_.stmtID);
    const engine::SequentialRead read(query);  // the first page from the read's cursor too
    query.open();
    for (query.first(); !query.eof(); query.next()) {
        std::vector<RangeAccounts>& ranges = ranges_[int(query.field(0).asInteger())];
        const QString from = query.field(1).asString();
        // The join repeats a range once for each account it covers, and the ORDER BY keeps those
        // rows together, so a changed AccountFrom within a Seq starts a new range. A range 4000 to
        // 4200 covering three accounts arrives as three rows and becomes one entry with three
        // accounts.
        if (ranges.empty() || ranges.back().range.accountFrom != from) {
            AccountRange& range = ranges.emplace_back().range;
            range.accountFrom = from;
            range.accountTo = query.field(2).asString();
            // A Null restriction reads as 0: any sub-account.
            for (int list = 0; list < 3; ++list)
                range.subAccountIDs[list] = int(query.field(3 + list).asInteger());
        }
        const engine::Field& id = query.field(6);
        // The outer join gives a Null account for a range that covers none. The range is kept with
        // an empty account list and adds nothing later.
        if (!id.isNull())
            ranges.back().accounts.push_back(
                {int(id.asInteger()), query.field(7).asString(), query.field(8).asString()});
    }
}

StatementAmounts::Ledger StatementAmounts::readLedger(const QString& table) const {
    engine::Query query(db_);
    // The accounts are chosen with IN rather than a join, so a ledger row comes back once even
    // when several ranges cover its account. The filter stands in parentheses so that an OR inside
    // it cannot undo the conditions before it. The fields are read by position below, so the
    // SELECT order is part of the code.
    query.sql = {
        "SELECT L.GLAccountID, L.SubAccount1ID, L.SubAccount2ID, L.SubAccount3ID, L.GLYear, L.OpeningBal,",
        "L.Amount1, L.Amount2, L.Amount3, L.Amount4, L.Amount5, L.Amount6, L.Amount7, L.Amount8, L.Amount9,",
        "L.Amount10, L.Amount11, L.Amount12 FROM " + table + " L",
        "WHERE L.GLYear >= :LastYear AND L.GLYear <= :ThisYear",
        "AND L.GLAccountID IN (SELECT A.GLAccountID " + rangeJoin(options_.rangesTable) + ")",
        options_.subAccountFilter.isEmpty() ? QString() : "AND (" + options_.subAccountFilter + ")",
        "ORDER BY L.GLAccountID, L.GLYear, L.SubAccount1ID, L.SubAccount2ID, L.SubAccount3ID"};
    query.setParam("LastYear", options_.year - 1);
    query.setParam("ThisYear", options_.year);
    query.setParam("StmtID", definition_.stmtID);
    const engine::SequentialRead read(query);
    query.open();
    Ledger ledger;
    for (query.first(); !query.eof(); query.next()) {
        LedgerRow row;
        for (int list = 0; list < 3; ++list) {
            // Null stays unset here instead of becoming 0, so that a detail record can tell a
            // missing sub-account from an id.
            const engine::Field& id = query.field(1 + list);
            if (!id.isNull())
                row.subAccountIDs[list] = int(id.asInteger());
        }
        // The query returns only years Y-1 and Y, so false means last year.
        row.thisYear = query.field(4).asInteger() == options_.year;
        // Slot 0 is the opening balance and slots 1 to 12 the monthly amounts: slot 3 reads field
        // 8, which is Amount3.
        for (int slot = 0; slot <= 12; ++slot)
            row.amounts[size_t(slot)] = query.field(5 + slot).asCurrency();
        ledger[int(query.field(0).asInteger())].push_back(row);
    }
    return ledger;
}

void StatementAmounts::readSubAccounts() {
    for (int list = 0; list < 3; ++list) {
        engine::Query subs(db_);
        subs.sql = {QString("SELECT SubAccountID, SubAccount, SubAccountName FROM GLAcSub%1").arg(list + 1)};
        const engine::SequentialRead read(subs);
        subs.open();
        for (subs.first(); !subs.eof(); subs.next())
            subAccounts_[list].insert(int(subs.field(0).asInteger()),
                                      {subs.field(1).asString(), subs.field(2).asString()});
    }
}

// A heading returns before any calculation, so its values stay unset. An Unknown type takes
// neither branch below, but still goes through computeValues with blocks to which nothing was
// added.
LineFigures StatementAmounts::lineFigures(const StatementLine& line, int period, int periodTo) const {
    LineFigures figures;
    const LineType type = lineTypeOf(line.lineType);
    if (type == LineType::Heading)
        return figures;
    LedgerBlocks blocks;
    if (isDetailType(type)) {
        addLine(line.seq, blocks, options_.accountDetail ? &figures.detail : nullptr);
    } else if (isTotalType(type)) {
        // Only the linked lines' own ranges count: a total linked into a total adds nothing.
        for (int seq : definition_.linesLinkedInto(line.seq))
            addLine(seq, blocks, nullptr);
    }
    // The rule is that of the line itself. A total adds its linked lines in raw ledger signs and
    // then applies its own rule, whatever the types of those lines. The detail records are not
    // touched and keep raw signs.
    blocks.applySignRule(signRules_[size_t(type)]);
    figures.values = computeValues(blocks, period, periodTo, format_);
    return figures;
}

void StatementAmounts::addLine(int seq, LedgerBlocks& line, std::vector<AccountDetailRecord>* detail) const {
    const auto found = ranges_.constFind(seq);
    if (found == ranges_.constEnd())
        return;
    // Each range is added on its own, so a row that matches two ranges of the line counts twice.
    // Actual goes before budget within a range, which also sets the order in which detail records
    // appear.
    for (const RangeAccounts& range : *found) {
        addRange(range.range, range.accounts, actual_, false, line, detail);
        if (usesBudget(format_))
            addRange(range.range, range.accounts, budget_, true, line, detail);
    }
}

void StatementAmounts::addRange(const AccountRange& range, const std::vector<Account>& accounts,
                                const Ledger& ledger, bool budget, LedgerBlocks& line,
                                std::vector<AccountDetailRecord>* detail) const {
    for (const Account& account : accounts) {
        const auto rows = ledger.constFind(account.id);
        if (rows == ledger.constEnd())
            continue;
        for (const LedgerRow& row : *rows) {
            // Every restricted list has to match. Restrictions 7, 0, 3 accept a row with
            // sub-accounts 7, 12, 3 and reject one with 7, 12, 4.
            bool outside = false;
            for (int list = 0; list < 3; ++list) {
                // A row without a sub-account in a restricted list never matches.
                const int wanted = range.subAccountIDs[list];
                if (wanted > 0 && row.subAccountIDs[list].value_or(0) != wanted)
                    outside = true;
            }
            if (outside)
                continue;
            addBlock(blockOf(line, budget, row.thisYear), row.amounts);
            // The record gets the same amounts as the line, so the records add up to the line's
            // sums before its sign rule.
            if (detail)
                addBlock(blockOf(recordFor(*detail, account, row).amounts, budget, row.thisYear),
                         row.amounts);
        }
    }
}

// Both years, actual and budget, of one position share a record. The reference points into the
// vector and holds only until the next record is added, so use it at once.
AccountDetailRecord& StatementAmounts::recordFor(std::vector<AccountDetailRecord>& detail,
                                                 const Account& account, const LedgerRow& row) const {
    // A line meets few positions: a linear search is enough.
    for (AccountDetailRecord& record : detail)
        if (record.glAccountID == account.id &&
            std::equal(row.subAccountIDs, row.subAccountIDs + 3, record.subAccountIDs))
            return record;
    AccountDetailRecord& record = detail.emplace_back();
    record.glAccountID = account.id;
    record.glAccount = account.number;
    record.accountName = account.name;
    for (int list = 0; list < 3; ++list) {
        record.subAccountIDs[list] = row.subAccountIDs[list];
        if (row.subAccountIDs[list]) {
            // An id missing from the list table gives a default SubAccount, hence empty texts,
            // while the record keeps the id.
            const SubAccount sub = subAccounts_[list].value(*row.subAccountIDs[list]);
            record.subAccounts[list] = sub.number;
            record.subAccountNames[list] = sub.name;
        }
    }
    return record;
}

}  // namespace vorlix::ledger_reports
