// History rows and period buckets: see LedgerWriter.h.
#include "ledger/vouchers/posting/LedgerWriter.h"

#include "engine/Dataset.h"

namespace vorlix::ledger {

using engine::Currency;

// Turns vouchers and their lines into ledger rows, holding them in memory to keep the number of
// statements low. The read functions copy the current dataset record into plain structs;
// appendHistory and addToBucket collect from these, and write() sends what is left. History may
// already go out during appendHistory, whenever a batch fills, but totals wait for write(), so a
// caller that skips it loses them. Statements are cached by their text and reused for the life of
// the writer.
const QStringList& Voucher::documentIdFields() {
    static const QStringList fields{"VendorID",   "APInvoiceID", "ChequeID",    "CustomerID",
                                    "ARInvoiceID", "PaymentID",  "AdjustmentID"};
    return fields;
}

Voucher Voucher::read(const engine::Dataset& jv) {
    Voucher v;
    v.jvid = jv.fieldByName("JVID").asInteger();
    v.period = {int(jv.fieldByName("GLYear").asInteger()), int(jv.fieldByName("GLPeriod").asInteger())};
    v.jvNumber = int(jv.fieldByName("JVNumber").asInteger());
    v.source = jv.fieldByName("Source").asString();
    v.transType = jv.fieldByName("TransType").asString();
    v.transDate = jv.fieldByName("TransDate").asDate();
    v.description = jv.fieldByName("TransDescription").asString();
    // Slot i belongs to the i-th name in documentIdFields(), so the array size and that list must
    // change together.
    for (int i = 0; i < int(v.documentIds.size()); ++i)
        v.documentIds[i] = jv.fieldByName(documentIdFields()[i]).value();
    v.autoReverse = jv.fieldByName("AutoReverse").asBoolean();
    return v;
}

VoucherLine VoucherLine::read(const engine::Dataset& jvDet) {
    VoucherLine line;
    line.glAccountId = jvDet.fieldByName("GLAccountID").value();
    line.subAccount1Id = jvDet.fieldByName("SubAccount1ID").value();
    line.subAccount2Id = jvDet.fieldByName("SubAccount2ID").value();
    line.subAccount3Id = jvDet.fieldByName("SubAccount3ID").value();
    line.amount = jvDet.fieldByName("GLAmount").asCurrency();
    line.description = jvDet.fieldByName("LineDescription").asString();
    return line;
}

namespace {

// History rows per insert; a run's remainder goes in inserts of 32, 16, ... 1
// rows, so that a writer never prepares more than seven statement texts.
constexpr int kHistoryBatch = 64;

// Same order as the first four parts of TotalsKey; writeTotals pairs names and ids by index.
const QStringList kKeyFields{"GLAccountID", "SubAccount1ID", "SubAccount2ID", "SubAccount3ID"};

QStringList historyFields() {
    QStringList fields{"GLAccountID", "SubAccount1ID", "SubAccount2ID", "SubAccount3ID", "GLYear",
                       "GLPeriod",    "Source",        "TransType",     "JVNumber",      "TransDate",
                       "Amount",      "TransDescription"};
    // Twelve fixed columns, seven document ids and JVID make 20. appendHistory must build its row
    // in exactly this order, because writeHistory binds values by position.
    return fields + Voucher::documentIdFields() + QStringList{"JVID"};
}

QString bucketField(int period) {
    return QString("Amount%1").arg(period);
}

bool validPeriod(int period) {
    return period >= 1 && period <= 12;
}

// Keeps Null apart from an id of 0, so the two lead to different totals rows.
std::optional<qint64> idOf(const QVariant& v) {
    return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong());
}

QVariant valueOf(const std::optional<qint64>& id) {
    return id ? QVariant(*id) : QVariant();
}

QVariant textOrNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

}  // namespace

LedgerWriter::LedgerWriter(engine::Database& db) : db_(db) {}

void LedgerWriter::appendHistory(const Voucher& v, const VoucherLine& line, const FiscalPeriod& period,
                                 const QString& transType, Currency amount, const QString& description,
                                 const QVariant& jvid) {
    QVariantList row{line.glAccountId,  line.subAccount1Id,  line.subAccount2Id, line.subAccount3Id,
                     period.year,       period.period,       textOrNull(v.source), textOrNull(transType),
                     v.jvNumber,        v.transDate.isValid() ? QVariant(v.transDate) : QVariant(),
                     QVariant::fromValue(amount), textOrNull(description)};
    // Only the document ids turn Null into 0; the account and sub-account ids above keep their
    // Null.
    for (const QVariant& id : v.documentIds)
        row << (id.isNull() ? qint64(0) : id.toLongLong());
    row << jvid;
    history_.push_back(std::move(row));
    // Testing after each append means the buffer holds at most 63 rows between calls, unless an
    // insert has thrown.
    if (int(history_.size()) == kHistoryBatch)
        writeHistory(kHistoryBatch);
}

void LedgerWriter::addToBucket(const VoucherLine& line, const FiscalPeriod& period, Currency amount) {
    // The lookup itself creates the map entry, so it has to come before the period check: that is
    // how a period outside 1..12 still gets its totals row.
    Buckets& buckets = totals_[{idOf(line.glAccountId), idOf(line.subAccount1Id), idOf(line.subAccount2Id),
                                idOf(line.subAccount3Id), period.year}];
    if (!validPeriod(period.period))
        return;
    auto& bucket = buckets[period.period - 1];
    // A bucket becomes set on its first amount and stays set even when the sum returns to zero, as
    // with +100 and -100.
    bucket = bucket.value_or(Currency()) + amount;
}

void LedgerWriter::write() {
    // Halving the size splits any remainder exactly: 45 rows go out as 32, 8, 4 and 1.
    for (int rows = kHistoryBatch / 2; rows >= 1; rows /= 2)
        while (int(history_.size()) >= rows)
            writeHistory(rows);
    for (const auto& [key, buckets] : totals_)
        writeTotals(key, buckets);
    // Without this, a second write() would add the same amounts to the table again.
    totals_.clear();
}

// The first `rows` rows held, in one statement.
void LedgerWriter::writeHistory(int rows) {
    const QStringList fields = historyFields();
    QStringList values;
    for (int r = 0; r < rows; ++r) {
        QStringList params;
        // Row and column numbers make each name unique within the statement: row 2, column 10 is
        // :H2_10.
        for (int c = 0; c < fields.size(); ++c)
            params << QString(":H%1_%2").arg(r).arg(c);
        values << "(" + params.join(", ") + ", false, false)";
    }
    engine::Query& insert = statement("INSERT INTO GLHist (" + fields.join(", ") + ", Reconciled, Reconciling)\n" +
                                      "VALUES " + values.join(",\n"));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < fields.size(); ++c)
            insert.setParam(QString("H%1_%2").arg(r).arg(c), history_[r][c]);
    insert.execSql();
    // Rows are dropped only after the insert has succeeded; if it throws, they are still held.
    history_.erase(history_.begin(), history_.begin() + rows);
}

// Adds the buckets added to into the row, or inserts the row when missing. One
// statement text per pattern of Null sub-accounts: a bucket not added to is
// left as it is through its flag.
void LedgerWriter::writeTotals(const TotalsKey& key, const Buckets& buckets) {
    const std::array<std::optional<qint64>, 4> ids{std::get<0>(key), std::get<1>(key), std::get<2>(key),
                                                   std::get<3>(key)};
    const int year = std::get<4>(key);
    // An unused sub-account level is Null in the key; Null matches only Null.
    QStringList conditions;
    // In SQL "= Null" is never true, so an unused level needs IS NULL. With only sub-account 1 in
    // use, the text compares GLAccountID and SubAccount1ID to parameters and tests the other two
    // with IS NULL.
    for (int i = 0; i < 4; ++i)
        conditions << (ids[i] || i == 0 ? kKeyFields[i] + " = :" + kKeyFields[i] : kKeyFields[i] + " IS NULL");
    conditions << "GLYear = :GLYear";
    QStringList sets;
    for (int p = 1; p <= 12; ++p) {
        const QString b = bucketField(p);
        // For period 3 this reads "Amount3 = IF(:Added3 = 1 THEN ROUND(COALESCE(Amount3, 0) +
        // :Amount3, 4) ELSE Amount3)". COALESCE lets a bucket that is still Null take its first
        // amount.
        sets << QString("%1 = IF(:Added%2 = 1 THEN ROUND(COALESCE(%1, 0) + :%1, 4) ELSE %1)").arg(b).arg(p);
    }
    engine::Query& update =
        statement("UPDATE GLActual SET " + sets.join(",\n") + "\nWHERE " + conditions.join(" AND "));
    for (int i = 0; i < 4; ++i)
        update.setParam(kKeyFields[i], valueOf(ids[i]));
    update.setParam("GLYear", year);
    for (int p = 1; p <= 12; ++p) {
        const auto& amount = buckets[p - 1];
        // The flag, not the amount, decides whether the bucket changes; the zero bound for an
        // untouched bucket is never used.
        update.setParam(QString("Added%1").arg(p), amount ? 1 : 0);
        update.setParam(bucketField(p), QVariant::fromValue(amount.value_or(Currency())));
    }
    // No row changed means that the key has no totals row yet, and only then does the insert below
    // run.
    if (update.execSql() > 0)
        return;

    QStringList buckets12, params12;
    for (int p = 1; p <= 12; ++p) {
        buckets12 << bucketField(p);
        params12 << ":" + bucketField(p);
    }
    engine::Query& insert =
        statement("INSERT INTO GLActual (GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, GLYear, "
                  "ActualBudget, " + buckets12.join(", ") + ")\n" +
                  "VALUES (:GLAccountID, :SubAccount1ID, :SubAccount2ID, :SubAccount3ID, :GLYear, 'A', " +
                  params12.join(", ") + ")");
    for (int i = 0; i < 4; ++i)
        insert.setParam(kKeyFields[i], valueOf(ids[i]));
    insert.setParam("GLYear", year);
    for (int p = 1; p <= 12; ++p) {
        const auto& amount = buckets[p - 1];
        // Untouched buckets are stored as Null rather than 0, which keeps "nothing added" visible
        // in the new row.
        insert.setParam(bucketField(p), amount ? QVariant::fromValue(*amount) : QVariant());
    }
    insert.execSql();
}

engine::Query& LedgerWriter::statement(const QString& text) {
    // A new text yields an empty slot that is filled once. The query lives behind a pointer in the
    // map, so the returned reference stays valid when further statements are added.
    auto& slot = statements_[text];
    if (!slot) {
        slot = std::make_unique<engine::Query>(db_);
        slot->setSql(text);
    }
    return *slot;
}

}  // namespace vorlix::ledger
