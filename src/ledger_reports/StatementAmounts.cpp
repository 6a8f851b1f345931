/*
 * Turns a statement line into figures by summing ledger totals. The constructor builds one query
 * on the actual table and, if the column format uses budgets, one on the budget table; lineFigures
 * then sends the line's ranges through addLine and addRange, which rebind and reopen those queries
 * for each range. Rows land in four blocks (actual or budget, this year or last), from which
 * computeValues derives the values once the sign rule is applied. The queries and the sub-account
 * lists are shared state, so calls on one object must not overlap.
 */
#include "ledger_reports/StatementAmounts.h"

#include "engine/Field.h"

namespace vorlix::ledger_reports {

namespace {

const char* const kSubAccountFields[3] = {"SubAccount1ID", "SubAccount2ID", "SubAccount3ID"};

// The ledger rows of the accounts in a number range, accounts in number order,
// each account's rows in year order; one statement per ledger table, reopened
// for every range.
std::unique_ptr<engine::Query> rangeQuery(engine::Database& db, const QString& table, const QString& filter) {
    auto query = std::make_unique<engine::Query>(db);
    // The readers below take fields by position, so the order of this list matters: 0 to 2 the
    // account, 3 to 5 its sub-accounts, 6 the year, 7 the opening balance, 8 to 19 the twelve
    // amounts.
    query->sql = {"SELECT A.GLAccountID, A.GLAccount, A.AccountName, L.SubAccount1ID, L.SubAccount2ID,",
                  "L.SubAccount3ID, L.GLYear, L.OpeningBal, L.Amount1, L.Amount2, L.Amount3, L.Amount4, L.Amount5,",
                  "L.Amount6, L.Amount7, L.Amount8, L.Amount9, L.Amount10, L.Amount11, L.Amount12",
                  "FROM GLAccnt A INNER JOIN " + table + " L ON L.GLAccountID = A.GLAccountID",
                  "WHERE A.GLAccount >= :AccountFrom AND A.GLAccount <= :AccountTo",
                  "AND L.GLYear >= :LastYear AND L.GLYear <= :ThisYear",
                  filter.isEmpty() ? QString() : "AND (" + filter + ")",
                  "ORDER BY A.GLAccount, L.GLYear, L.SubAccount1ID, L.SubAccount2ID, L.SubAccount3ID"};
    return query;
}

// Slot 0 takes the opening balance from field 7 and slots 1 to 12 the period amounts, so slot 12
// reads field 19, Amount12.
void addRow(LedgerBlock& block, const engine::Query& rows) {
    for (int slot = 0; slot <= 12; ++slot)
        block[size_t(slot)] += rows.field(7 + slot).asCurrency();
}

LedgerBlock& blockOf(LedgerBlocks& blocks, bool budget, bool thisYear) {
    if (budget)
        return thisYear ? blocks.budget : blocks.lastYearBudget;
    return thisYear ? blocks.actual : blocks.lastYearActual;
}

// Null stays distinct from any id, so that a position without a sub-account gets a detail record
// of its own.
std::optional<int> subAccountID(const engine::Query& rows, int list) {
    const engine::Field& field = rows.field(3 + list);
    return field.isNull() ? std::nullopt : std::optional<int>(int(field.asInteger()));
}

}  // namespace

// format_ reads options_ and not the parameter, which has been moved from by then; options_ must
// therefore stay declared before format_ in the class.
StatementAmounts::StatementAmounts(engine::Database& db, const StatementDefinition& definition, Options options)
    : db_(db), definition_(definition), options_(std::move(options)),
      format_(columnFormatOf(options_.columnFormat)) {
    actual_ = rangeQuery(db_, options_.actualTable, options_.subAccountFilter);
    if (usesBudget(format_))
        budget_ = rangeQuery(db_, options_.budgetTable, options_.subAccountFilter);
}

StatementAmounts::~StatementAmounts() = default;

LineFigures StatementAmounts::lineFigures(const StatementLine& line, int period, int periodTo) {
    LineFigures figures;
    const LineType type = lineTypeOf(line.lineType);
    if (type == LineType::Heading)
        return figures;
    LedgerBlocks blocks;
    if (isDetailType(type)) {
        // Without account detail the null pointer makes addRange skip the records and fill only
        // the line's sums.
        addLine(line.seq, blocks, options_.accountDetail ? &figures.detail : nullptr);
    } else if (isTotalType(type)) {
        // Only the linked lines' own ranges count: a total linked into a total adds nothing.
        for (int seq : definition_.linesLinkedInto(line.seq))
            addLine(seq, blocks, nullptr);
    }
    const SignRule rule = signRule(type, options_.columnFormat);
    // Applied once, after every range is in the sums; the detail records are separate blocks and
    // are not touched by it.
    blocks.applySignRule(rule);
    figures.values = computeValues(blocks, period, periodTo, format_);
    return figures;
}

// Adds to what `line` already holds, which lets a total line call it once per linked line. An
// account lying in two of the ranges is added twice.
void StatementAmounts::addLine(int seq, LedgerBlocks& line, std::vector<AccountDetailRecord>* detail) {
    for (const AccountRange& range : definition_.rangesOf(seq)) {
        addRange(range, false, line, detail);
        if (budget_)
            addRange(range, true, line, detail);
    }
}

void StatementAmounts::addRange(const AccountRange& range, bool budget, LedgerBlocks& line,
                                std::vector<AccountDetailRecord>* detail) {
    engine::Query& rows = budget ? *budget_ : *actual_;
    rows.close();
    rows.setParam("AccountFrom", range.accountFrom);
    // A range without an upper end means one account: from "4000" to "" is read as "4000" to
    // "4000".
    rows.setParam("AccountTo", range.accountTo.isEmpty() ? range.accountFrom : range.accountTo);
    rows.setParam("LastYear", options_.year - 1);
    rows.setParam("ThisYear", options_.year);
    rows.open();
    for (rows.first(); !rows.eof(); rows.next()) {
        bool outside = false;
        // Only ids above 0 restrict: {7, 0, 0} takes rows whose first sub-account is 7, whatever
        // the other two hold.
        for (int list = 0; list < 3; ++list) {
            // A row without a sub-account in a restricted list never matches.
            const int wanted = range.subAccountIDs[list];
            if (wanted > 0 && subAccountID(rows, list).value_or(0) != wanted)
                outside = true;
        }
        if (outside)
            continue;
        // The query returns just the two years, so for 2024 a row that is not of 2024 belongs to
        // 2023.
        const bool thisYear = rows.field(6).asInteger() == options_.year;
        addRow(blockOf(line, budget, thisYear), rows);
        if (detail)
            addRow(blockOf(recordFor(*detail, rows).amounts, budget, thisYear), rows);
    }
    rows.close();
}

// Finds or adds the record of the row's position, so that its actual and budget rows of both years
// meet in one record. The reference holds only until the next new record, since growing the vector
// may move its elements.
AccountDetailRecord& StatementAmounts::recordFor(std::vector<AccountDetailRecord>& detail, engine::Query& rows) {
    const int accountID = int(rows.field(0).asInteger());
    std::optional<int> ids[3];
    for (int list = 0; list < 3; ++list)
        ids[list] = subAccountID(rows, list);
    // A line meets few positions: a linear search is enough.
    for (AccountDetailRecord& record : detail)
        if (record.glAccountID == accountID && std::equal(ids, ids + 3, record.subAccountIDs))
            return record;
    // Read when the first record is made, so a run without account detail never queries the
    // sub-account tables.
    loadSubAccounts();
    AccountDetailRecord& record = detail.emplace_back();
    record.glAccountID = accountID;
    record.glAccount = rows.field(1).asString();
    record.accountName = rows.field(2).asString();
    for (int list = 0; list < 3; ++list) {
        record.subAccountIDs[list] = ids[list];
        if (ids[list]) {
            // An id missing from the list yields a default SubAccount, leaving number and name
            // empty.
            const SubAccount sub = subAccounts_[list].value(*ids[list]);
            record.subAccounts[list] = sub.number;
            record.subAccountNames[list] = sub.name;
        }
    }
    return record;
}

void StatementAmounts::loadSubAccounts() {
    if (subAccountsLoaded_)
        return;
    subAccountsLoaded_ = true;
    for (int list = 0; list < 3; ++list) {
        engine::Query subs(db_);
        subs.sql = {QString("SELECT SubAccountID, SubAccount, SubAccountName FROM GLAcSub%1").arg(list + 1)};
        subs.open();
        for (subs.first(); !subs.eof(); subs.next())
            subAccounts_[list].insert(int(subs.field(0).asInteger()),
                                      {subs.field(1).asString(), subs.field(2).asString()});
    }
}

}  // namespace vorlix::ledger_reports
