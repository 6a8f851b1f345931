// The writes that posting and unposting make to the ledger: history rows into
// "GLHist.DAT" and amounts into the period buckets of "GLActual.DAT". History
// rows go in multi-row inserts; amounts are summed in memory per totals row and
// each row is written once by write(), which the caller runs before committing.
// The caller holds the locks and the transaction.
#pragma once
#include "engine/Currency.h"
#include "engine/Query.h"
#include "ledger/common/FiscalPeriods.h"
#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace vorlix::ledger {

// A voucher header as the ledger needs it ("JV.DAT").
struct Voucher {
    qint64 jvid = 0;
    FiscalPeriod period;
    int jvNumber = 0;
    QString source, transType, description;
    QDate transDate;
    // VendorID, APInvoiceID, ChequeID, CustomerID, ARInvoiceID, PaymentID, AdjustmentID;
    // Null when the voucher does not carry the id.
    std::array<QVariant, 7> documentIds;
    bool autoReverse = false;

    static const QStringList& documentIdFields();
    // The current record of a dataset over "JV.DAT" (or a query of its fields).
    static Voucher read(const engine::Dataset& jv);
};

// A voucher line ("JVDet.DAT"): the account key (sub-account ids Null when unused) and the amount.
struct VoucherLine {
    QVariant glAccountId, subAccount1Id, subAccount2Id, subAccount3Id;
    engine::Currency amount;
    QString description;
    // The current record of a dataset over "JVDet.DAT" (or a query of its fields).
    static VoucherLine read(const engine::Dataset& jvDet);
};

class LedgerWriter {
public:
    explicit LedgerWriter(engine::Database& db);

    // Adds one history row of `line` in `period`. The document ids are written
    // as 0 where the voucher carries none; `jvid` Null leaves the row without one.
    void appendHistory(const Voucher& v, const VoucherLine& line, const FiscalPeriod& period,
                       const QString& transType, engine::Currency amount, const QString& description,
                       const QVariant& jvid);

    // Adds `amount` to the bucket of `period` in the totals row of the line's key
    // and the period's year; write() inserts the row ("A", only the buckets
    // added to) when missing. A period outside 1..12 still makes the row exist
    // but changes no bucket.
    void addToBucket(const VoucherLine& line, const FiscalPeriod& period, engine::Currency amount);

    // Writes the history rows still held and every totals row added to. Throws
    // EngineError; the caller's transaction then rolls everything back.
    void write();

private:
    // The account, the three sub-accounts (nullopt: Null) and the year.
    using TotalsKey = std::tuple<std::optional<qint64>, std::optional<qint64>, std::optional<qint64>,
                                 std::optional<qint64>, int>;
    using Buckets = std::array<std::optional<engine::Currency>, 12>;  // nullopt: not added to

    void writeHistory(int rows);
    void writeTotals(const TotalsKey& key, const Buckets& buckets);
    engine::Query& statement(const QString& text);

    engine::Database& db_;
    std::vector<QVariantList> history_;  // rows not yet written, in GLHist's column order
    std::map<TotalsKey, Buckets> totals_;
    std::map<QString, std::unique_ptr<engine::Query>> statements_;  // by SQL text
};

}  // namespace vorlix::ledger
