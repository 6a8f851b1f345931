// The checks an AR invoice header passes before it is written, in the order the
// user is told: period, warehouse, lines, cash on delivery, customer, warehouse
// and point-of-sale bank still there, zero amount, date, credit limit.
#pragma once

#include "ledger/common/FiscalPeriods.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace vorlix::engine {
class Database;
class Dataset;
}  // namespace vorlix::engine

namespace vorlix::receivables {

enum class InvoiceFocus { Period, Warehouse, Lines, Customer, Date, InvoiceNo };

enum class InvoiceCheckKind {
    Refusal,      // the save ends, the focus on the control
    Warning,      // "Warning" OK/Cancel: OK goes on with the next check
    PaymentError  // an error box, then the point-of-sale payment dialog; the save ends
};

struct InvoiceCheck {
    int number = 0;  // its place in the series; a warning answered OK goes on after it
    InvoiceCheckKind kind = InvoiceCheckKind::Refusal;
    InvoiceFocus focus = InvoiceFocus::Period;
    QString message;
};

// What the checks read, gathered from the header, its lines and the lookup tables.
struct InvoiceFacts {
    ledger::FiscalPeriod period;
    QVariant customerId, warehouseId, currencyId, posBankId;
    QDate invoiceDate;
    int lineCount = 0;
    bool cod = false;
    double invoiceAmount = 0, posAmount = 0, owing = 0;
    bool customerExists = false, warehouseExists = false;
    bool posBankExists = false;
    QVariant posBankCurrencyId;
    double creditLimit = 0;
    double otherOwing = 0;  // Owing of the customer's other invoices with a non-zero Owing

    static InvoiceFacts read(engine::Database& db, const engine::Dataset& arInv, int lineCount);
};

// The first check from `from` on that the header fails (0: the customer is
// missing, made as the controls hand over their values); nullopt when it may be written.
std::optional<InvoiceCheck> firstFailingCheck(const InvoiceFacts& facts,
                                              const ledger::CompanyPeriods& company, const QDate& today,
                                              int from = 0);

// The credit-limit warning (fixed text, amounts in the amount format).
QString creditLimitText(double creditLimit, double owing, double otherOwing);

}  // namespace vorlix::receivables
