// The rules of the adjustment entry window that need no widget: the id of a
// new adjustment from "ItemCtl.DAT", the header checks before a save, in the
// order the user is told, and the checks of a line and of its item.
#pragma once

#include "ledger/common/FiscalPeriods.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace vorlix::engine {
class Database;
class Dataset;
}  // namespace vorlix::engine

namespace vorlix::inventory {

// NextInvAdjustmentID, advanced by one (no limit, no restart; an untouched
// counter gives 1). The control table is tried 100 times 1 ms apart, then the
// user is asked Retry/Cancel; nullopt after Cancel.
std::optional<qint64> takeAdjustmentId(engine::Database& db);

enum class AdjustmentFocus { Period, Warehouse, FromWarehouse, Description, Lines };

struct AdjustmentRefusal {
    AdjustmentFocus focus;
    QString message;
    bool warningOnly = false;  // the period lies outside the expected range: OK goes on
};

struct AdjustmentHeader {
    ledger::FiscalPeriod period;
    QVariant warehouseId, fromWarehouseId, description;
    int lineCount = 0;
    // FromWarehouseID when it names a warehouse (not empty, not 0).
    std::optional<qint64> from() const;
    static AdjustmentHeader read(const engine::Dataset& iAdjust, int lineCount);
};

// The first reason not to store `header`; nullopt when it may be stored.
// `warehouseExists` answers whether a warehouse id is in the warehouse table.
// With `warnOutsideExpected` false a period outside the expected range passes
// (the user has answered OK to the warning).
std::optional<AdjustmentRefusal> checkAdjustmentHeader(const AdjustmentHeader& header,
                                                       const ledger::CompanyPeriods& company,
                                                       const std::function<bool(qint64)>& warehouseExists,
                                                       bool warnOutsideExpected = true);

// The refusal of a line whose item is empty or unknown; nullopt for a good line.
// A quantity is never checked: negative, zero and empty are all accepted.
std::optional<QString> checkAdjustmentLine(engine::Database& db, const QVariant& itemId);

// The refusal of a change or delete of a posted adjustment, opened by `firstLine`.
QString postedAdjustmentMessage(const QString& firstLine);

// The refusal of an item chosen for a line: unknown or suspended; nullopt when usable.
std::optional<QString> checkAdjustmentItem(engine::Database& db, qint64 itemId);

}  // namespace vorlix::inventory
