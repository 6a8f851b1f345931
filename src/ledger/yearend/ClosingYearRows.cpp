// The closing year's totals rows: see ClosingYearRows.h.
#include "ledger/yearend/ClosingYearRows.h"

#include <algorithm>
#include <limits>

namespace vorlix::ledger {

namespace {

// A chunk is read through one cursor and kept in memory while it is visited:
// large enough that preparing its statement costs little per row, small enough
// that the rows of the last account, read again with the next chunk, do too.
constexpr int kChunkRows = 1000;

// The closing balance in ten-thousandths, summed as whole numbers so that the
// sum is exact on both backends: each amount is the four-decimal value the
// engine would read, a Null counting as 0.
QString closingUnits() {
    const QString term = "TRUNC(ROUND(COALESCE(A.%1, 0) * 10000))";
    QStringList terms{term.arg("OpeningBal")};
    for (int period = 1; period <= 12; ++period)
        terms << term.arg(QString("Amount%1").arg(period));
    return terms.join(" + ");
}

const QStringList kSelect{
    "SELECT A.GLAccountID, A.SubAccount1ID, A.SubAccount2ID, A.SubAccount3ID, A.ActualBudget,",
    closingUnits() + " AS ClosingUnits,",
    "G.AccountType, G.RetainedEarnings, N.GLYear AS NextGLYear, N.OpeningBal AS NextOpeningBal",
    "FROM GLActual A",
    "INNER JOIN GLAccnt G ON A.GLAccountID = G.GLAccountID",
    // Null matches only Null in the sub-account ids of a key.
    "LEFT JOIN GLActual N ON N.GLAccountID = A.GLAccountID AND N.GLYear = :NextYear",
    "AND N.SubAccount1ID IS NOT DISTINCT FROM A.SubAccount1ID",
    "AND N.SubAccount2ID IS NOT DISTINCT FROM A.SubAccount2ID",
    "AND N.SubAccount3ID IS NOT DISTINCT FROM A.SubAccount3ID",
};

// The fields of one open result, looked up once rather than by name for every row.
struct RowFields {
    explicit RowFields(const engine::Query& q)
        : key{&q.fieldByName("GLAccountID"), &q.fieldByName("SubAccount1ID"), &q.fieldByName("SubAccount2ID"),
              &q.fieldByName("SubAccount3ID")},
          actualBudget(q.fieldByName("ActualBudget")),
          closingUnits(q.fieldByName("ClosingUnits")),
          accountType(q.fieldByName("AccountType")),
          retainedEarnings(q.fieldByName("RetainedEarnings")),
          nextGLYear(q.fieldByName("NextGLYear")),
          nextOpeningBal(q.fieldByName("NextOpeningBal")) {}

    ClosingRow read() const {
        ClosingRow row;
        row.key = {key[0]->value(), key[1]->value(), key[2]->value(), key[3]->value()};
        row.actualBudget = actualBudget.asString();
        row.closingBal = engine::Currency::fromUnits(closingUnits.asInteger());
        row.accountType = int(accountType.asInteger());
        row.retainedEarnings = retainedEarnings.asBoolean();
        row.nextYearRowExists = !nextGLYear.isNull();
        if (!nextOpeningBal.isNull())
            row.nextYearOpening = nextOpeningBal.asCurrency();
        return row;
    }

    const engine::Field* key[4];
    const engine::Field &actualBudget, &closingUnits, &accountType, &retainedEarnings, &nextGLYear,
        &nextOpeningBal;
};

qint64 accountOf(const ClosingRow& row) {
    return row.key.glAccountId.toLongLong();
}

}  // namespace

ClosingYearRows::ClosingYearRows(engine::Database& db, int fiscalYear)
    : fiscalYear_(fiscalYear), chunk_(db), account_(db) {
    chunk_.sql = kSelect;
    chunk_.sql << "WHERE A.GLYear = :GLYear AND A.GLAccountID >= :FromAccount"
               << "ORDER BY A.GLAccountID" << QString("TOP %1").arg(kChunkRows);
    account_.sql = kSelect;
    account_.sql << "WHERE A.GLYear = :GLYear AND A.GLAccountID = :Account";
    for (engine::Query* q : {&chunk_, &account_}) {
        q->setParam("GLYear", fiscalYear);
        q->setParam("NextYear", fiscalYear + 1);
    }
}

qint64 ClosingYearRows::count() {
    engine::Query q(chunk_.database());
    q.sql = {"SELECT COUNT(*) FROM GLActual A", "INNER JOIN GLAccnt G ON A.GLAccountID = G.GLAccountID",
             "WHERE A.GLYear = :GLYear"};
    q.setParam("GLYear", fiscalYear_);
    q.open();
    return q.field(0).asInteger();
}

void ClosingYearRows::forEach(const std::function<void(const ClosingRow&)>& visit) {
    std::vector<ClosingRow> rows;
    qint64 from = std::numeric_limits<qint32>::min();
    for (;;) {
        readChunk(from, rows);
        const bool lastChunk = int(rows.size()) < kChunkRows;
        if (!lastChunk) {
            // A full chunk may end inside its last account: that account starts the next chunk.
            const qint64 cut = accountOf(rows.back());
            const auto cutRows = std::find_if(rows.begin(), rows.end(),
                                              [&](const ClosingRow& r) { return accountOf(r) == cut; });
            if (cutRows == rows.begin()) {
                readAccount(cut, rows);  // one account fills a whole chunk
                from = cut + 1;
            } else {
                rows.erase(cutRows, rows.end());
                from = cut;
            }
        }
        for (const ClosingRow& row : rows)
            visit(row);
        if (lastChunk)
            return;
    }
}

void ClosingYearRows::readChunk(qint64 fromAccount, std::vector<ClosingRow>& rows) {
    chunk_.setParam("FromAccount", fromAccount);
    readAll(chunk_, rows, kChunkRows);
}

void ClosingYearRows::readAccount(qint64 account, std::vector<ClosingRow>& rows) {
    account_.setParam("Account", account);
    readAll(account_, rows, std::numeric_limits<int>::max());
}

void ClosingYearRows::readAll(engine::Query& q, std::vector<ClosingRow>& rows, int limit) {
    rows.clear();
    // One cursor for the whole chunk: its later rows are not found again by re-running the statement.
    const engine::SequentialRead read(q);
    q.open();
    const RowFields fields(q);
    // Stopping at the chunk's size spares a read past its end.
    for (q.first(); !q.eof() && int(rows.size()) < limit; q.next())
        rows.push_back(fields.read());
    q.close();
}

}  // namespace vorlix::ledger
