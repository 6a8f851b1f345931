// Next-year opening balances: see OpeningBalanceWriter.h.
#include "ledger/yearend/OpeningBalanceWriter.h"

namespace vorlix::ledger {

namespace {

// Each row binds seven values, so a full statement carries 700.
constexpr int kRowsPerInsert = 100;

// One row's values of the batched insert, in the order they stand in its text.
const QString kInsertedRow =
    "(:GLAccountID, :SubAccount1ID, :SubAccount2ID, :SubAccount3ID, :ActualBudget, :OpeningBal, :GLYear)";

}  // namespace

OpeningBalanceWriter::OpeningBalanceWriter(engine::Database& db, int year)
    : db_(db), year_(year), update_(db) {
    // Null matches only Null in the sub-account ids of a key.
    update_.sql = {"UPDATE GLActual SET OpeningBal = :OpeningBal",
                   "WHERE GLAccountID = :GLAccountID AND GLYear = :GLYear",
                   "AND SubAccount1ID IS NOT DISTINCT FROM :SubAccount1ID",
                   "AND SubAccount2ID IS NOT DISTINCT FROM :SubAccount2ID",
                   "AND SubAccount3ID IS NOT DISTINCT FROM :SubAccount3ID"};
    queued_.reserve(kRowsPerInsert);
}

// The year is bound third, ahead of the sub-account ids, because the values follow the statement's
// text. A row still queued by insert() is not in the table yet, so it is not found here.
bool OpeningBalanceWriter::update(const GLAccountKey& key, engine::Currency opening) {
    // Bound in text order: the writer runs it for many rows.
    return update_.execSql({QVariant::fromValue(opening), key.glAccountId, year_, key.subAccount1Id,
                            key.subAccount2Id, key.subAccount3Id}) > 0;
}

void OpeningBalanceWriter::insert(const GLAccountKey& key, const QString& actualBudget,
                                  engine::Currency opening) {
    queued_.push_back({key, actualBudget, opening});
    // With 250 new rows, two batches of 100 go out from here and the last 50 wait for the caller's
    // flush().
    if (int(queued_.size()) == kRowsPerInsert)
        flush();
}

void OpeningBalanceWriter::flush() {
    if (queued_.empty())
        return;
    QVariantList values;
    values.reserve(qsizetype(queued_.size()) * 7);
    // The order must match kInsertedRow, with the year last.
    for (const NewRow& row : queued_)
        values << row.key.glAccountId << row.key.subAccount1Id << row.key.subAccount2Id << row.key.subAccount3Id
               << row.actualBudget << QVariant::fromValue(row.opening) << year_;
    insertStatement(int(queued_.size())).execSql(values);
    // Cleared only after the insert succeeded; if it throws, the rows stay queued.
    queued_.clear();
}

engine::Query& OpeningBalanceWriter::insertStatement(int rows) {
    // One statement is kept per batch size, so 250 rows use the one for 100 twice and build
    // another for 50.
    auto& slot = inserts_[rows];
    if (!slot) {
        slot = std::make_unique<engine::Query>(db_);
        slot->sql = {
            "INSERT INTO GLActual (GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, "
            "ActualBudget, OpeningBal, GLYear)",
            "VALUES"};
        // The parameter names repeat in every row, which is why flush() passes the values by
        // position. The last row takes no comma.
        for (int r = 0; r < rows; ++r)
            slot->sql << kInsertedRow + (r + 1 < rows ? "," : "");
    }
    return *slot;
}

}  // namespace vorlix::ledger
