// The rules of the AP invoice entry window that need no widget: the id of a new
// invoice, the vendor's terms and what they give the header (dates, discount,
// default lines), the amounts, the checks of a line and of its accounts, and
// the header checks before a save, in the order the user is told.
#pragma once

#include "engine/Currency.h"
#include "ledger/common/FiscalPeriods.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::payables {

// NextInvoiceID of "APInvCtl.DAT", advanced by one; ids begin at 1. Tried 100
// times 1 ms apart, then Retry/Cancel; nullopt after Cancel.
std::optional<qint64> takeAPInvoiceId(engine::Database& db);

struct VendorTerms {
    bool found = false, suspended = false;
    QString number, name, defaultDescription;
    QVariant currencyId;
    double discPC = 0;  // 0: no discount
    int discDays = 0, delayDays = 0;

    static VendorTerms read(engine::Database& db, qint64 vendorId);
    QDate dueDate(const QDate& invoiceDate) const { return invoiceDate.addDays(delayDays); }
    // Null when the vendor gives no discount days.
    QVariant discountDate(const QDate& invoiceDate) const;
};

// Why `vendor` may not be chosen; nullopt when it may.
std::optional<QString> vendorRefusal(const VendorTerms& vendor);

// The vendor's default accounts (VendGLAC), in their order.
QList<qint64> vendorDefaultAccounts(engine::Database& db, qint64 vendorId);

// RoundAmount(amount x percent) / 100; nullopt (empty) when either is 0.
std::optional<engine::Currency> discountAmount(engine::Currency invoiceAmount, double discPC);
// InvoiceAmount - PaidAmount, less the discount when it was taken (empty amounts are 0).
engine::Currency owingOf(engine::Currency invoiceAmount, engine::Currency paidAmount,
                         engine::Currency discountAmount, bool discountTaken);

// The refusal of a typed account (`subList` 0) or sub-account (1..3) id: not
// found or suspended; nullopt for a usable one, 0 or empty.
std::optional<QString> accountEntryRefusal(engine::Database& db, int subList, const QVariant& id);

// The refusal of a line being stored, with the column to focus
// ("GLAccount", "SubAccount1".."SubAccount3").
struct LineRefusal {
    QString column;
    QString message;
};
std::optional<LineRefusal> lineRefusal(engine::Database& db, const QVariant& accountId,
                                       const QVariant (&subAccountIds)[3]);

QString postedInvoiceMessage();

enum class InvoiceFocus { InvoiceNo, Amount, Period, Lines, Vendor, InvoiceDate };

struct InvoiceRefusal {
    InvoiceFocus focus;
    QString message;
    bool warningOnly = false;  // OK/Cancel: OK goes on
};

struct APInvoiceHeader {
    QString invoiceNo;
    std::optional<engine::Currency> invoiceAmount;  // nullopt: empty
    ledger::FiscalPeriod period;
    QDate invoiceDate;
    int lineCount = 0;
    engine::Currency linesTotal;
    bool vendorExists = false;
};

// The first reason not to store `header`, the checks in the order the user is
// told. Warnings are skipped once answered (`warningsAnswered`).
std::optional<InvoiceRefusal> checkAPInvoiceHeader(const APInvoiceHeader& header,
                                                   const ledger::CompanyPeriods& company, const QDate& today,
                                                   bool warningsAnswered = false);

}  // namespace vorlix::payables
