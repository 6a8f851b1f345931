// History rows and period buckets: see LedgerWriter.h.
#include "ledger/vouchers/LedgerWriter.h"

#include "engine/Dataset.h"

namespace vorlix::ledger {

using engine::Currency;

// The order pairs each name with the same index in Voucher::documentIds. Reading, the INSERT text
// and parameter binding all use this list, so a new document field needs an array element as well.
const QStringList& Voucher::documentIdFields() {
    static const QStringList fields{"VendorID",   "APInvoiceID", "ChequeID",    "CustomerID",
                                    "ARInvoiceID", "PaymentID",  "AdjustmentID"};
    return fields;
}

// Copies the current row into plain values, so the voucher stays usable once the query has moved
// on. Document IDs are kept as variants, which preserves Null until the history row is written.
Voucher Voucher::read(const engine::Dataset& jv) {
    Voucher v;
    v.jvid = jv.fieldByName("JVID").asInteger();
    v.period = {int(jv.fieldByName("GLYear").asInteger()), int(jv.fieldByName("GLPeriod").asInteger())};
    v.jvNumber = int(jv.fieldByName("JVNumber").asInteger());
    v.source = jv.fieldByName("Source").asString();
    v.transType = jv.fieldByName("TransType").asString();
    v.transDate = jv.fieldByName("TransDate").asDate();
    v.description = jv.fieldByName("TransDescription").asString();
    for (int i = 0; i < int(v.documentIds.size()); ++i)
        v.documentIds[i] = jv.fieldByName(documentIdFields()[i]).value();
    v.autoReverse = jv.fieldByName("AutoReverse").asBoolean();
    return v;
}

// The account and sub-account IDs stay variants because Null means an unused level, and
// keyConditions chooses its SQL by that.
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

// Same order as the `subs` array in keyConditions, which pairs them by index.
const QStringList kSubAccountFields{"SubAccount1ID", "SubAccount2ID", "SubAccount3ID"};

// A column name cannot be a query parameter, so the period becomes part of the statement text.
QString bucketField(int period) {
    return QString("Amount%1").arg(period);
}

bool validPeriod(int period) {
    return period >= 1 && period <= 12;
}

}  // namespace

// Builds the history INSERT once for reuse. Each of the 20 listed fields gets a parameter of its
// own name, so columns and values cannot drift apart; the two reconciliation flags are the
// constant false.
LedgerWriter::LedgerWriter(engine::Database& db) : db_(db), insertHistory_(db) {
    QStringList fields{"GLAccountID", "SubAccount1ID", "SubAccount2ID", "SubAccount3ID", "GLYear",
                       "GLPeriod",    "Source",        "TransType",     "JVNumber",      "TransDate",
                       "Amount",      "TransDescription"};
    fields += Voucher::documentIdFields();
    fields << "JVID";
    QStringList params;
    for (const auto& f : fields)
        params << ":" + f;
    insertHistory_.sql = {"INSERT INTO GLHist (" + fields.join(", ") + ", Reconciled, Reconciling)",
                          "VALUES (" + params.join(", ") + ", false, false)"};
}

// Period, type and amount come as arguments instead of from the voucher, so the same voucher and
// line can also write the reversal. The query is reused, so each parameter is set on each call and
// nothing remains from the previous row.
void LedgerWriter::appendHistory(const Voucher& v, const VoucherLine& line, const FiscalPeriod& period,
                                 const QString& transType, Currency amount, const QString& description,
                                 const QVariant& jvid) {
    engine::Query& q = insertHistory_;
    q.setParam("GLAccountID", line.glAccountId);
    q.setParam("SubAccount1ID", line.subAccount1Id);
    q.setParam("SubAccount2ID", line.subAccount2Id);
    q.setParam("SubAccount3ID", line.subAccount3Id);
    q.setParam("GLYear", period.year);
    q.setParam("GLPeriod", period.period);
    // Empty texts and invalid dates are stored as Null.
    q.setParam("Source", v.source.isEmpty() ? QVariant() : QVariant(v.source));
    q.setParam("TransType", transType.isEmpty() ? QVariant() : QVariant(transType));
    q.setParam("JVNumber", v.jvNumber);
    q.setParam("TransDate", v.transDate.isValid() ? QVariant(v.transDate) : QVariant());
    q.setParam("Amount", QVariant::fromValue(amount));
    q.setParam("TransDescription", description.isEmpty() ? QVariant() : QVariant(description));
    // A missing document ID is stored as 0, unlike a missing sub-account, which stays Null.
    for (int i = 0; i < int(v.documentIds.size()); ++i)
        q.setParam(Voucher::documentIdFields()[i],
                   v.documentIds[i].isNull() ? qint64(0) : v.documentIds[i].toLongLong());
    q.setParam("JVID", jvid);
    q.execSql();
}

// Adds to the row for this account, sub-accounts and year, and inserts that row if there is none.
// A period outside 1 to 12 has no bucket: the row is then only made sure to exist, and the amount
// is not added.
void LedgerWriter::addToBucket(const VoucherLine& line, const FiscalPeriod& period, Currency amount) {
    const QString where = "WHERE " + keyConditions(line).join(" AND ");
    if (validPeriod(period.period)) {
        const QString bucket = bucketField(period.period);
        // COALESCE is needed because Null plus an amount gives Null. A Null bucket with 25 added
        // becomes 25, and 100.10 with -30 added becomes 70.10.
        engine::Query& update = statement("UPDATE GLActual SET " + bucket + " = ROUND(COALESCE(" + bucket +
                                          ", 0) + :Amount, 4)\n" + where);
        bindKey(update, line, period.year);
        update.setParam("Amount", QVariant::fromValue(amount));
        // No updated row means the key does not exist yet, so control goes on to the INSERT.
        if (update.execSql() > 0)
            return;
    } else {
        engine::Query& exists = statement("SELECT GLYear FROM GLActual\n" + where);
        bindKey(exists, line, period.year);
        exists.open();
        const bool found = !exists.isEmpty();
        // Closed before returning because the query stays in the cache and is opened again for a
        // later line.
        exists.close();
        if (found)
            return;
    }
    const bool withBucket = validPeriod(period.period);
    // Names only the bucket being filled, so the other Amount columns are not set here. For a
    // period without a bucket, both the column and its parameter are left out.
    engine::Query& insert = statement(
        "INSERT INTO GLActual (GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, GLYear, ActualBudget" +
        QString(withBucket ? ", " + bucketField(period.period) : QString()) + ")\n" +
        "VALUES (:GLAccountID, :SubAccount1ID, :SubAccount2ID, :SubAccount3ID, :GLYear, 'A'" +
        QString(withBucket ? ", :Amount" : "") + ")");
    insert.setParam("GLAccountID", line.glAccountId);
    insert.setParam("SubAccount1ID", line.subAccount1Id);
    insert.setParam("SubAccount2ID", line.subAccount2Id);
    insert.setParam("SubAccount3ID", line.subAccount3Id);
    insert.setParam("GLYear", period.year);
    if (withBucket)
        insert.setParam("Amount", QVariant::fromValue(amount));
    insert.execSql();
}

// An unused sub-account level is Null in the key; Null matches only Null.
QStringList LedgerWriter::keyConditions(const VoucherLine& line) const {
    // With only sub-account 1 used, the text compares SubAccount1ID with its parameter and tests
    // SubAccount2ID and SubAccount3ID with IS NULL, since "= Null" would match no row.
    QStringList conditions{"GLAccountID = :GLAccountID"};
    const std::array<const QVariant*, 3> subs{&line.subAccount1Id, &line.subAccount2Id, &line.subAccount3Id};
    for (int i = 0; i < 3; ++i)
        conditions << (subs[i]->isNull() ? kSubAccountFields[i] + " IS NULL"
                                         : kSubAccountFields[i] + " = :" + kSubAccountFields[i]);
    conditions << "GLYear = :GLYear";
    return conditions;
}

// Sets all three sub-account parameters, even for a Null level, whose condition from keyConditions
// has no placeholder.
void LedgerWriter::bindKey(engine::Query& q, const VoucherLine& line, int year) const {
    q.setParam("GLAccountID", line.glAccountId);
    q.setParam("SubAccount1ID", line.subAccount1Id);
    q.setParam("SubAccount2ID", line.subAccount2Id);
    q.setParam("SubAccount3ID", line.subAccount3Id);
    q.setParam("GLYear", year);
}

// Keeps one query per distinct text, so repeated lines reuse it. The texts stay few: 12 buckets
// times 8 patterns of Null sub-accounts give at most 96 different updates. Values must therefore
// go in as parameters, or each amount would add an entry.
engine::Query& LedgerWriter::statement(const QString& text) {
    auto& slot = statements_[text];
    if (!slot) {
        slot = std::make_unique<engine::Query>(db_);
        slot->setSql(text);
    }
    // The query is held by pointer, so this reference stays valid when further statements are
    // added.
    return *slot;
}

}  // namespace vorlix::ledger
