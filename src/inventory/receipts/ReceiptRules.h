// The rules of the receipt entry window that need no widget: the id and number
// of a new receipt from "ItemCtl.DAT", the header checks before a save, in the
// order the user is told, and the checks of a line.
#pragma once

#include "ledger/common/FiscalPeriods.h"
#include "shell/masters/ControlTable.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::inventory {

using ReceiptNumber = shell::DocumentNumber;

// NextInvReceiptID and NextInvReceiptNo (restarted at 1 when at 0 or below or
// above 10,000,000), each advanced by one. A pass that yields id 0 (counters
// still empty) is repeated, so such a row gives id 1 and number "2". The
// control table is tried 100 times 1 ms apart, then the user is asked
// Retry/Cancel; nullopt after Cancel.
std::optional<ReceiptNumber> takeReceiptNumber(engine::Database& db);

enum class ReceiptFocus { Period, Vendor, Warehouse, Lines };

struct ReceiptRefusal {
    ReceiptFocus focus;
    QString message;
    bool warningOnly = false;  // the period lies outside the expected range: OK goes on
};

struct ReceiptHeader {
    ledger::FiscalPeriod period;
    QVariant vendorId, warehouseId;
    int lineCount = 0;
};

// The first reason not to store `header`; nullopt when it may be stored. The
// callbacks answer whether a vendor or warehouse id still exists. With
// `warnOutsideExpected` false a period outside the expected range passes (the
// user has answered OK to the warning).
std::optional<ReceiptRefusal> checkReceiptHeader(const ReceiptHeader& header,
                                                 const ledger::CompanyPeriods& company,
                                                 const std::function<bool(qint64)>& vendorExists,
                                                 const std::function<bool(qint64)>& warehouseExists,
                                                 bool warnOutsideExpected = true);

enum class ReceiptLineColumn { Quantity, Item, UnitCost };

struct ReceiptLineRefusal {
    ReceiptLineColumn column;
    QString message;  // ends with the undo hint
};

// The refusal of a line in check order; nullopt for a good line. Any quantity,
// zero and negative included, is accepted; a unit cost must not be below 0.
std::optional<ReceiptLineRefusal> checkReceiptLine(engine::Database& db, const QVariant& quantity,
                                                   const QVariant& itemId, const QVariant& unitCost);

}  // namespace vorlix::inventory
