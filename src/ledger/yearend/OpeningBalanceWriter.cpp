// Next-year opening balances: see OpeningBalanceWriter.h.
#include "ledger/yearend/OpeningBalanceWriter.h"

#include <array>

namespace vorlix::ledger {

namespace {

constexpr int kRowsPerInsert = 100;

const std::array<const char*, 6> kRowFields{"GLAccountID",   "SubAccount1ID", "SubAccount2ID",
                                            "SubAccount3ID", "ActualBudget",  "OpeningBal"};

// The parameter names of row `row` of a batched insert, in kRowFields order.
const std::array<QString, 6>& rowParams(int row) {
    static const auto names = [] {
        std::vector<std::array<QString, 6>> all(kRowsPerInsert);
        for (int r = 0; r < kRowsPerInsert; ++r)
            for (size_t f = 0; f < kRowFields.size(); ++f)
                all[r][f] = QString("%1_%2").arg(kRowFields[f]).arg(r);
        return all;
    }();
    return names[row];
}

}  // namespace

OpeningBalanceWriter::OpeningBalanceWriter(engine::Database& db, int year)
    : db_(db), year_(year), update_(db) {
    // Null matches only Null in the sub-account ids of a key.
    update_.sql = {"UPDATE GLActual SET OpeningBal = :OpeningBal",
                   "WHERE GLAccountID = :GLAccountID AND GLYear = :GLYear",
                   "AND SubAccount1ID IS NOT DISTINCT FROM :SubAccount1ID",
                   "AND SubAccount2ID IS NOT DISTINCT FROM :SubAccount2ID",
                   "AND SubAccount3ID IS NOT DISTINCT FROM :SubAccount3ID"};
    update_.setParam("GLYear", year);
    queued_.reserve(kRowsPerInsert);
}

bool OpeningBalanceWriter::update(const GLAccountKey& key, engine::Currency opening) {
    update_.setParam("GLAccountID", key.glAccountId);
    update_.setParam("SubAccount1ID", key.subAccount1Id);
    update_.setParam("SubAccount2ID", key.subAccount2Id);
    update_.setParam("SubAccount3ID", key.subAccount3Id);
    update_.setParam("OpeningBal", QVariant::fromValue(opening));
    return update_.execSql() > 0;
}

void OpeningBalanceWriter::insert(const GLAccountKey& key, const QString& actualBudget,
                                  engine::Currency opening) {
    queued_.push_back({key, actualBudget, opening});
    if (int(queued_.size()) == kRowsPerInsert)
        flush();
}

void OpeningBalanceWriter::flush() {
    if (queued_.empty())
        return;
    engine::Query& q = insertStatement(int(queued_.size()));
    for (int r = 0; r < int(queued_.size()); ++r) {
        const NewRow& row = queued_[r];
        const auto& names = rowParams(r);
        q.setParam(names[0], row.key.glAccountId);
        q.setParam(names[1], row.key.subAccount1Id);
        q.setParam(names[2], row.key.subAccount2Id);
        q.setParam(names[3], row.key.subAccount3Id);
        q.setParam(names[4], row.actualBudget);
        q.setParam(names[5], QVariant::fromValue(row.opening));
    }
    q.execSql();
    queued_.clear();
}

engine::Query& OpeningBalanceWriter::insertStatement(int rows) {
    auto& slot = inserts_[rows];
    if (!slot) {
        slot = std::make_unique<engine::Query>(db_);
        slot->sql = {
            "INSERT INTO GLActual (GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, "
            "ActualBudget, OpeningBal, GLYear)",
            "VALUES"};
        for (int r = 0; r < rows; ++r) {
            QStringList params;
            for (const QString& name : rowParams(r))
                params << ":" + name;
            slot->sql << "(" + params.join(", ") + ", :GLYear)" + (r + 1 < rows ? "," : "");
        }
        slot->setParam("GLYear", year_);
    }
    return *slot;
}

}  // namespace vorlix::ledger
